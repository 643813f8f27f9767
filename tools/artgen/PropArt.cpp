/*
 * Registers the pictures of the props, each with a canvas size and a function that draws it around
 * the centre. Larger scenery comes from the shared drawings in Scenery, sized a little smaller
 * than the canvas so the outline fits; the bomb, blast, shield and splinters are drawn here. Later
 * parts cover earlier ones, so the order of the calls decides what is in front.
 */
#include "tools/artgen/PropArt.h"

#include <cmath>

#include "tools/artgen/Palette.h"
#include "tools/artgen/Scenery.h"

namespace artgen {
namespace {

using namespace palette;

void bomb(const Canvas& canvas) {
  canvas.tube([](cairo_t* c) {
    cairo_move_to(c, 8, -18);
    cairo_curve_to(c, 14, -30, 22, -28, 22, -36);
  }, kCream.base, 3, 2.5);
  canvas.part([](cairo_t* c) { cairo_rectangle(c, 0, -24, 14, 10); }, kSteel.darker(0.4), 2, 3);
  // Drawn after the fuse and the cap, so the ball hides the lower end of both. Its top is at y =
  // -20, while the cap reaches up to -24.
  canvas.part([](cairo_t* c) { path::circle(c, -2, 4, 24); }, Paint::hex(0x3A3F4A, 0x22262E), 7);
  canvas.part([](cairo_t* c) { path::star(c, 22, -37, 6, 8, 3.5, 0); }, kFlameInner, 2, 2.5);
}

void blast(const Canvas& canvas) {
  canvas.part([](cairo_t* c) { path::star(c, 0, 0, 11, 60, 40, 0.1); }, kFlameOuter, 10);
  // Nine points against eleven, and another rotation, keep the inner tips from lining up with the
  // outer ones.
  canvas.part([](cairo_t* c) { path::star(c, 0, 0, 9, 40, 26, 0.4); }, kFlameInner, 8, 3);
  canvas.fill([](cairo_t* c) { path::circle(c, 0, 0, 15); }, Colour::hex(0xFFF6C8));
}

// A round wooden shield seen from the side as a tall oval: planks, a steel rim and boss.
void shield(const Canvas& canvas) {
  auto oval = [](double w, double h) {
    // Captures by value because the returned function is used after oval's parameters are gone.
    // Restoring the matrix before the path is painted keeps the outline evenly wide.
    return [w, h](cairo_t* c) {
      cairo_save(c);
      cairo_scale(c, w, h);
      path::circle(c, 0, 0, 1);
      cairo_restore(c);
    };
  };
  canvas.part(oval(24, 40), kSteel, 6, 3);
  // Smaller than the steel oval by 6 across and 7 down on each side, which leaves the rim showing.
  canvas.part(oval(18, 33), kWood, 0, 3);
  // At x = 6 the wood ends near y = 31, so seams that stop at 30 stay off the rim.
  for (double x : {-6.0, 6.0})
    canvas.stroke([x](cairo_t* c) {
      cairo_move_to(c, x, -30);
      cairo_line_to(c, x, 30);
    }, kOutline.withAlpha(0.55), 2.5);
  canvas.part([](cairo_t* c) { path::circle(c, 0, 0, 8); }, kSteel, 4, 2);
}

void splinterWood(const Canvas& canvas) {
  canvas.part([](cairo_t* c) { path::polygon(c, {{-16, -3}, {-4, -7}, {16, -4}, {10, 2}, {14, 6}, {-12, 5}}); },
              kWood, 2, 3);
}

void splinterRock(const Canvas& canvas) {
  canvas.part([](cairo_t* c) { path::polygon(c, {{-10, 4}, {-6, -8}, {5, -10}, {11, -1}, {6, 8}}); }, kStone, 3, 3);
}

}  // namespace

void addProps(ArtSet& art) {
  art.addCentred("Sprites/Props/Rock", 136, 112, [](const Canvas& c) { drawRock(c, 112, 84, 1); });
  art.addCentred("Sprites/Props/Crate", 104, 104, [](const Canvas& c) { drawCrate(c, 92); });
  art.addCentred("Sprites/Props/Barrel", 88, 112, [](const Canvas& c) { drawBarrel(c, 72, 98); });
  art.addCentred("Sprites/Props/Fence", 200, 112, [](const Canvas& c) { drawFence(c, 190, 100); });
  art.addCentred("Sprites/Props/Palm", 288, 424, [](const Canvas& c) { drawPalm(c, 340, -24); });
  art.addCentred("Sprites/Props/Water", 336, 160, [](const Canvas& c) { drawWaterPool(c, 328, 150); });
  art.addCentred("Sprites/Props/Coin", 48, 48, [](const Canvas& c) { drawCoin(c, 19); });
  art.addCentred("Sprites/Props/Bullet", 24, 24, [](const Canvas& c) {
    c.part([](cairo_t* cr) { path::circle(cr, 0, 0, 8); }, Paint::hex(0x4A4F5A, 0x2A2E36), 3, 3);
  });
  art.addCentred("Sprites/Props/Bomb", 80, 88, [](const Canvas& c) {
    // The flame's upper tips are near y = -44, exactly the edge of an 88 high canvas. Moving down
    // by 4 leaves room for their outline.
    cairo_translate(c.cr(), 0, 4);
    bomb(c);
  });
  art.addCentred("Sprites/Props/Blast", 136, 136, blast);
  art.addCentred("Sprites/Props/Shield", 64, 96, shield);
  art.addCentred("Sprites/Props/Splinter_Wood", 40, 24, splinterWood);
  art.addCentred("Sprites/Props/Splinter_Rock", 32, 28, splinterRock);
}

}  // namespace artgen
