#pragma once
// Drawings shared by the background tiles, the props and the interface; each is centred on (0, 0).
#include "tools/artgen/Canvas.h"

namespace artgen {

void drawPalm(const Canvas& canvas, double height, double lean);
void drawRock(const Canvas& canvas, double w, double h, int variant);
void drawCrate(const Canvas& canvas, double size);
void drawBarrel(const Canvas& canvas, double w, double h);
void drawFence(const Canvas& canvas, double w, double h);
void drawCoin(const Canvas& canvas, double r);
void drawWaterPool(const Canvas& canvas, double w, double h);

}  // namespace artgen
