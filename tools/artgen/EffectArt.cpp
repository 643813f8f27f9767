#include "tools/artgen/EffectArt.h"

#include <cmath>

#include "tools/artgen/Palette.h"

namespace artgen {
namespace {

using namespace palette;

constexpr int kPuffFrames = 5;
constexpr int kRingFrames = 4;

// A green cloud that swells and thins out. The lobes share one rim, and the whole cloud
// fades as one layer so the overlaps do not show.
void puff(const Canvas& canvas, int frame) {
  const double t = frame / double(kPuffFrames - 1);
  const double r = 18 + 20 * t;
  auto cloud = [&](cairo_t* c) {
    path::circle(c, 0, 0, r * 0.8);
    for (int i = 0; i < 5; ++i) {
      const double a = i * 2 * M_PI / 5 + 0.4;
      const double d = 14 + 26 * t;
      path::circle(c, d * std::cos(a), d * std::sin(a), r * (0.55 + 0.1 * (i % 2)));
    }
  };
  cairo_t* cr = canvas.cr();
  cairo_push_group(cr);
  canvas.stroke(cloud, kOutline, 7);
  canvas.part(cloud, kZombieSkin, 6, 0);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, 1.0 - 0.75 * t);
}

// A ring of fire that widens and thins.
void blastRing(const Canvas& canvas, int frame) {
  const double t = frame / double(kRingFrames - 1);
  const double r = 22 + 36 * t;
  const double width = 16 - 9 * t;
  canvas.stroke([&](cairo_t* c) { path::circle(c, 0, 0, r); }, kOutline.withAlpha(1 - 0.5 * t), width + 7);
  canvas.stroke([&](cairo_t* c) { path::circle(c, 0, 0, r); }, kFlameOuter.base, width);
  canvas.stroke([&](cairo_t* c) { path::circle(c, 0, 0, r - width * 0.15); }, kFlameInner.base, width * 0.45);
}

// A curved shard of a pirate's round shield: wood with a steel rim.
void shieldShard(const Canvas& canvas, int variant) {
  const double a0 = variant * 1.2, a1 = a0 + 1.1;
  auto shard = [&](cairo_t* c) {
    cairo_move_to(c, 0, 0);
    cairo_arc(c, 0, 0, 26, a0, a1);
    cairo_close_path(c);
  };
  canvas.part(shard, kWood, 3, 3);
  canvas.stroke([&](cairo_t* c) { cairo_arc(c, 0, 0, 24, a0 + 0.05, a1 - 0.05); }, kSteel.base, 5);
}

// A little cloud of sand and grit thrown up by a breaking rock.
void dust(const Canvas& canvas) {
  for (int i = 0; i < 6; ++i) {
    const double a = i * M_PI / 3 + 0.3;
    canvas.fill([&](cairo_t* c) { path::circle(c, 20 * std::cos(a), 14 * std::sin(a), 16 - i); },
                kSand.shade.withAlpha(0.7));
  }
}

}  // namespace

void addEffects(ArtSet& art) {
  for (int i = 0; i < 3; ++i)
    art.addCentred("Sprites/Effects/ShieldShard_" + std::to_string(i), 64, 64,
                   [i](const Canvas& c) { shieldShard(c, i); });
  art.addCentred("Sprites/Effects/Dust", 96, 72, dust);
  for (int i = 0; i < kPuffFrames; ++i) {
    art.addCentred("Sprites/Effects/Puff_" + std::to_string(i), 160, 160, [i](const Canvas& c) { puff(c, i); });
  }
  for (int i = 0; i < kRingFrames; ++i) {
    art.addCentred("Sprites/Effects/BlastRing_" + std::to_string(i), 136, 136,
                   [i](const Canvas& c) { blastRing(c, i); });
  }
}

}  // namespace artgen
