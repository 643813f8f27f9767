#include "tools/artgen/UiArt.h"

#include <cmath>

#include "tools/artgen/CardArt.h"
#include "tools/artgen/FlagArt.h"
#include "tools/artgen/Glyphs.h"
#include "tools/artgen/MenuIconArt.h"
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
  addMenuIcons(art);
}

}  // namespace artgen

namespace artgen {
namespace {

using namespace palette;

// The panel's window is 300 x 100 pixels; the frame's rim lies just outside it.
constexpr double kWindowWidth = 300, kWindowHeight = 100, kWindowRadius = 12;

void windowPath(cairo_t* c, double grow) {
  path::roundedRect(c, -kWindowWidth / 2 - grow, -kWindowHeight / 2 - grow, kWindowWidth + 2 * grow,
                    kWindowHeight + 2 * grow, kWindowRadius + grow);
}

void promoFrame(const Canvas& canvas) {
  // A rim only: the pictures show through the middle.
  canvas.stroke([](cairo_t* c) { windowPath(c, 4); }, kOutline, 14);
  canvas.stroke([](cairo_t* c) { windowPath(c, 4); }, kCream.base, 8);
  canvas.stroke([](cairo_t* c) { windowPath(c, 2); }, kCream.shade, 2);
}

void adLabel(const Canvas& canvas) {
  canvas.part([](cairo_t* c) { path::roundedRect(c, -26, -15, 52, 30, 8); }, kGold, 3, 3);
  const auto letters = [](cairo_t* c) {
    cairo_move_to(c, -17, 8);  // A
    cairo_line_to(c, -9, -8);
    cairo_line_to(c, -1, 8);
    cairo_move_to(c, -13, 2);
    cairo_line_to(c, -5, 2);
    cairo_move_to(c, 5, -8);  // D
    cairo_line_to(c, 5, 8);
    cairo_line_to(c, 9, 8);
    cairo_curve_to(c, 20, 8, 20, -8, 9, -8);
    cairo_close_path(c);
  };
  cairo_set_line_join(canvas.cr(), CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(canvas.cr(), CAIRO_LINE_CAP_ROUND);
  canvas.stroke(letters, kOutline, 4);
}

// Eight dots round a ring, fading behind the leading one.
void loadingIndicator(const Canvas& canvas) {
  for (int i = 0; i < 8; ++i) {
    const double a = i * M_PI / 4, fade = 0.25 + 0.75 * i / 7.0;
    const double x = 30 * std::cos(a), y = 30 * std::sin(a);
    Colour dot = kBone.base;
    dot.a = fade;
    Colour rim = kOutline;
    rim.a = fade;
    canvas.fill([&](cairo_t* c) { path::circle(c, x, y, 9); }, rim);
    canvas.fill([&](cairo_t* c) { path::circle(c, x, y, 6.5); }, dot);
  }
}

void sampleBack(const Canvas& canvas) {
  cairo_t* c = canvas.cr();
  canvas.fill([](cairo_t* cr) { cairo_rectangle(cr, -150, -50, 300, 100); }, kSky);
  canvas.fill([](cairo_t* cr) {
    cairo_move_to(cr, -150, 10);
    for (int i = 0; i < 6; ++i) cairo_curve_to(cr, -140 + i * 50, 0, -120 + i * 50, 0, -100 + i * 50, 10);
    cairo_line_to(cr, 150, 50);
    cairo_line_to(cr, -150, 50);
    cairo_close_path(cr);
  }, kSea.base);
  canvas.fill([](cairo_t* cr) {
    cairo_move_to(cr, -150, 38);
    cairo_curve_to(cr, -60, 26, 60, 30, 150, 40);
    cairo_line_to(cr, 150, 50);
    cairo_line_to(cr, -150, 50);
    cairo_close_path(cr);
  }, kSand.base);
  canvas.fill([](cairo_t* cr) { path::circle(cr, 110, -26, 14); }, kGold.base);
  (void)c;
}

// A skull with crossed bones, 88 pixels square: the picture that crosses the panel.
void sampleFront(const Canvas& canvas) {
  for (double a : {-0.7, 0.7}) {
    Canvas::Saved saved(canvas);
    cairo_rotate(canvas.cr(), a);
    canvas.part([](cairo_t* c) { path::limb(c, {-36, 0}, {36, 0}, 6, 6); }, kBone.darker(0.1), 3, 3);
  }
  canvas.part([](cairo_t* c) { path::circle(c, 0, -6, 24); }, kBone, 4, 4);
  canvas.part([](cairo_t* c) { path::roundedRect(c, -12, 10, 24, 16, 5); }, kBone, 3, 4);
  for (double x : {-9.0, 9.0}) canvas.fill([x](cairo_t* c) { path::circle(c, x, -6, 6); }, kOutline);
}

// The title and a play button on the right; the rest stays clear so the other pictures show.
void sampleOverlay(const Canvas& canvas) {
  TextStyle style;
  style.height = 34;
  style.stem = 7;
  style.outline = 3;
  style.paint = kBone;
  const std::string title = "BONETIDE";
  drawText(canvas, title, 138 - textWidth(title, style), -42, style);
  canvas.part([](cairo_t* c) { path::roundedRect(c, 60, 4, 80, 38, 19); }, kGold, 3, 3);
  canvas.fill([](cairo_t* c) { path::polygon(c, {{92, 13}, {92, 33}, {110, 23}}); }, kOutline);
}

}  // namespace

void addPromoPanel(ArtSet& art) {
  art.addCentred("Sprites/UI/PromoFrame", 330, 130, promoFrame);
  // The curtain and the background fill their pictures to the edges.
  art.addTile("Sprites/UI/PromoCurtain", 300, 100, [](const Canvas& c) {
    cairo_translate(c.cr(), kWindowWidth / 2, kWindowHeight / 2);
    c.fill([](cairo_t* cr) { windowPath(cr, 0); }, Colour::hex(0xFFFFFF));
  });
  art.addCentred("Sprites/UI/AdLabel", 60, 36, adLabel);
  art.addCentred("Sprites/UI/Loading", 84, 84, loadingIndicator);
  art.addTile("PromoSamples/Back", 300, 100, [](const Canvas& c) {
    cairo_translate(c.cr(), kWindowWidth / 2, kWindowHeight / 2);
    sampleBack(c);
  });
  art.addCentred("PromoSamples/Front", 88, 88, sampleFront);
  art.addCentred("PromoSamples/Overlay", 300, 100, sampleOverlay);
}

}  // namespace artgen
