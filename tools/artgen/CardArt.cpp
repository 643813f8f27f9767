/*
 * Paints four card faces around a common origin and registers each as a 160 by 208 sprite. Each
 * painter lays down the shared frame with its own panel colour first, then stacks its symbol from
 * back to front, so later shapes hide the joins of earlier ones.
 */
#include "tools/artgen/CardArt.h"

#include <cmath>

#include "tools/artgen/Glyphs.h"
#include "tools/artgen/Palette.h"

namespace artgen {
namespace {

using namespace palette;

constexpr Paint kSkullRed = Paint::hex(0xD63031, 0x9B1F20);

// The panel is inset by 14 on each side. With half of the outline of 5 outside its path, the frame
// reaches 76.5 across and 100.5 down from the origin, inside half the sprite size.
void cardFrame(const Canvas& canvas, const Paint& panel) {
  canvas.part([](cairo_t* c) { path::roundedRect(c, -74, -98, 148, 196, 18); }, kCream, 6, 5);
  canvas.part([](cairo_t* c) { path::roundedRect(c, -60, -84, 120, 168, 12); }, panel, 10, 4);
}

void boost(const Canvas& canvas) {
  cardFrame(canvas, Paint::hex(0x2E6FB5, 0x1F4E85));
  canvas.part([](cairo_t* c) {
    path::polygon(c, {{12, -64}, {-32, 8}, {-4, 8}, {-16, 66}, {34, -12}, {6, -12}, {24, -64}});
  }, kGold, 6, 5);
}

void fire(const Canvas& canvas) {
  cardFrame(canvas, Paint::hex(0x7A1E1E, 0x541414));
  // Scales one set of points about the origin, so the inner flame repeats the outer one at 0.55 of
  // its size.
  auto flame = [](double s) {
    return std::vector<Point>{{-34 * s, 40 * s}, {-40 * s, 0}, {-18 * s, -40 * s}, {-8 * s, -10 * s},
                              {4 * s, -66 * s},  {28 * s, -18 * s}, {38 * s, 14 * s}, {26 * s, 46 * s}};
  };
  canvas.part([&](cairo_t* c) {
    // The shift is undone by hand because the path function runs once per pass on the same
    // context, and a leftover shift would move the later passes.
    cairo_translate(c, 0, 10);
    path::smooth(c, flame(1.0));
    cairo_translate(c, 0, -10);
  }, kFlameOuter, 7, 5);
  canvas.part([&](cairo_t* c) {
    cairo_translate(c, 0, 26);
    path::smooth(c, flame(0.55));
    cairo_translate(c, 0, -26);
  }, kFlameInner, 5, 4);
}

void oneMoreZombie(const Canvas& canvas) {
  cardFrame(canvas, Paint::hex(0x3F6E2E, 0x2B4E20));
  // A zombie hand reaching up out of the card, claws out.
  canvas.part([](cairo_t* c) { path::limb(c, {0, 74}, {2, 30}, 17, 16); }, kZombieSkin, 5, 5);
  static constexpr double kFingers[][3] = {{-16, -8, 26}, {-5, -22, 30}, {7, -24, 30}, {18, -14, 26}};
  for (const auto& f : kFingers) {
    // Finger bases sit closer together than the tips, so the hand fans out: a tip at x = 18 starts
    // from 14.4. The claw goes first so that the finger covers its root, and the palm below covers
    // the bases.
    const Point base{f[0] * 0.8, 14}, tip{f[0], f[1]};
    canvas.flat([&](cairo_t* c) { path::polygon(c, {tip + Point{-4, 2}, tip + Point{0, -10}, tip + Point{4, 2}}); },
                Colour::hex(0xF0E6C8), 3);
    canvas.part([&](cairo_t* c) { path::limb(c, base, tip, 7, 6); }, kZombieSkin, 3, 4);
  }
  canvas.part([](cairo_t* c) { path::limb(c, {-14, 22}, {-30, 4}, 7, 6); }, kZombieSkin, 3, 4);
  canvas.part([](cairo_t* c) { path::roundedRect(c, -20, 8, 42, 34, 14); }, kZombieSkin, 5, 5);
  TextStyle style;
  style.height = 44;
  style.stem = 10;
  style.outline = 4.5;
  style.paint = Paint::hex(0xFFFFFF, 0xC8CED6);
  // Half the measured width centres the text, so the style must be complete before it is measured.
  drawText(canvas, "+1", -textWidth("+1", style) / 2, -82, style);
}

void berserker(const Canvas& canvas) {
  cardFrame(canvas, Paint::hex(0x2B2B33, 0x18181D));
  canvas.part([](cairo_t* c) {
    path::circle(c, 0, -12, 42);
    path::roundedRect(c, -26, 10, 52, 34, 10);
  }, kSkullRed, 8, 5);
  // Hides the line that the jaw's top edge at y = 10 draws across the skull. It must come before
  // the nose, which reaches down to y = 12.
  canvas.fill([](cairo_t* c) { path::roundedRect(c, -24, 8, 48, 14, 6); }, kSkullRed.base);
  canvas.flat([](cairo_t* c) {
    path::ellipse(c, -16, -14, 12, 13);
    path::ellipse(c, 16, -14, 12, 13);
    path::polygon(c, {{0, 2}, {-6, 12}, {6, 12}});
  }, kOutline, 3);
  canvas.stroke([](cairo_t* c) {
    for (double x : {-12.0, 0.0, 12.0}) path::polyline(c, {{x, 26}, {x, 42}});
  }, kOutline, 3.5);
  // Both lights sit 2 right of and 2 above their socket centres, so the eyes look the same way.
  canvas.fill([](cairo_t* c) {
    path::circle(c, -14, -16, 3.5);
    path::circle(c, 18, -16, 3.5);
  }, kFlameInner.base);
}

}  // namespace

void addCards(ArtSet& art) {
  art.addCentred("Sprites/UI/Card_Boost", 160, 208, boost);
  art.addCentred("Sprites/UI/Card_Fire", 160, 208, fire);
  art.addCentred("Sprites/UI/Card_Zombie", 160, 208, oneMoreZombie);
  art.addCentred("Sprites/UI/Card_Berserker", 160, 208, berserker);
}

}  // namespace artgen
