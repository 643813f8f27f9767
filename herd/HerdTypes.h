#pragma once
// Registers the component types of the cells and the herd with the type registry.
void RegisterHerdTypes();
