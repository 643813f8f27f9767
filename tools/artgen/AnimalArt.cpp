/*
 * Draws the chicken, the pig and the campfire and registers them as cropped sprites and animation
 * clips. For each animal and kind of movement, a frame number is turned into a pose, and a closure
 * holding that pose is stored to draw the picture later. Both animals share the same poses and
 * differ only in how strongly they follow them. The campfire skips the poses and computes its
 * flames straight from the frame number. Still shapes reuse the same drawing code with a neutral
 * pose, or with logs and stones added.
 */
#include "tools/artgen/AnimalArt.h"

#include <cmath>

#include "tools/artgen/AnimationNames.h"
#include "tools/artgen/CharacterClips.h"
#include "tools/artgen/Palette.h"

namespace artgen {
namespace {

using namespace palette;

// One full turn; dividing it by the frame count makes a cycle's last frame lead back into its
// first.
constexpr double kTau = 2 * M_PI;
constexpr Paint kFeather = Paint::hex(0xFAF7F0, 0xD3CCBD);
constexpr Paint kComb = Paint::hex(0xE0342B, 0xA82219);
constexpr Paint kBeak = Paint::hex(0xF5B82E, 0xD08A16);
constexpr Paint kPig = Paint::hex(0xF4A7B9, 0xD47D93);
constexpr Paint kSnout = Paint::hex(0xF08CA3, 0xC96780);

// Feet below the object's origin: animals are centred on their bodies.
constexpr double kChickenFeet = 0.225 * kPixelsPerUnit;
constexpr double kPigFeet = 0.28 * kPixelsPerUnit;

// One frame of an animal: lift, body roll, head drop, leg swing, and whether it lies dead.
struct AnimalPose {
  // All zeros is the neutral standing pose. Legs swings between -1 and 1, wings goes from folded
  // at 0 to raised at 1, and roll and head are angles in radians.
  double lift = 0, roll = 0, head = 0, legs = 0, wings = 0;
  bool dead = false;
};

// The frame must lie within the counts that addAnimals uses: 6 for walking, 5 for dying and 4 for
// idling.
AnimalPose animalPose(Kind kind, int frame) {
  AnimalPose p;
  switch (kind) {
    case Kind::Walk: {
      const double a = kTau * frame / 6;
      p.legs = std::sin(a);
      // The body is highest as the legs pass each other and sinks as they spread: frame 0 has legs
      // 0 and lift 2, frame 1 has legs 0.87 and lift 1.
      p.lift = 2 * std::abs(std::cos(a));
      p.head = 0.15 * std::sin(2 * a);
      break;
    }
    case Kind::Die: {
      // One entry per dying frame, ending near half a turn, which puts the animal on its back. A
      // sixth frame would need a new value in both tables.
      static constexpr double kRoll[] = {-0.2, 0.5, 1.4, 2.6, 3.14};
      static constexpr double kLift[] = {10, 6, 2, 0, 0};
      p.roll = kRoll[frame];
      p.lift = kLift[frame];
      p.wings = frame < 2 ? 1 : 0.3;
      p.dead = frame >= 2;
      break;
    }
    default:
      // Over four frames the lift runs 0, 1.5, 0, -1.5, a slow breath.
      p.lift = 1.5 * std::sin(kTau * frame / 4);
      p.head = frame == 2 ? 0.7 : 0.05 * frame;  // a peck or a sniff on the third frame
      break;
  }
  return p;
}

void legStick(const Canvas& canvas, Point hip, double swing, double length) {
  // The toes are attached to the computed foot, so they travel with the swing. The longer one
  // points left, the way the animals face.
  const Point foot = hip + limbDir(swing * 0.5) * length;
  canvas.tube([&](cairo_t* c) {
    path::polyline(c, {hip, foot});
    path::polyline(c, {foot + Point{-7, 0}, foot, foot + Point{4, -1}});
  }, kBeak.base, 3, 2);
}

void drawChicken(const Canvas& canvas, const AnimalPose& p) {
  cairo_t* cr = canvas.cr();
  Canvas::Saved saved(canvas);
  // Moves the zero point from the body centre to the feet; y grows downwards, so lift is
  // subtracted and heights below are negative.
  cairo_translate(cr, 0, kChickenFeet - p.lift);
  cairo_scale(cr, 0.85, 0.85);
  if (p.roll != 0) {
    // Rolls over backwards, coming to rest on its back.
    cairo_translate(cr, 0, -22 * std::sin(p.roll / 2));
    // Turns about a point that rises with the roll, up to 22 above the feet. At half a turn the
    // body centre goes from 28 to 16 above the ground, so the body, 16 from centre to edge, lies
    // on it.
    cairo_rotate(cr, p.roll);
    cairo_translate(cr, 0, 22 * std::sin(p.roll / 2));
  }
  // Drawn before the body, which then hides the hips; opposite signs make the legs alternate.
  legStick(canvas, {6, -16}, -p.legs, 16);
  legStick(canvas, {-2, -16}, p.legs, 16);
  canvas.part([&](cairo_t* c) { path::smooth(c, {{18, -26}, {34, -48}, {30, -24}, {22, -14}}); }, kFeather, 3);
  canvas.part([&](cairo_t* c) { path::ellipse(c, 4, -28, 22, 16); }, kFeather, 5);
  // Raising the wings lifts only the upper edge, by 8 and 10 at full strength, while the lower
  // edge stays on the body.
  canvas.part([&](cairo_t* c) {
    path::smooth(c, {{-4, -32 - 8 * p.wings}, {14, -34 - 10 * p.wings}, {18, -24}, {4, -19}});
  }, kFeather.darker(0.05), 3, 3.5);
  Canvas::Saved head(canvas);
  cairo_translate(cr, -14, -38);
  // The origin is at the neck here and moves up to the head only afterwards, so the head swings
  // about the neck. The negative angle lowers the beak.
  cairo_rotate(cr, -p.head);
  cairo_translate(cr, 0, -8);
  canvas.part([&](cairo_t* c) { path::blob(c, 2, -11, 6, 3, 0.35, -M_PI / 2); }, kComb, 2, 3);
  canvas.part([&](cairo_t* c) { path::ellipse(c, -3, 6, 3.5, 5); }, kComb, 1, 3);
  canvas.part([&](cairo_t* c) { path::circle(c, 0, 0, 11); }, kFeather, 3);
  canvas.part([&](cairo_t* c) { path::polygon(c, {{-9, -4}, {-20, 1}, {-9, 4}}); }, kBeak, 1.5, 3);
  if (p.dead) {
    canvas.stroke([&](cairo_t* c) {
      path::polyline(c, {{-6, -6}, {0, 0}});
      path::polyline(c, {{-6, 0}, {0, -6}});
    }, kOutline, 2.5);
  } else {
    canvas.fill([&](cairo_t* c) { path::circle(c, -3, -3, 2.6); }, kOutline);
  }
}

// Follows the chicken's poses more heavily: 0.6 of the lift, 0.95 of the roll and 0.4 of the head
// drop, so a 0.7 peck becomes a 0.28 sniff.
void drawPig(const Canvas& canvas, const AnimalPose& p) {
  cairo_t* cr = canvas.cr();
  Canvas::Saved saved(canvas);
  cairo_translate(cr, 0, kPigFeet - p.lift * 0.6);
  if (p.roll != 0) {
    cairo_translate(cr, 0, -26 * std::sin(p.roll / 2));
    cairo_rotate(cr, p.roll * 0.95);
    cairo_translate(cr, 0, 26 * std::sin(p.roll / 2));
  }
  auto leg = [&](double x, double swing, const Paint& paint) {
    const Point hip{x, -18};
    const Point foot = hip + limbDir(swing * 0.45) * 15;
    canvas.part([&](cairo_t* c) { path::limb(c, hip, foot, 6, 5.5); }, paint, 2, 3.5);
    canvas.part([&](cairo_t* c) { path::ellipse(c, foot.x, foot.y + 1, 6, 3); }, Paint::hex(0x8C5A62), 1, 3);
  };
  // The far legs are darker and go behind the body, the near ones in front of it further down. The
  // signs pair each front leg with the opposite hind leg.
  leg(18, -p.legs, kPig.darker(0.15));
  leg(-16, p.legs, kPig.darker(0.15));
  canvas.stroke([&](cairo_t* c) {
    cairo_move_to(c, 32, -34);
    cairo_curve_to(c, 44, -40, 44, -28, 38, -30);
    cairo_curve_to(c, 34, -32, 40, -44, 46, -40);
  }, kOutline, 6);
  // Repeats the curve above with a thinner line, leaving a dark rim on both sides; the two curves
  // have to stay identical.
  canvas.stroke([&](cairo_t* c) {
    cairo_move_to(c, 32, -34);
    cairo_curve_to(c, 44, -40, 44, -28, 38, -30);
    cairo_curve_to(c, 34, -32, 40, -44, 46, -40);
  }, kPig.base, 2.5);
  canvas.part([&](cairo_t* c) { path::ellipse(c, 2, -32, 34, 21); }, kPig, 6);
  leg(10, p.legs, kPig);
  leg(-22, -p.legs, kPig);
  Canvas::Saved head(canvas);
  cairo_translate(cr, -28, -38);
  cairo_rotate(cr, -p.head * 0.4);
  canvas.part([&](cairo_t* c) { path::polygon(c, {{2, -12}, {12, -24}, {12, -8}}); }, kPig.darker(0.1), 2, 3);
  canvas.part([&](cairo_t* c) { path::circle(c, 0, 0, 16); }, kPig, 4);
  canvas.part([&](cairo_t* c) { path::ellipse(c, -16, 4, 7, 8.5); }, kSnout, 2, 3.5);
  canvas.fill([&](cairo_t* c) {
    path::ellipse(c, -18, 1, 1.6, 2.5);
    path::ellipse(c, -18, 7, 1.6, 2.5);
  }, kOutline);
  if (p.dead) {
    canvas.stroke([&](cairo_t* c) {
      path::polyline(c, {{-9, -9}, {-3, -3}});
      path::polyline(c, {{-9, -3}, {-3, -9}});
    }, kOutline, 2.5);
  } else {
    canvas.fill([&](cairo_t* c) { path::circle(c, -6, -5, 2.8); }, kOutline);
  }
}

// The campfire's flames, frame by frame; with the stones and logs for the still prop. The
// animation holds the flames alone, so that the same frames can burn on anything set alight.
void drawCampfire(const Canvas& canvas, int frame, bool withLogs) {
  const double a = kTau * frame / 4;
  cairo_t* cr = canvas.cr();
  Canvas::Saved saved(canvas);
  cairo_translate(cr, 0, 0.25 * kPixelsPerUnit);
  if (withLogs) {
    for (int i = 0; i < 6; ++i) {
      // Spreads six stones evenly from -36 to 36, every second one 2 lower.
      const double x = -36 + i * 14.4;
      canvas.part([&](cairo_t* c) { path::ellipse(c, x, -4 + (i % 2) * 2, 9, 6.5); }, kStone, 2, 3.5);
    }
    canvas.part([&](cairo_t* c) { path::limb(c, {-30, -4}, {26, -16}, 6, 5); }, kWood, 3, 3.5);
    canvas.part([&](cairo_t* c) { path::limb(c, {28, -4}, {-24, -17}, 6, 5); }, kDarkWood, 3, 3.5);
  }
  // The foot of the flame stays at the same height and does not sway, while the tip sways twice as
  // far as the points beside it.
  auto flame = [&](double scale, double sway) {
    return std::vector<Point>{{-22 * scale, -14},
                              {-14 * scale + sway, -42 * scale},
                              {-4 * scale + sway * 2, -70 * scale},
                              {6 * scale + sway, -44 * scale},
                              {14 * scale - sway, -58 * scale},
                              {22 * scale, -14}};
  };
  // The outer flame follows the sine and the inner one the cosine, a quarter cycle apart, so they
  // do not swell together.
  canvas.part([&](cairo_t* c) { path::smooth(c, flame(1.0 + 0.06 * std::sin(a), 4 * std::sin(a))); }, kFlameOuter, 5);
  canvas.part([&](cairo_t* c) { path::smooth(c, flame(0.62 + 0.05 * std::cos(a), 3 * std::cos(a))); }, kFlameInner,
              4, 3);
  for (int i = 0; i < 2; ++i) {
    // Each spark climbs 12 per frame and starts again after four. The second is two frames ahead:
    // they stand at -60 and -84 on frame 0, and have changed places on frame 2.
    const double y = -60 - 12 * std::fmod(frame + i * 2, 4.0);
    canvas.fill([&](cairo_t* c) { path::circle(c, (i ? 12 : -14) + 3 * std::sin(a + i), y, 2.5); }, kFlameInner.base);
  }
}

void addAnimal(ArtSet& art, const std::string& animal, const std::string& upper, Kind kind, int frames,
               void (*draw)(const Canvas&, const AnimalPose&)) {
  const std::string name = animal + kindWord(kind);
  const std::string prefix = "Sprites/Anim/" + name;
  for (int frame = 0; frame < frames; ++frame) {
    const AnimalPose pose = animalPose(kind, frame);
    // The pose is captured by value because the stored closure outlives this loop.
    art.addCropped(prefix + "_" + std::to_string(frame), [draw, pose](const Canvas& c) { draw(c, pose); });
  }
  AnimationClip clip = characterClip(name, upper + "_" + kindUpper(kind), prefix, kind, frames, -1);
  // Assigning one value per frame keeps durations as long as the frame list; four idle frames then
  // last 0.6 s.
  if (kind == Kind::Idle) clip.durations.assign(frames, 0.15);
  art.clips.push_back(std::move(clip));
}

}  // namespace

void addAnimals(ArtSet& art) {
  for (Kind kind : {Kind::Idle, Kind::Walk, Kind::Die}) {
    // These counts must agree with the cycle lengths and tables in animalPose.
    const int frames = kind == Kind::Walk ? 6 : kind == Kind::Die ? 5 : 4;
    addAnimal(art, "Chicken", "CHICKEN", kind, frames, drawChicken);
    addAnimal(art, "Pig", "PIG", kind, frames, drawPig);
  }
  AnimationClip campfire;
  campfire.resourceName = "Campfire";
  campfire.id = "CAMPFIRE";
  for (int frame = 0; frame < 4; ++frame) {
    const std::string path = "Sprites/Anim/Campfire_" + std::to_string(frame);
    art.addCropped(path, [frame](const Canvas& c) { drawCampfire(c, frame, false); });
    campfire.frames.push_back(path);
    campfire.durations.push_back(0.1);
  }
  art.clips.push_back(std::move(campfire));

  art.addCropped("Sprites/Shapes/Chicken", [](const Canvas& c) { drawChicken(c, {}); });
  art.addCropped("Sprites/Shapes/Pig", [](const Canvas& c) { drawPig(c, {}); });
  art.addCropped("Sprites/Shapes/Fire", [](const Canvas& c) { drawCampfire(c, 0, true); });
}

}  // namespace artgen
