#pragma once
// Colours and paints (a flat fill with its shade and highlight) for the cartoon style.
#include <cstdint>

namespace artgen {

struct Colour {
  double r = 0, g = 0, b = 0, a = 1;

  static constexpr Colour hex(std::uint32_t rgb, double alpha = 1.0) {
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
  }
  constexpr Colour mix(const Colour& o, double t) const {
    return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
  }
  constexpr Colour withAlpha(double alpha) const { return {r, g, b, alpha}; }
  // A darker, slightly cooler tone for the shaded side.
  constexpr Colour darker(double t = 0.3) const { return mix({0.12, 0.09, 0.16, a}, t); }
  constexpr Colour lighter(double t = 0.35) const { return mix({1, 1, 1, a}, t); }
};

// A fill with one shade and one highlight.
struct Paint {
  Colour base;
  Colour shade;
  Colour light;

  static constexpr Paint of(const Colour& c) { return {c, c.darker(), c.lighter()}; }
  static constexpr Paint of(const Colour& c, const Colour& shadeColour) {
    return {c, shadeColour, c.lighter()};
  }
  static constexpr Paint hex(std::uint32_t rgb) { return of(Colour::hex(rgb)); }
  static constexpr Paint hex(std::uint32_t rgb, std::uint32_t shadeRgb) {
    return of(Colour::hex(rgb), Colour::hex(shadeRgb));
  }
  constexpr Paint darker(double t) const { return {base.darker(t), shade.darker(t), light.darker(t)}; }
  constexpr Paint mix(const Colour& c, double t) const {
    return {base.mix(c, t), shade.mix(c, t), light.mix(c, t)};
  }
};

}  // namespace artgen
