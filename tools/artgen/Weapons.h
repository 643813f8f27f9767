#pragma once
// Hand-held weapons, drawn from the gripping hand along a limb angle.
#include "tools/artgen/Canvas.h"
#include "tools/artgen/FigureStyle.h"

namespace artgen {

// club: a firearm held by its barrel, butt first, and swung.
void drawWeapon(const Canvas& canvas, Weapon weapon, bool club, Point hand, double angle);

}  // namespace artgen
