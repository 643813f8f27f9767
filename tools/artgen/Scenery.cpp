/*
 * Draws scenery from plain numbers for size, around (0, 0) with y growing downwards. Each function
 * stacks outlined parts from back to front, so a later part hides the joins of those before it.
 * Most measures are fractions of the given size, but line widths, insets and some details are
 * fixed in pixels, so a drawing made much smaller looks coarser.
 */
#include "tools/artgen/Scenery.h"

#include <cmath>

#include "tools/artgen/Palette.h"

namespace artgen {

using namespace palette;

void drawPalm(const Canvas& canvas, double height, double lean) {
  // Trunk of stacked rings from the foot (0, height / 2) curving up to the crown.
  const Point foot{0, height / 2};
  // Sits 40 below the top of the given height to leave room for the fronds: a height of 340 puts
  // the foot at y = 170 and the crown at -130.
  const Point crown{lean, -height / 2 + 40};
  const int rings = 7;
  for (int i = 0; i < rings; ++i) {
    const double t0 = i / double(rings), t1 = (i + 1.0) / rings;
    auto at = [&](double t) {
      // Height grows evenly but the lean grows with the square, so the trunk leaves the ground
      // upright and bends more towards the top. With a lean of -24, halfway up it has moved only
      // -6.
      return Point{foot.x + (crown.x - foot.x) * t * t, foot.y + (crown.y - foot.y) * t};
    };
    const double w0 = 12 - 5 * t0, w1 = 12 - 5 * t1;
    canvas.part([&](cairo_t* c) {
      const Point a = at(t0), b = at(t1);
      // The upper edge is 3 wider on each side than the foot of the next ring, which gives the
      // stepped outline of the trunk.
      path::polygon(c, {{a.x - w0, a.y}, {a.x + w0, a.y}, {b.x + w1 + 3, b.y}, {b.x - w1 - 3, b.y}});
    }, Paint::hex(0xB07A45, 0x7E5430), 4, 3.5);
  }
  // Fronds fanning out from the crown, then coconuts.
  static constexpr double kFronds[] = {-2.9, -2.35, -1.8, -1.3, -0.8, -0.25};
  for (double a : kFronds) {
    const Point d{std::cos(a), std::sin(a)};
    // All the angles point upwards; the added 46 pulls the tips down so the fronds droop. At -0.25
    // the tip ends about 21 below the crown.
    const Point tip = crown + d * 100 + Point{0, 46};
    const Point mid = crown + d * 58 + Point{0, -10};
    // At right angles to the frond and 16 long. It bulges one edge outwards, and 0.6 of it shapes
    // the edge that comes back.
    const Point side{-d.y * 16, d.x * 16};
    canvas.part([&](cairo_t* c) {
      cairo_move_to(c, crown.x, crown.y);
      cairo_curve_to(c, mid.x + side.x, mid.y + side.y, tip.x + side.x * 0.3, tip.y + side.y * 0.3, tip.x, tip.y);
      cairo_curve_to(c, tip.x - side.x * 0.6, tip.y - side.y * 0.6, mid.x - side.x * 0.6, mid.y - side.y * 0.6,
                     crown.x, crown.y);
      cairo_close_path(c);
    }, kLeaf, 5, 3.5);
  }
  // Drawn last so the nuts cover the point where all the fronds meet.
  for (Point p : {Point{-8, 8}, Point{7, 10}, Point{0, 0}}) {
    canvas.part([&](cairo_t* c) { path::circle(c, crown.x + p.x, crown.y + p.y, 7.5); }, kDarkWood, 2, 3);
  }
}

void drawRock(const Canvas& canvas, double w, double h, int variant) {
  // The variant only shifts the two shoulder points of the outline; the base and the peak stay
  // put. Variant 1 at 112 by 84 puts them near y = -11 and x = 21.
  const double a = variant * 0.7;
  canvas.part([&](cairo_t* c) {
    path::smooth(c, {{-w / 2, h / 2 - 2}, {-w / 2 + 4, -h * (0.1 + 0.05 * std::sin(a))}, {-w * 0.2, -h / 2},
                     {w * (0.15 + 0.05 * std::cos(a)), -h / 2 + 3}, {w / 2 - 2, -h * 0.15}, {w / 2, h / 2 - 2}});
  }, kStone, 8);
  // Cracks show that it breaks.
  canvas.stroke([&](cairo_t* c) {
    path::polyline(c, {{-w * 0.05, -h * 0.42}, {w * 0.05, -h * 0.15}, {-w * 0.08, h * 0.05}, {w * 0.02, h * 0.2}});
    // Branches off at the second point of the main crack, so both have to move together.
    path::polyline(c, {{w * 0.05, -h * 0.15}, {w * 0.22, -h * 0.05}});
  }, kOutline, 3);
}

void drawCrate(const Canvas& canvas, double s) {
  const double h = s / 2;
  canvas.part([&](cairo_t* c) { cairo_rectangle(c, -h, -h, s, s); }, kWood, 6);
  for (int i = 1; i < 4; ++i) {
    // Three seams cut the front into four planks: a size of 92 puts them at -23, 0 and 23.
    canvas.stroke([&](cairo_t* c) { path::polyline(c, {{-h + 4, -h + i * s / 4}, {h - 4, -h + i * s / 4}}); },
                  kWood.shade, 2.5);
  }
  canvas.part([&](cairo_t* c) {
    // A brace from bottom left to top right with its corners cut to follow the frame. The side
    // posts come next and cover its ends.
    path::polygon(c, {{-h + 4, h - 14}, {h - 14, -h + 4}, {h - 4, -h + 4}, {h - 4, -h + 14}, {-h + 14, h - 4},
                      {-h + 4, h - 4}});
  }, kDarkWood, 2, 3.5);
  for (double x : {-h, h - 12}) {
    canvas.part([&](cairo_t* c) { cairo_rectangle(c, x, -h, 12, s); }, kDarkWood, 2, 3.5);
  }
  canvas.stroke([&](cairo_t* c) { path::polyline(c, {{-h * 0.3, -h + 6}, {-h * 0.15, -h * 0.45}, {-h * 0.35, -h * 0.2}}); },
                kOutline, 2.5);
}

void drawBarrel(const Canvas& canvas, double w, double h) {
  canvas.part([&](cairo_t* c) {
    cairo_move_to(c, -w * 0.4, -h / 2);
    // Control points at 0.58 of the width take the side out to about 0.535 at mid height, so the
    // hoops, 0.55 to each side, stick out a little.
    cairo_curve_to(c, -w * 0.58, -h * 0.2, -w * 0.58, h * 0.2, -w * 0.4, h / 2);
    cairo_line_to(c, w * 0.4, h / 2);
    cairo_curve_to(c, w * 0.58, h * 0.2, w * 0.58, -h * 0.2, w * 0.4, -h / 2);
    cairo_close_path(c);
  }, kWood, [&] {
    for (double x : {-w * 0.2, 0.0, w * 0.2}) {
      // The lines are twice as long as the barrel is high, so this relies on part keeping the
      // callback's drawing inside the outline.
      canvas.stroke([&](cairo_t* c) { path::polyline(c, {{x, -h}, {x, h}}); }, kWood.shade, 2.5);
    }
  }, 7);
  for (double y : {-h * 0.3, h * 0.3}) {
    canvas.part([&](cairo_t* c) { path::roundedRect(c, -w * 0.55, y - 5, w * 1.1, 10, 4); }, kSteel.darker(0.3), 2, 3.5);
  }
}

void drawFence(const Canvas& canvas, double w, double h) {
  for (double y : {-h * 0.22, h * 0.18}) {
    canvas.part([&](cairo_t* c) { cairo_rectangle(c, -w / 2, y - 7, w, 14); }, kWood.darker(0.1), 3, 3.5);
  }
  const int posts = 4;
  for (int i = 0; i < posts; ++i) {
    // Spreads the posts evenly with the outer ones 10 in from the ends: a width of 190 gives -85,
    // about -28, 28 and 85. It divides by posts - 1, so there must be at least two.
    const double x = -w / 2 + 10 + i * (w - 20) / (posts - 1);
    canvas.part([&](cairo_t* c) {
      path::polygon(c, {{x - 9, h / 2}, {x - 9, -h / 2 + 10}, {x, -h / 2}, {x + 9, -h / 2 + 10}, {x + 9, h / 2}});
    }, kWood, 4, 3.5);
  }
}

void drawCoin(const Canvas& canvas, double r) {
  canvas.part([&](cairo_t* c) { path::circle(c, 0, 0, r); }, kGold, r * 0.22);
  // The ring never gets thinner than 2, which takes effect for radii under 20.
  canvas.stroke([&](cairo_t* c) { path::circle(c, 0, 0, r * 0.68); }, kGold.shade, std::max(2.0, r * 0.1));
  canvas.fill([&](cairo_t* c) { path::star(c, 0, 0, 5, r * 0.45, r * 0.2, -M_PI / 2); }, kGold.shade);
}

void drawWaterPool(const Canvas& canvas, double w, double h) {
  canvas.part([&](cairo_t* c) { path::ellipse(c, 0, 0, w / 2, h / 2); }, kWetSand, 5);
  // Lower than the sand by 2, so the bank shows 11 at the top but only 7 at the bottom, as if seen
  // from slightly in front.
  canvas.part([&](cairo_t* c) { path::ellipse(c, 0, 2, w / 2 - 10, h / 2 - 9); }, kSea, [&] {
    for (int i = 0; i < 4; ++i) {
      // The remainder alternates the waves between two rows, at -0.18 and 0.12 of the height.
      const double x = -w * 0.3 + i * w * 0.19, y = -h * 0.18 + (i % 2) * h * 0.3;
      canvas.stroke([&](cairo_t* c) { cairo_arc(c, x, y, 12, M_PI * 1.15, M_PI * 1.85); }, kFoam, 3);
    }
  }, 8, 3.5);
}

}  // namespace artgen
