/*
 * Draws ten rounded flag badges and registers each under a name ending in its language code. A
 * flag is built around the origin: the field is painted inside a clip of the badge's shape, a
 * sheen and a shade go over it, and the outline follows once the clip is gone. The field is mostly
 * made of equal stripes, with crosses, discs or stars added on top.
 */
#include "tools/artgen/FlagArt.h"

#include <cmath>

#include "tools/artgen/Palette.h"

namespace artgen {
namespace {

using namespace palette;

// In the 96 by 64 picture this leaves a margin of 4 on each side, enough for the outline, which
// reaches 2.5 beyond the edge.
constexpr double kW = 88, kH = 56;
constexpr Colour kFlagRed = Colour::hex(0xD52B1E);
constexpr Colour kFlagBlue = Colour::hex(0x1F4FA8);
constexpr Colour kFlagWhite = Colour::hex(0xF7F7F2);
constexpr Colour kFlagGreen = Colour::hex(0x1E8C45);
constexpr Colour kFlagYellow = Colour::hex(0xF6C90E);
constexpr Colour kFlagBlack = Colour::hex(0x262626);

// Splits the badge into equal bands in list order. Each is 0.5 longer than its share, so no seam
// shows between neighbours; the excess of the last is cut by the clip in flag. Three vertical
// bands start at -44, -14.67 and 14.67.
void stripes(const Canvas& canvas, std::initializer_list<Colour> colours, bool vertical) {
  const int n = static_cast<int>(colours.size());
  int i = 0;
  for (const Colour& colour : colours) {
    canvas.fill([&](cairo_t* c) {
      if (vertical) {
        cairo_rectangle(c, -kW / 2 + i * kW / n, -kH / 2, kW / n + 0.5, kH);
      } else {
        cairo_rectangle(c, -kW / 2, -kH / 2 + i * kH / n, kW, kH / n + 0.5);
      }
    }, colour);
    ++i;
  }
}

// A code without a branch paints no field, which leaves just the sheen, the shade and the outline.
void field(const Canvas& canvas, const std::string& language) {
  if (language == "en") {
    stripes(canvas, {kFlagBlue}, false);
    canvas.stroke([](cairo_t* c) {
      path::polyline(c, {{-kW / 2, -kH / 2}, {kW / 2, kH / 2}});
      path::polyline(c, {{-kW / 2, kH / 2}, {kW / 2, -kH / 2}});
    }, kFlagWhite, 9);
    canvas.fill([](cairo_t* c) {
      cairo_rectangle(c, -kW / 2, -8, kW, 16);
      cairo_rectangle(c, -8, -kH / 2, 16, kH);
    }, kFlagWhite);
    // Five units either side over the white eight leaves a white edge of 3 along the red cross.
    canvas.fill([](cairo_t* c) {
      cairo_rectangle(c, -kW / 2, -5, kW, 10);
      cairo_rectangle(c, -5, -kH / 2, 10, kH);
    }, kFlagRed);
  } else if (language == "nl") {
    stripes(canvas, {kFlagRed, kFlagWhite, kFlagBlue}, false);
  } else if (language == "ru") {
    stripes(canvas, {kFlagWhite, kFlagBlue, kFlagRed}, false);
  } else if (language == "de") {
    stripes(canvas, {kFlagBlack, kFlagRed, kFlagYellow}, false);
  } else if (language == "fr") {
    stripes(canvas, {kFlagBlue, kFlagWhite, kFlagRed}, true);
  } else if (language == "es") {
    // Listing yellow twice gives heights of 14, 28 and 14.
    stripes(canvas, {kFlagRed, kFlagYellow, kFlagYellow, kFlagRed}, false);
  } else if (language == "it") {
    stripes(canvas, {kFlagGreen, kFlagWhite, kFlagRed}, true);
  } else if (language == "pt") {
    // Red twice makes a split of one third to two thirds; the disc is centred on that seam, at -44
    // + 29.33.
    stripes(canvas, {kFlagGreen, kFlagRed, kFlagRed}, true);
    canvas.flat([](cairo_t* c) { path::circle(c, -kW / 2 + kW / 3, 0, 11); }, kFlagYellow, 3);
  } else if (language == "zh") {
    stripes(canvas, {kFlagRed}, false);
    canvas.fill([](cairo_t* c) { path::star(c, -24, -10, 5, 11, 4.5, -M_PI / 2); }, kFlagYellow);
    for (int i = 0; i < 4; ++i) {
      // The small stars stand at -0.9, -0.35, 0.2 and 0.75 radians around the large one, each
      // turned by its own angle.
      const double a = -0.9 + i * 0.55;
      canvas.fill([&](cairo_t* c) { path::star(c, -24 + 22 * std::cos(a), -10 + 20 * std::sin(a), 5, 4, 1.7, a); },
                  kFlagYellow);
    }
  } else if (language == "ja") {
    stripes(canvas, {kFlagWhite}, false);
    canvas.fill([](cairo_t* c) { path::circle(c, 0, 0, 15); }, kFlagRed);
  }
}

void flag(const Canvas& canvas, const std::string& language) {
  auto shape = [](cairo_t* c) { path::roundedRect(c, -kW / 2, -kH / 2, kW, kH, 8); };
  {
    // The block limits the clip. If it still applied to the outline, the outer half of that stroke
    // would be lost.
    Canvas::Saved saved(canvas);
    cairo_new_path(canvas.cr());
    shape(canvas.cr());
    cairo_clip(canvas.cr());
    field(canvas, language);
    // A light sheen across the top and a shade along the bottom.
    canvas.fill([](cairo_t* c) { cairo_rectangle(c, -kW / 2, -kH / 2, kW, 8); }, Colour::hex(0xFFFFFF, 0.25));
    canvas.fill([](cairo_t* c) { cairo_rectangle(c, -kW / 2, kH / 2 - 9, kW, 9); }, Colour::hex(0x000000, 0.18));
  }
  canvas.stroke(shape, kOutline, 5);
}

}  // namespace

void addFlags(ArtSet& art) {
  for (const char* language : {"en", "ru", "de", "fr", "es", "it", "pt", "zh", "ja", "nl"}) {
    // The callback captures its own string, so it does not depend on the loop variable.
    const std::string lang = language;
    art.addCentred("Sprites/UI/Flag_" + lang, 96, 64, [lang](const Canvas& c) { flag(c, lang); });
  }
}

}  // namespace artgen
