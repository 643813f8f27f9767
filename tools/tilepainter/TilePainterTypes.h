#pragma once
// Registers the tile painter's component types.
void RegisterTilePainterTypes();
