#pragma once
// Registers the component types of the game controller and the play scene's stand-ins.
void RegisterGameTypes();
