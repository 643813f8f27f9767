#include "tools/artgen/FeedbackArt.h"

#include <cmath>

#include "tools/artgen/Palette.h"

namespace artgen {
namespace {

using namespace palette;

constexpr Colour kFlashWhite = Colour::hex(0xFFFBE8);
constexpr Paint kLossRed = Paint::hex(0xE8412F, 0xA82A1E);
constexpr Paint kBadgeNavy = Paint::hex(0x2E4A6B, 0x1D3149);

// A bright star with a soft halo: the instant a claw lands.
void killFlash(const Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  cairo_pattern_t* halo = cairo_pattern_create_radial(0, 0, 4, 0, 0, 60);
  cairo_pattern_add_color_stop_rgba(halo, 0, 1, 0.98, 0.85, 0.9);
  cairo_pattern_add_color_stop_rgba(halo, 1, 1, 0.85, 0.3, 0);
  cairo_set_source(cr, halo);
  path::circle(cr, 0, 0, 60);
  cairo_fill(cr);
  cairo_pattern_destroy(halo);
  canvas.flat([](cairo_t* c) { path::star(c, 0, 0, 8, 52, 14, 0.2); }, kFlashWhite, 0);
  canvas.flat([](cairo_t* c) { path::star(c, 0, 0, 4, 30, 9, 0.6); }, kFlameInner.base.lighter(0.4), 0);
}

// A chip thrown out by a kill: a small gold and white spark with a dark rim.
void spark(const Canvas& canvas) {
  canvas.flat([](cairo_t* c) { path::star(c, 0, 0, 4, 14, 5, 0); }, kFlameInner.base, 3);
  canvas.flat([](cairo_t* c) { path::circle(c, 0, 0, 4); }, kFlashWhite, 0);
}

// A red ring around a skull: where a zombie of the herd was just lost.
void lossMark(const Canvas& canvas) {
  canvas.stroke([](cairo_t* c) { path::circle(c, 0, 0, 50); }, kOutline, 14);
  canvas.stroke([](cairo_t* c) { path::circle(c, 0, 0, 50); }, kLossRed.base, 8);
  canvas.part([](cairo_t* c) { path::circle(c, 0, -6, 28); }, kBone, 4, 4);
  canvas.part([](cairo_t* c) { path::roundedRect(c, -16, 12, 32, 18, 6); }, kBone, 3, 4);
  for (double x : {-11.0, 11.0}) canvas.flat([x](cairo_t* c) { path::ellipse(c, x, -6, 7, 8); }, kOutline, 0);
  canvas.flat([](cairo_t* c) { path::polygon(c, {{0, 4}, {-4, 12}, {4, 12}}); }, kOutline, 0);
}

// The warm light a campfire throws on the sand around it.
void fireGlow(const Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  Canvas::Saved saved(canvas);
  cairo_scale(cr, 1, 0.45);
  cairo_pattern_t* glow = cairo_pattern_create_radial(0, 0, 10, 0, 0, 124);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.78, 0.2, 0.85);
  cairo_pattern_add_color_stop_rgba(glow, 0.55, 1, 0.45, 0.1, 0.45);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.35, 0.05, 0);
  cairo_set_source(cr, glow);
  path::circle(cr, 0, 0, 124);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
}

// A grey puff of smoke, drawn light so that two of them overlap softly.
void smoke(const Canvas& canvas) {
  const Colour grey = Colour::hex(0x5C5A58);
  canvas.fill([](cairo_t* c) { path::blob(c, 0, 0, 24, 7, 0.18, 0.3); }, grey.withAlpha(0.55));
  canvas.fill([](cairo_t* c) { path::circle(c, -7, -7, 9); }, Colour::hex(0x8A8784).withAlpha(0.5));
}

// A ring of stones round charred logs: the campfire itself, under its flames.
void campfireLogs(const Canvas& canvas) {
  canvas.fill([](cairo_t* c) { path::ellipse(c, 0, 4, 46, 12); }, Colour::hex(0x3A2A1E).withAlpha(0.8));
  for (int i = 0; i < 7; ++i) {
    const double x = -42 + i * 14;
    canvas.part([&](cairo_t* c) { path::ellipse(c, x, 6 + (i % 2) * 3, 10, 7.5); }, kStone, 2, 3.5);
  }
  canvas.part([](cairo_t* c) { path::limb(c, {-34, 2}, {30, -12}, 7, 6); }, kWood, 3, 3.5);
  canvas.part([](cairo_t* c) { path::limb(c, {32, 2}, {-28, -13}, 7, 6); }, kDarkWood, 3, 3.5);
}

