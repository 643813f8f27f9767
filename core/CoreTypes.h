#pragma once
// Registers the component types of the core library with the type registry.
void RegisterCoreTypes();
