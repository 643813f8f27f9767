#pragma once
// Registers the component types of the prototype scene with the type registry.
void RegisterPrototypeTypes();