// A zombie's head, the HUD's herd icon: green, hollow eyes, a stitched grin.
void herdIcon(const Canvas& canvas) {
  canvas.part([](cairo_t* c) { path::blob(c, 0, 0, 30, 9, 0.06, 0.2); }, kZombieSkin, 5, 5);
  for (double x : {-11.0, 11.0}) {
    canvas.flat([x](cairo_t* c) { path::circle(c, x, -4, 8); }, kCream.base, 3);
    canvas.flat([x](cairo_t* c) { path::circle(c, x + 2, -3, 3); }, kOutline, 0);
  }
  canvas.stroke([](cairo_t* c) { path::polyline(c, {{-14, 14}, {14, 14}}); }, kOutline, 3.5);
  for (double x : {-8.0, 0.0, 8.0})
    canvas.stroke([x](cairo_t* c) { path::polyline(c, {{x, 10}, {x, 18}}); }, kOutline, 2.5);
  canvas.tube([](cairo_t* c) { path::smooth(c, {{-6, -30}, {-2, -38}, {6, -34}}); }, kZombieSkin.shade, 4, 3);
}

// The level's badge in the HUD: a navy shield with a gold rim, unlike any coin.
void levelBadge(const Canvas& canvas) {
  const auto shield = [](cairo_t* c) {
    cairo_move_to(c, -36, -38);
    cairo_line_to(c, 36, -38);
    cairo_line_to(c, 36, 6);
    cairo_curve_to(c, 36, 26, 14, 38, 0, 44);
    cairo_curve_to(c, -14, 38, -36, 26, -36, 6);
    cairo_close_path(c);
  };
  canvas.stroke(shield, kOutline, 12);
  canvas.stroke(shield, kGold.base, 6);
  canvas.part(shield, kBadgeNavy, 5, 0);
}

// One of the steering hint's arrows: a fat gold arrow pointing up (flipped for down).
void steerArrow(const Canvas& canvas) {
  canvas.part([](cairo_t* c) { path::polygon(c, {{0, -52}, {44, 0}, {18, 0}, {18, 50}, {-18, 50}, {-18, 0}, {-44, 0}}); },
              kGold, 6, 5);
}

// A dark rounded plate that lays a banner's words over any backdrop.
void bannerPlate(const Canvas& canvas) {
  canvas.flat([](cairo_t* c) { path::roundedRect(c, -250, -58, 500, 116, 40); }, kOutline.withAlpha(0.8), 0);
  canvas.stroke([](cairo_t* c) { path::roundedRect(c, -242, -50, 484, 100, 34); }, kGold.base.withAlpha(0.9), 5);
}

// The ring round the chosen skin: a thick gold circle with a green tick badge at its foot.
void chosenRing(const Canvas& canvas) {
  canvas.stroke([](cairo_t* c) { path::circle(c, 0, -8, 70); }, kOutline, 16);
  canvas.stroke([](cairo_t* c) { path::circle(c, 0, -8, 70); }, kGold.base, 9);
  canvas.part([](cairo_t* c) { path::circle(c, 48, 44, 22); }, kLeaf, 4, 4);
  canvas.tube([](cairo_t* c) { path::polyline(c, {{37, 44}, {46, 54}, {60, 34}}); }, kCream.base, 6, 3);
}

}  // namespace

void addFeedbackArt(ArtSet& art) {
  art.addCentred("Sprites/Effects/KillFlash", 128, 128, killFlash);
  art.addCentred("Sprites/Effects/Spark", 40, 40, spark);
  art.addCentred("Sprites/Effects/LossMark", 128, 128, lossMark);
  art.addCentred("Sprites/Effects/FireGlow", 256, 128, fireGlow);
  art.addCentred("Sprites/Effects/Smoke", 64, 64, smoke);
  art.addCentred("Sprites/Props/CampfireLogs", 112, 48, campfireLogs);
  art.addCentred("Sprites/UI/HerdIcon", 80, 96, herdIcon);
  art.addCentred("Sprites/UI/LevelBadge", 96, 104, levelBadge);
  art.addCentred("Sprites/UI/SteerArrow", 104, 112, steerArrow);
  art.addCentred("Sprites/UI/BannerPlate", 512, 128, bannerPlate);
  art.addCentred("Sprites/UI/ChosenRing", 176, 176, chosenRing);
}

}  // namespace artgen
