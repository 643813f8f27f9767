/*
 * Draws the round buttons' icons and the large skull from simple shapes centred on the origin, and
 * registers each with its picture size. Shapes are layered from back to front, so a later one
 * hides the joins of those before it. The two sound icons share one function and differ in a flag.
 */
#include "tools/artgen/MenuIconArt.h"

#include <cmath>

#include "tools/artgen/Palette.h"

namespace artgen {
namespace {

using namespace palette;

constexpr Paint kIconDark = Paint::hex(0x4A2E12, 0x2E1C0A);

void trophy(const Canvas& canvas) {
  canvas.part([](cairo_t* c) { path::roundedRect(c, -22, 22, 44, 12, 3); }, kDarkWood, 3, 4);
  canvas.part([](cairo_t* c) { path::polygon(c, {{-6, 6}, {6, 6}, {10, 24}, {-10, 24}}); }, kGold, 3, 4);
  // One handle per side, mirrored by the sign. They precede the cup, so their upper ends go behind
  // it.
  for (double side : {-1.0, 1.0})
    canvas.tube([side](cairo_t* c) { path::smooth(c, {{side * 22, -20}, {side * 34, -14}, {side * 24, 0}}); },
                kGold.base, 7, 3);
  canvas.part([](cairo_t* c) {
    cairo_move_to(c, -26, -30);
    cairo_line_to(c, 26, -30);
    cairo_curve_to(c, 26, 0, 14, 10, 0, 10);
    cairo_curve_to(c, -14, 10, -26, 0, -26, -30);
    cairo_close_path(c);
  }, kGold, 4, 4);
  canvas.part([](cairo_t* c) { path::star(c, 0, -12, 5, 10, 4.5, -M_PI / 2); }, Paint::of(kGold.base.lighter(0.35)), 2,
              2.5);
}

void speaker(const Canvas& canvas, bool on) {
  canvas.part([](cairo_t* c) { path::polygon(c, {{-30, -10}, {-16, -10}, {2, -26}, {2, 26}, {-16, 10}, {-30, 10}}); },
              kIconDark, 3, 4);
  // On shows two arcs opening to the right; off shows two diagonals, mirrored by s, that cross at
  // (22, 0).
  if (on) {
    for (double r : {14.0, 26.0})
      canvas.tube([r](cairo_t* c) { cairo_arc(c, 4, 0, r, -0.8, 0.8); }, kIconDark.base, 6, 0);
  } else {
    for (double s : {-1.0, 1.0})
      canvas.tube([s](cairo_t* c) { path::polyline(c, {{12, -12 * s}, {32, 12 * s}}); }, kRed.base, 7, 3);
  }
}

void skull(const Canvas& canvas) {
  // Unscaled, a turned bone would reach about 70.5 + 9 = 79.5 from the centre, right at the
  // picture's half width of 80. The factor brings that to about 64 and applies to everything drawn
  // below.
  cairo_scale(canvas.cr(), 0.8, 0.8);  // the crossed bones' ends stay inside the picture
  for (double a : {-0.6, 0.6}) {
    // Restores the rotation on each pass. Otherwise the second turn would add to the first, -0.6 +
    // 0.6 = 0, and that bone would lie flat.
    Canvas::Saved saved(canvas);
    cairo_rotate(canvas.cr(), a);
    canvas.part([](cairo_t* c) { path::limb(c, {-58, 40}, {58, 40}, 9, 9); }, kBone, 3, 4);
  }
  canvas.part([](cairo_t* c) {
    path::circle(c, 0, -12, 46);
  }, kBone, 6, 5);
  canvas.part([](cairo_t* c) { path::roundedRect(c, -26, 14, 52, 34, 10); }, kBone, 4, 5);
  for (double x : {-18.0, 18.0})
    canvas.flat([x](cairo_t* c) { path::ellipse(c, x, -10, 12, 14); }, kOutline, 0);
  canvas.flat([](cairo_t* c) { path::polygon(c, {{0, 6}, {-6, 18}, {6, 18}}); }, kOutline, 0);
  // The lines between the teeth stay within the jaw, which spans 14 to 48.
  for (double x : {-12.0, 0.0, 12.0})
    canvas.stroke([x](cairo_t* c) { path::polyline(c, {{x, 30}, {x, 46}}); }, kOutline, 3);
}

}  // namespace

void addMenuIcons(ArtSet& art) {
  art.addCentred("Sprites/UI/Trophy", 96, 96, trophy);
  // The lambdas fix the flag, leaving a callback that takes just the canvas, like the other icons.
  art.addCentred("Sprites/UI/SoundOn", 96, 96, [](const Canvas& c) { speaker(c, true); });
  art.addCentred("Sprites/UI/SoundOff", 96, 96, [](const Canvas& c) { speaker(c, false); });
  art.addCentred("Sprites/UI/Skull", 160, 160, skull);
}

}  // namespace artgen
