/*
 * Registers six beach background tiles and draws them with cairo. addBackgrounds gives each tile a
 * seed and, for five of them, an extra scene; the drawing paints the shared beach first and the
 * scene over it. Everything is layered from back to front, so the order of the calls decides what
 * covers what. Positions that look random come from noise, a pure function of seed and index, so a
 * tile keeps its layout from run to run.
 */
#include "tools/artgen/WorldArt.h"

#include <cmath>
#include <cstdint>

#include "tools/artgen/Palette.h"
#include "tools/artgen/Scenery.h"

namespace artgen {
namespace {

using namespace palette;

// A tile is 5.12 x 10.24 units. Every band edge repeats a whole number of times across the
// width, so the left and right edges of any two tiles meet.
constexpr int kWidth = 655;
constexpr int kHeight = 1310;
constexpr double kHorizon = 230;
constexpr double kShore = 520;
constexpr double kSandLine = 640;
constexpr double kWavePeriod = kWidth / 5.0;
// Dividing by a double matters here: 655 / 2 is 327.5, and a period cut to 327 would leave a step
// in the sand line at the seam.
constexpr double kSandPeriod = kWidth / 2.0;

double shoreAt(double x) { return kShore + 8 * std::sin(2 * M_PI * x / kWavePeriod); }
double sandLineAt(double x) { return kSandLine + 7 * std::sin(2 * M_PI * x / kSandPeriod + 1.0); }

// A deterministic value in [0, 1).
double noise(std::uint32_t seed, int i) {
  // Unsigned arithmetic wraps on overflow by definition, so the hash does not depend on the
  // platform. The low 24 bits divided by 2^24 stay below 1. Callers give each property its own
  // block of i (30 to 38 for the x of a wave mark, 40 to 48 for its y), since a shared index would
  // tie two properties together.
  std::uint32_t h = seed * 747796405u + static_cast<std::uint32_t>(i) * 2891336453u + 12345u;
  h ^= h >> 16;
  h *= 2246822519u;
  h ^= h >> 13;
  return (h & 0xFFFFFF) / static_cast<double>(0x1000000);
}

// Fills from the edge curve down to the bottom of the tile. Later bands paint over earlier ones,
// so they must be drawn from the highest edge to the lowest. The step of 5 divides 655, so the
// last point lies exactly on the right border.
void bandBelow(const Canvas& canvas, double (*edge)(double), const Colour& colour) {
  canvas.fill([&](cairo_t* c) {
    cairo_move_to(c, 0, kHeight);
    for (int x = 0; x <= kWidth; x += 5) cairo_line_to(c, x, edge(x));
    cairo_line_to(c, kWidth, kHeight);
    cairo_close_path(c);
  }, colour);
}

// Starts and ends 10 units outside the tile, so the ends of the stroke fall off the picture and
// the line crosses the seam at full width.
void edgeLine(const Canvas& canvas, double (*edge)(double), double dy, const Colour& colour, double width) {
  canvas.stroke([&](cairo_t* c) {
    cairo_move_to(c, -10, edge(-10) + dy);
    for (int x = -5; x <= kWidth + 10; x += 5) cairo_line_to(c, x, edge(x) + dy);
  }, colour, width);
}

void cloud(const Canvas& canvas, double x, double y, double s) {
  const Colour shade = Colour::hex(0xD4ECF7);
  canvas.fill([&](cairo_t* c) {
    path::ellipse(c, x, y + 6 * s, 46 * s, 14 * s);
  }, shade);
  canvas.fill([&](cairo_t* c) {
    path::circle(c, x - 22 * s, y, 18 * s);
    path::circle(c, x + 2 * s, y - 10 * s, 24 * s);
    path::circle(c, x + 26 * s, y + 1, 16 * s);
  }, kWhite);
}

// Sky, sea, surf, wet sand and dry sand: the same on every tile at the edges.
void drawBeachBase(const Canvas& canvas, std::uint32_t seed) {
  canvas.fill([](cairo_t* c) { cairo_rectangle(c, 0, 0, kWidth, kHorizon); }, kSky);
  canvas.fill([](cairo_t* c) { cairo_rectangle(c, 0, kHorizon - 26, kWidth, 26); }, kSky.lighter(0.3));
  for (int i = 0; i < 2; ++i) {
    // With noise below 1, x stays between 120 and 490 and the scale between 0.8 and 1.2. The
    // widest part (46 * 1.2 = 55) therefore keeps clear of both side edges, where a cut cloud
    // would show at the seam.
    cloud(canvas, 120 + 210 * i + 160 * noise(seed, i), 60 + 70 * noise(seed, 10 + i), 0.8 + 0.4 * noise(seed, 20 + i));
  }
  // Runs to y = 540, past the lowest point of the wavy shore at 528, so no gap opens above the
  // bands drawn next.
  canvas.fill([](cairo_t* c) { cairo_rectangle(c, 0, kHorizon, kWidth, kShore - kHorizon + 20); }, kSea.base);
  canvas.fill([](cairo_t* c) { cairo_rectangle(c, 0, kHorizon, kWidth, 34); }, kSea.shade);
  canvas.stroke([](cairo_t* c) { path::polyline(c, {{0, kHorizon}, {kWidth, kHorizon}}); }, kSea.shade.darker(0.2), 3);
  for (int i = 0; i < 9; ++i) {
    const double x = 40 + 575 * noise(seed, 30 + i), y = kHorizon + 60 + 200 * noise(seed, 40 + i);
    canvas.stroke([&](cairo_t* c) { cairo_arc(c, x, y + 10, 12, M_PI * 1.2, M_PI * 1.8); }, kFoam.withAlpha(0.8), 3);
  }
  // Surf, wet sand with its foam edge, then the dry sand.
  bandBelow(canvas, [](double x) { return shoreAt(x) - 6; }, kFoam);
  bandBelow(canvas, shoreAt, kWetSand.base);
  edgeLine(canvas, shoreAt, 4, kWetSand.shade, 4);
  bandBelow(canvas, sandLineAt, kSand.base);
  edgeLine(canvas, sandLineAt, 0, kSand.shade, 4);
  for (int i = 0; i < 70; ++i) {
    const double x = 12 + 631 * noise(seed, 100 + i), y = kSandLine + 40 + 620 * noise(seed, 200 + i);
    canvas.fill([&](cairo_t* c) { path::ellipse(c, x, y, 3 + 2 * noise(seed, 300 + i), 2); }, kSand.shade);
  }
  for (int i = 0; i < 6; ++i) {
    const double x = 60 + 535 * noise(seed, 400 + i), y = kSandLine + 90 + 520 * noise(seed, 500 + i);
    canvas.stroke([&](cairo_t* c) {
      cairo_move_to(c, x - 34, y);
      cairo_curve_to(c, x - 12, y - 8, x + 12, y - 8, x + 34, y);
    }, kSand.shade.withAlpha(0.7), 3);
  }
  for (int i = 0; i < 3; ++i) {
    const double x = 50 + 555 * noise(seed, 600 + i), y = kSandLine + 120 + 480 * noise(seed, 700 + i);
    canvas.part([&](cairo_t* c) {
      cairo_move_to(c, x - 8, y + 4);
      cairo_curve_to(c, x - 8, y - 10, x + 8, y - 10, x + 8, y + 4);
      cairo_close_path(c);
    }, Paint::hex(0xF7C6B5, 0xD99A86), 2, 2.5);
  }
}

void drawPalms(const Canvas& canvas) {
  static constexpr double kPalms[][3] = {{140, 360, -30}, {340, 300, 26}, {510, 340, -18}};
  for (const auto& palm : kPalms) {
    Canvas::Saved saved(canvas);
    // The origin goes half of the second number above y = 690: 510 for 360, 540 for 300 and 520
    // for 340. The saved state ends with each pass, so the moves do not add up.
    cairo_translate(canvas.cr(), palm[0], kSandLine + 50 - palm[1] / 2);
    drawPalm(canvas, palm[1], palm[2]);
  }
}

void drawWreck(const Canvas& canvas) {
  Canvas::Saved saved(canvas);
  cairo_translate(canvas.cr(), 330, 420);
  cairo_rotate(canvas.cr(), -0.12);
  canvas.part([](cairo_t* c) { path::limb(c, {20, 0}, {40, -170}, 7, 5); }, kDarkWood, 3, 3.5);
  canvas.part([](cairo_t* c) { path::polygon(c, {{40, -150}, {110, -120}, {84, -96}, {100, -60}, {36, -70}}); },
              kCream, 4, 3.5);
  canvas.part([](cairo_t* c) {
    path::polygon(c, {{-150, -30}, {-120, -62}, {120, -62}, {160, -40}, {110, 30}, {-110, 30}});
  }, kDarkWood, [&] {
    for (int i = 0; i < 4; ++i) {
      const double y = -46.0 + i * 18;
      canvas.stroke([&](cairo_t* c) { path::polyline(c, {{-160, y}, {170, y}}); },
                    kDarkWood.shade, 3);
    }
    canvas.fill([](cairo_t* c) { path::polygon(c, {{-30, -40}, {10, -52}, {30, -20}, {0, 0}, {-36, -10}}); },
                kOutline.withAlpha(0.85));
  }, 8);
  // Sea colour over the hull below y = 0 makes the wreck look sunk. The patch tilts with the
  // wreck; its lowest corner lands near y = 503, just above the highest surf at 506.
  canvas.fill([](cairo_t* c) { cairo_rectangle(c, -200, 0, 400, 60); }, kSea.base);
  canvas.stroke([](cairo_t* c) {
    for (int x = -150; x < 150; x += 40) {
      cairo_new_sub_path(c);
      cairo_arc(c, x + 20, 6, 18, M_PI * 1.15, M_PI * 1.85);
    }
  }, kFoam, 4);
}

void drawRocks(const Canvas& canvas) {
  static constexpr double kRocks[][4] = {{120, 470, 110, 70}, {210, 500, 70, 48}, {460, 560, 130, 84},
                                         {560, 600, 70, 50}, {320, 380, 80, 50}};
  for (int i = 0; i < 5; ++i) {
    Canvas::Saved saved(canvas);
    cairo_translate(canvas.cr(), kRocks[i][0], kRocks[i][1]);
    drawRock(canvas, kRocks[i][2], kRocks[i][3], i);
  }
}

// A jetty reaching out over the sea, its land end resting on the shore line, not on dry sand.
void drawJetty(const Canvas& canvas) {
  const double bottom = kShore + 36, top = kHorizon + 90;
  auto xAt = [&](double y, double side) {
    // t runs from 0 at the sea end to 1 at the land end, so half the width grows from 44 to 74: x
    // spans 286 to 374 at the top and 256 to 404 at the bottom.
    const double t = (y - top) / (bottom - top);
    return 330 + side * (44 + 30 * t);
  };
  for (double side : {-1.0, 1.0}) {
    for (double y = top; y <= bottom; y += 70) {
      canvas.part([&](cairo_t* c) { cairo_rectangle(c, xAt(y, side) - 7, y - 10, 14, 34); }, kDarkWood, 3, 3.5);
    }
  }
  canvas.part([&](cairo_t* c) {
    path::polygon(c, {{xAt(top, -1), top}, {xAt(top, 1), top}, {xAt(bottom, 1), bottom}, {xAt(bottom, -1), bottom}});
  }, kWood, [&] {
    for (double y = top + 14; y < bottom; y += 16) {
      canvas.stroke([&](cairo_t* c) { path::polyline(c, {{200, y}, {460, y}}); }, kWood.shade, 2.5);
    }
  }, 6);
}

void drawDunes(const Canvas& canvas) {
  static constexpr double kDunes[][3] = {{170, 150, 70}, {450, 190, 90}};
  for (const auto& d : kDunes) {
    const double x = d[0], w = d[1], h = d[2], base = kSandLine + 100;
    auto ridge = [&](cairo_t* c) {
      cairo_move_to(c, x - w, base);
      cairo_curve_to(c, x - w * 0.5, base - h * 1.2, x + w * 0.3, base - h * 1.1, x + w, base);
    };
    // The dune's foot melts into the beach: only its ridge is outlined.
    canvas.fill(ridge, kSand.base.lighter(0.35));
    canvas.fill([&](cairo_t* c) {
      cairo_move_to(c, x + w * 0.05, base - h * 0.82);
      cairo_curve_to(c, x + w * 0.45, base - h * 0.7, x + w * 0.7, base - h * 0.35, x + w, base);
      cairo_curve_to(c, x + w * 0.5, base - h * 0.1, x + w * 0.2, base - h * 0.4, x + w * 0.05, base - h * 0.82);
    }, kSand.shade);
    canvas.stroke(ridge, kSand.shade.darker(0.25), 3.5);
    for (int i = -1; i <= 1; ++i) {
      // The middle tuft sits at 0.75 of the height and the outer two at 0.55, following the ridge
      // down: y = 687.5 and 701.5 on the first dune.
      const double gx = x + i * w * 0.35, gy = base - h * (0.75 - 0.2 * std::abs(i));
      canvas.tube([&](cairo_t* c) {
        for (int b = -1; b <= 1; ++b) path::polyline(c, {{gx, gy}, {gx + b * 9, gy - 20 + std::abs(b) * 6}});
      }, kLeaf.base, 3, 2);
    }
  }
}

}  // namespace

void addBackgrounds(ArtSet& art) {
  using Extra = void (*)(const Canvas&);
  // Tile 0 has no extra and stays a plain beach. The loop below must count as many tiles as this
  // table has entries.
  static constexpr Extra kExtras[] = {nullptr, drawPalms, drawWreck, drawRocks, drawJetty, drawDunes};
  for (int i = 0; i < 6; ++i) {
    // i is captured by value, so the drawing can run after the loop has ended.
    art.addTile("Sprites/Background/Beach" + std::to_string(i), kWidth, kHeight, [i](const Canvas& canvas) {
      drawBeachBase(canvas, static_cast<std::uint32_t>(i + 1));
      if (kExtras[i]) kExtras[i](canvas);
    });
  }
}

}  // namespace artgen
