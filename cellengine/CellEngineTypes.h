#pragma once
// Registers the component types of the cell engine with the type registry.
void RegisterCellEngineTypes();
