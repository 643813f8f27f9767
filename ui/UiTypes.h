#pragma once
// Registers the component types of the interface library with the type registry.
void RegisterUiTypes();
