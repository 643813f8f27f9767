#include "tools/artgen/UiArt.h"

#include <cmath>

#include "tools/artgen/CardArt.h"
#include "tools/artgen/FlagArt.h"
#include "tools/artgen/Glyphs.h"
#include "tools/artgen/Palette.h"
#include "tools/artgen/Scenery.h"

namespace artgen {
namespace {

using namespace palette;

// White with a cool grey shade: the number displays may tint it.
constexpr Paint kDigitPaint{Colour::hex(0xFFFFFF), Colour::hex(0xBFC6D0), Colour::hex(0xFFFFFF)};
constexpr Paint kButtonFace = Paint::hex(0xFFF4DC, 0xE2CFA6);
constexpr Paint kButtonDepth = Paint::hex(0xB89A62, 0x8C7346);

void digit(const Canvas& canvas, char ch) {
  TextStyle style;
  style.paint = kDigitPaint;
  const double w = textWidth(std::string(1, ch), style);
  drawText(canvas, std::string(1, ch), -w / 2, -style.height / 2 - style.outline / 2, style);
}

void block(const Canvas& canvas) {
  const double s = 26;
  const Point top{0, -s}, left{-s * 0.95, -s * 0.5}, right{s * 0.95, -s * 0.5}, mid{0, 0};
  const Point down{0, s * 1.05};
  canvas.part([&](cairo_t* c) { path::polygon(c, {left, mid, mid + down, left + down}); }, kGold, 3, 3.5);
  canvas.part([&](cairo_t* c) { path::polygon(c, {mid, right, right + down, mid + down}); }, kGold.darker(0.25), 3,
              3.5);
  canvas.part([&](cairo_t* c) { path::polygon(c, {top, right, mid, left}); }, Paint::of(kGold.base.lighter(0.3)), 3,
              3.5);
}

// A raised button: a face over a darker lip; pressed, the face sinks onto the lip.
void button(const Canvas& canvas, const PathFn& face, bool pressed) {
  const double depth = pressed ? 3 : 10;
  {
    Canvas::Saved saved(canvas);
    cairo_translate(canvas.cr(), 0, depth);
    canvas.part(face, kButtonDepth, 3, 5);
  }
  {
    Canvas::Saved saved(canvas);
    cairo_translate(canvas.cr(), 0, pressed ? 2 : -2);
    canvas.part(face, pressed ? kButtonFace.darker(0.12) : kButtonFace, 8, 5);
  }
}

void roundButton(const Canvas& canvas, bool pressed) {
  button(canvas, [](cairo_t* c) { path::circle(c, 0, -4, 54); }, pressed);
}

void pillButton(const Canvas& canvas, bool pressed) {
  button(canvas, [](cairo_t* c) { path::roundedRect(c, -150, -46, 300, 84, 42); }, pressed);
}

void bubble(const Canvas& canvas) {
  // Body and tail share one rim: the rim is stroked under both, then both are filled.
  auto shape = [](cairo_t* c) {
    path::roundedRect(c, -118, -80, 236, 128, 44);
    path::polygon(c, {{-34, 20}, {-96, 76}, {-84, 20}});  // same turning sense as the body
  };
  canvas.stroke(shape, kOutline, 10);
  canvas.fill(shape, kCream.base);
}

void pause(const Canvas& canvas) {
  for (double x : {-18.0, 18.0}) {
    canvas.part([&](cairo_t* c) { path::roundedRect(c, x - 11, -34, 22, 68, 8); }, kDigitPaint, 5, 5);
  }
}

// One corner of the keyboard focus ring: an L whose outer corner sits just beyond the image's
// centre, arms along +x and down; the ring turns it for the other three corners.
void focusCorner(const Canvas& canvas) {
  canvas.part([](cairo_t* c) { path::polygon(c, {{-6, -6}, {28, -6}, {28, 5}, {5, 5}, {5, 28}, {-6, 28}}); }, kGold,
              3, 3.5);
}

void logo(const Canvas& canvas) {
  TextStyle style;
  style.height = 150;
  style.stem = 30;
  style.outline = 9;
  style.paint = kBone;
  style.tilt = 0.06;
  const std::string title = "BONETIDE";
  const double w = textWidth(title, style);
  // A wave rolls under the title, a crossed bone behind it.
  canvas.part([&](cairo_t* c) {
    cairo_move_to(c, -w / 2 - 10, 60);
    for (int i = 0; i < 8; ++i) {
      const double x0 = -w / 2 - 10 + i * (w + 20) / 8;
      cairo_curve_to(c, x0 + 20, 30, x0 + 60, 30, x0 + (w + 20) / 8, 60);
    }
    cairo_line_to(c, w / 2 + 10, 110);
    cairo_line_to(c, -w / 2 - 10, 110);
    cairo_close_path(c);
  }, kSea, 10, 6);
  for (double a : {-0.28, 0.28}) {
    Canvas::Saved saved(canvas);
    cairo_rotate(canvas.cr(), a);
    canvas.part([&](cairo_t* c) {
      path::limb(c, {-w * 0.3, 0}, {w * 0.3, 0}, 12, 12);
      for (double x : {-w * 0.3, w * 0.3}) {
        path::circle(c, x, -11, 14);
        path::circle(c, x, 11, 14);
      }
    }, kBone.darker(0.1), 5, 6);
  }
  drawText(canvas, title, -w / 2, -style.height / 2 - 20, style);
}

}  // namespace

void addInterface(ArtSet& art) {
  for (char ch = '0'; ch <= '9'; ++ch) {
    art.addCentred(std::string("Sprites/UI/Digit") + ch, 80, 104, [ch](const Canvas& c) { digit(c, ch); });
  }
  art.addCentred("Sprites/UI/Coin", 64, 64, [](const Canvas& c) { drawCoin(c, 28); });
  art.addCentred("Sprites/UI/Block", 64, 64, [](const Canvas& c) {
    // A touch smaller than the picture, so that its outline is not cut at the edges.
    cairo_scale(c.cr(), 0.9, 0.9);
    block(c);
  });
  art.addCentred("Sprites/UI/ButtonRound", 128, 136, [](const Canvas& c) { roundButton(c, false); });
  art.addCentred("Sprites/UI/ButtonRoundPressed", 128, 136, [](const Canvas& c) { roundButton(c, true); });
  art.addCentred("Sprites/UI/ButtonPill", 320, 112, [](const Canvas& c) { pillButton(c, false); });
  art.addCentred("Sprites/UI/ButtonPillPressed", 320, 112, [](const Canvas& c) { pillButton(c, true); });
  art.addCentred("Sprites/UI/Bubble", 256, 176, bubble);
  art.addCentred("Sprites/UI/Pause", 96, 96, pause);
  art.addCentred("Sprites/UI/FocusCorner", 64, 64, focusCorner);
  art.addCentred("Sprites/UI/Logo", 960, 320, logo);
  addCards(art);
  addFlags(art);
}

}  // namespace artgen
