#pragma once
// Registers the component types of the tuning screens with the type registry.
void RegisterTuningTypes();
