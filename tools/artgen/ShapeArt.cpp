/*
 * Registers the shapes and draws them around the centre of their canvas. The geometric shapes, the
 * viruses and the skin circle use a pale paint that leaves the colour to a later tint, while the
 * fish and the money bring their own colours. The variant number passed by addShapes selects a
 * branch in virus, geometric or fish, so names, loop bounds and branches have to stay in step.
 * Spikes, hairs, legs and fins are drawn before the body, which then hides their inner ends.
 */
#include "tools/artgen/ShapeArt.h"

#include <cmath>

#include "tools/artgen/Palette.h"

namespace artgen {
namespace {

using namespace palette;

// Light grey-white, so that the game's tint by mass gives the colour.
constexpr Paint kTintable{Colour::hex(0xF7F8FA), Colour::hex(0xC9CED6), Colour::hex(0xFFFFFF)};
constexpr Colour kDetail = Colour::hex(0xB4BAC4);
constexpr double kSize = 112;  // canvas side of a shape
// Leaves 10 between the shape and the edge of the canvas for the outline.
constexpr double kR = 46;      // radius of the round shapes

// The centres are 2s apart and the radius is 0.8s, so the whites never touch: s = 9 leaves a gap
// of 3.6. The pupils are shifted to the left.
void eyes(const Canvas& canvas, double x, double y, double s) {
  for (double dx : {-s, s}) {
    canvas.flat([&](cairo_t* c) { path::circle(c, x + dx, y, s * 0.8); }, kWhite, 2.5);
    canvas.fill([&](cairo_t* c) { path::circle(c, x + dx - s * 0.2, y + s * 0.1, s * 0.38); }, kOutline);
  }
}

void spikes(const Canvas& canvas, int n, double r, double length, double knob, double rot) {
  for (int i = 0; i < n; ++i) {
    const double a = rot + i * 2 * M_PI / n;
    const Point d{std::cos(a), std::sin(a)};
    // Starts 4 inside r so the body drawn afterwards covers the root and no gap shows. The callers
    // pick r a little below the body's radius.
    canvas.tube([&](cairo_t* c) { path::polyline(c, {d * (r - 4), d * (r + length)}); }, kTintable.shade, 5, 3);
    // A knob of 0 gives bare spikes, as variant 6 uses.
    if (knob > 0) canvas.part([&](cairo_t* c) { path::circle(c, d.x * (r + length), d.y * (r + length), knob); },
                              kTintable, 2, 3);
  }
}

void virus(const Canvas& canvas, int variant) {
  switch (variant) {
    case 1:
      spikes(canvas, 8, 30, 12, 6, 0.2);
      canvas.part([](cairo_t* c) { path::circle(c, 0, 0, 31); }, kTintable, 7);
      canvas.fill([](cairo_t* c) {
        path::circle(c, -10, -6, 5);
        path::circle(c, 9, 8, 4);
        path::circle(c, 8, -12, 3);
      }, kDetail);
      break;
    case 2: canvas.part([](cairo_t* c) { path::star(c, 0, 0, 12, kR, 30, 0); }, kTintable, 7); break;
    case 3:
      for (int i = 0; i < 14; ++i) {
        const double a = i * 2 * M_PI / 14;
        canvas.stroke([&](cairo_t* c) {
          cairo_move_to(c, 34 * std::cos(a), 26 * std::sin(a));
          // The outer end is 0.1 radians further round than the inner one, so all the hairs slant
          // the same way.
          cairo_line_to(c, 46 * std::cos(a + 0.1), 36 * std::sin(a + 0.1));
        }, kOutline, 3);
      }
      canvas.part([](cairo_t* c) { path::ellipse(c, 0, 0, 38, 28); }, kTintable, 7);
      canvas.fill([](cairo_t* c) { path::ellipse(c, 4, 2, 14, 9); }, kDetail);
      break;
    case 4:
      for (double x : {-16.0, 0.0, 16.0}) {
        // The offset grows from 0.5 to 1.5 times x, so the outer legs spread while the middle one
        // stays straight.
        canvas.stroke([&](cairo_t* c) { path::polyline(c, {{x * 0.5, 14}, {x, 30}, {x * 1.5, 44}}); }, kOutline, 4);
      }
      // Covers the tops of the legs at y = 14, and the head drawn next covers the top of this
      // stem.
      canvas.part([](cairo_t* c) { cairo_rectangle(c, -6, -4, 12, 22); }, kTintable, 3);
      canvas.part([](cairo_t* c) {
        std::vector<Point> hex;
        // The extra pi/6 turns the hexagon so that a corner points straight down to the stem, at y
        // = 0.
        for (int i = 0; i < 6; ++i) hex.push_back({24 * std::cos(i * M_PI / 3 + M_PI / 6), -24 + 24 * std::sin(i * M_PI / 3 + M_PI / 6)});
        path::polygon(c, hex);
      }, kTintable, 6);
      break;
    case 5:
      canvas.part([](cairo_t* c) { path::blob(c, 0, 0, 40, 7, 0.12, 0.3); }, kTintable, 7);
      eyes(canvas, -4, -6, 9);
      // With y growing downwards this range is the lower part of the circle, which makes a smile.
      canvas.stroke([](cairo_t* c) { cairo_arc(c, -4, 8, 10, 0.3, M_PI - 0.3); }, kOutline, 3);
      break;
    case 6:
      spikes(canvas, 10, 34, 9, 0, 0);
      canvas.part([](cairo_t* c) { path::circle(c, 0, 0, 36); }, kTintable, 7);
      canvas.flat([](cairo_t* c) { path::circle(c, 0, 0, 16); }, kDetail, 3);
      break;
    // Variant 7 lands here: two overlapping balls, the left one in front.
    default:
      canvas.part([](cairo_t* c) { path::circle(c, 14, 6, 28); }, kTintable, 6);
      canvas.part([](cairo_t* c) { path::circle(c, -14, -6, 30); }, kTintable, 6);
      canvas.fill([](cairo_t* c) {
        path::circle(c, -18, -10, 5);
        path::circle(c, 18, 10, 5);
      }, kDetail);
      break;
  }
}

void geometric(const Canvas& canvas, int kind) {
  switch (kind) {
    case 0: canvas.part([](cairo_t* c) { path::circle(c, 0, 0, kR); }, kTintable, 8); break;
    case 1:
      canvas.part([](cairo_t* c) {
        std::vector<Point> p;
        // Without an added angle the first corner is on the right, so the hexagon has flat sides
        // at the top and bottom.
        for (int i = 0; i < 6; ++i) p.push_back({kR * std::cos(i * M_PI / 3), kR * std::sin(i * M_PI / 3)});
        path::polygon(c, p);
      }, kTintable, 8);
      break;
    case 2:
      canvas.part([](cairo_t* c) { path::polygon(c, {{0, -kR}, {kR * 0.95, kR * 0.7}, {-kR * 0.95, kR * 0.7}}); },
                  kTintable, 8);
      break;
    case 3: canvas.part([](cairo_t* c) { path::roundedRect(c, -40, -40, 80, 80, 8); }, kTintable, 8); break;
    case 4: canvas.part([](cairo_t* c) { path::star(c, 0, 0, 5, kR + 2, 21, -M_PI / 2); }, kTintable, 7); break;
    default:  // the splitter: a circle cut in four, ready to burst
      // The quarter-pi turn puts the four bumps on the diagonals and the dips on the axes, where
      // the cross is drawn. The dips are still about 38 from the centre, so arms of 30 stay
      // inside.
      canvas.part([](cairo_t* c) { path::blob(c, 0, 0, 40, 4, 0.16, M_PI / 4); }, kTintable, 8);
      canvas.stroke([](cairo_t* c) {
        path::polyline(c, {{-30, 0}, {30, 0}});
        path::polyline(c, {{0, -30}, {0, 30}});
      }, kDetail, 4);
      break;
  }
}

void fish(const Canvas& canvas, int variant) {
  static constexpr Paint kBodies[] = {Paint::hex(0xF58A2A), Paint::hex(0x3B7DD8), Paint::hex(0xF7D038),
                                      Paint::hex(0x7CC15A), Paint::hex(0x9B59B6), Paint::hex(0xE0453A)};
  // Variants count from 1 and must stay within 1 to 6, or the index leaves the table.
  const Paint body = kBodies[variant - 1];
  // Variant 6 is the long body and variant 4 the tall one; the other parts are placed from these
  // two measures.
  const double len = variant == 6 ? 50 : 42, h = variant == 4 ? 34 : 26;
  // The fish faces left, so the tail is on the right. It starts 10 inside the body, which is drawn
  // later and hides the joint.
  canvas.part([&](cairo_t* c) { path::polygon(c, {{len - 10, 0}, {len + 16, -20}, {len + 10, 0}, {len + 16, 20}}); },
              body.darker(0.15), 3, 3.5);
  canvas.part([&](cairo_t* c) { path::smooth(c, {{-6, -h + 4}, {14, -h - 12}, {24, -h + 6}}); }, body.darker(0.15),
              2, 3.5);
  if (variant == 4) {
    // A puffer: short spines all round.
    for (int i = 0; i < 14; ++i) {
      const double a = i * 2 * M_PI / 14;
      const Point on{len * std::cos(a), h * std::sin(a)};
      // Scaling a point on the outline by 0.9 and 1.22 makes the spine start under the body and
      // point away from the centre.
      canvas.tube([&](cairo_t* c) { path::polyline(c, {on * 0.9, on * 1.22}); }, body.shade, 3, 2.5);
    }
  }
  canvas.part([&](cairo_t* c) { path::ellipse(c, 0, 0, len, h); }, body, [&] {
    if (variant == 1) {
      for (double x : {-18.0, 10.0}) {
        // The stripes are taller than the body, so they depend on being drawn in the callback of
        // part and not after it.
        canvas.flat([&](cairo_t* c) { cairo_rectangle(c, x, -40, 9, 80); }, kWhite, 3);
      }
    } else if (variant == 5) {
      for (double x : {-10.0, 6.0, 22.0}) canvas.fill([&](cairo_t* c) { cairo_rectangle(c, x, -40, 5, 80); }, kGold.base);
    }
  }, 6);
  // Placed as fractions of the body, so the eye keeps its position on longer and taller variants.
  // The pupil is a little further left, towards the front.
  canvas.flat([&](cairo_t* c) { path::circle(c, -len * 0.55, -h * 0.2, 7); }, kWhite, 2.5);
  canvas.fill([&](cairo_t* c) { path::circle(c, -len * 0.6, -h * 0.2, 3.5); }, kOutline);
  canvas.stroke([&](cairo_t* c) { cairo_arc(c, -len * 0.78, h * 0.15, 5, 0.4, 1.8); }, kOutline, 2.5);
}

void money(const Canvas& canvas) {
  // The two small coins come first so that the big one overlaps them.
  for (Point p : {Point{18, 14}, Point{-20, 16}}) {
    canvas.part([&](cairo_t* c) { path::circle(c, p.x, p.y, 20); }, kGold, 4);
  }
  canvas.part([](cairo_t* c) { path::circle(c, 0, -6, 32); }, kGold, 6);
  canvas.stroke([](cairo_t* c) { path::circle(c, 0, -6, 24); }, kGold.shade, 3);
  canvas.part([](cairo_t* c) { path::star(c, 0, -6, 5, 15, 6.5, -M_PI / 2); }, kGold.darker(0.1), 2, 3);
}

void skinCircle(const Canvas& canvas) {
  canvas.part([](cairo_t* c) { path::circle(c, 0, 0, kR); }, kTintable, 8);
  canvas.stroke([](cairo_t* c) { path::circle(c, 0, 0, kR - 10); }, kDetail, 3);
  // The highlight is up and to the left, inside the ring of radius 36.
  canvas.fill([](cairo_t* c) { path::ellipse(c, -16, -20, 9, 6); }, kWhite);
}

}  // namespace

void addShapes(ArtSet& art) {
  static const char* const kGeometric[] = {"Circle", "Hexagon", "Pyramid", "Square", "Star", "Splitter"};
  const int size = static_cast<int>(kSize);
  for (int i = 0; i < 6; ++i) {
    // The position in kGeometric is also the case number in geometric, so reordering the names
    // would put them on the wrong pictures. The index is captured by value because the loop
    // variable doesn't outlive its round.
    art.addCentred(std::string("Sprites/Shapes/") + kGeometric[i], size, size,
                   [i](const Canvas& c) { geometric(c, i); });
  }
  for (int v = 1; v <= 7; ++v) {
    // The 0 is part of the fixed text, so the two-digit names hold only up to 9.
    art.addCentred("Sprites/Shapes/Virus0" + std::to_string(v), size, size, [v](const Canvas& c) { virus(c, v); });
  }
  for (int v = 1; v <= 6; ++v) {
    // Fish need a wider canvas: the tail of variant 6 reaches x = 66, past the 56 that half of the
    // normal size allows.
    art.addCentred("Sprites/Shapes/Fish" + std::to_string(v), size + 40, size + 8, [v](const Canvas& c) { fish(c, v); });
  }
  art.addCentred("Sprites/Shapes/Money", size, size, money);
  art.addCentred("Sprites/Shapes/SkinCircle", size, size, skinCircle);
}

}  // namespace artgen
