#pragma once
// Registers the component types of the level, hazard-set and difficulty editors; calling it
// again changes nothing.
void RegisterLevelTypes();
