#pragma once
// Registers the component types of the menus with the type registry.
void RegisterMenuTypes();
