#pragma once
// Registers the splash's and the main menu's component types with the type registry.
void RegisterMainMenuTypes();
