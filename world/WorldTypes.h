#pragma once
// Registers the component types of the world (enemies, scenery, effects, taunts).
void RegisterWorldTypes();
