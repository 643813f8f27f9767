#pragma once
// Registers the component types of the online services and installs the desktop providers of
// the ads and game-services clients.
void RegisterServiceTypes();
