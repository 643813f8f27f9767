/*
 * Draws a hand-held weapon at any angle from one set of measurements. drawWeapon turns the angle
 * into a direction d and a perpendicular n, and the painters place each point as the hand plus so
 * much along d and so much across n. Parts drawn later cover earlier ones, so the order of calls
 * decides which joints are hidden. Only the guns have a second pose, in which they are held as
 * clubs.
 */
#include "tools/artgen/Weapons.h"

#include <cmath>
#include <vector>

#include "tools/artgen/Palette.h"

namespace artgen {
namespace {

using palette::kDarkWood;
using palette::kGold;
using palette::kSteel;
using palette::kWood;

void drawSword(const Canvas& canvas, Point hand, Point d, Point n) {
  // A cutlass: the blade widens a little and curves towards its back edge.
  std::vector<Point> blade;
  const int steps = 10;
  // Goes out along the +n edge and the next loop comes back along the other, so the 22 points form
  // one closed outline.
  for (int i = 0; i <= steps; ++i) {
    const double t = i / double(steps);
    const double along = 8 + 40 * t;
    // Half the width grows from 3.2 towards 5, then tapers to 0.3 at the tip. At t = 0.8 it is 5 *
    // 0.2 / 0.25 + 0.3 = 4.3.
    const double half = (t < 0.75 ? 3.2 + 1.8 * t / 0.75 : 5.0 * (1 - t) / 0.25 + 0.3);
    const double bend = -5 * t * t;
    blade.push_back(hand + d * along + n * (bend + half));
  }
  for (int i = steps; i >= 0; --i) {
    const double t = i / double(steps);
    const double along = 8 + 40 * t;
    // The back edge has no taper: it steps from 4.88 at t = 0.7 to 0.3 at t = 0.8, which gives the
    // blade its clipped point.
    const double half = (t < 0.75 ? 3.2 + 1.8 * t / 0.75 : 0.3);
    const double bend = -5 * t * t;
    blade.push_back(hand + d * along + n * (bend - half));
  }
  canvas.part([&](cairo_t* c) { path::polygon(c, blade); }, kSteel, 2.5, 3.5);
  canvas.part([&](cairo_t* c) { path::limb(c, hand - d * 8, hand + d * 3, 3.2, 3.2); }, kDarkWood, 1.5, 3);
  // Drawn after blade and grip, the guard at 6 covers the gap between the grip's end at 3 and the
  // blade's root at 8.
  canvas.part([&](cairo_t* c) { path::limb(c, hand + d * 6 + n * 8, hand + d * 6 - n * 8, 2.8, 2.8); }, kGold,
              1.5, 3);
  canvas.part([&](cairo_t* c) { path::circle(c, hand.x - d.x * 9, hand.y - d.y * 9, 3.2); }, kGold, 1, 3);
}

void drawCandyCane(const Canvas& canvas, Point hand, Point d, Point n) {
  const Point end = hand + d * 44;
  const Point hookCentre = end - n * 8;
  auto cane = [&](cairo_t* c) {
    cairo_move_to(c, hand.x - d.x * 9, hand.y - d.y * 9);
    cairo_line_to(c, end.x, end.y);
    // The hook's centre lies 8 to the side of the shaft's end, so an arc of radius 8 starting at
    // this angle begins exactly there. With n as (d.y, -d.x), growing angles set off along d, so
    // shaft and hook join without a kink.
    const double a0 = std::atan2(end.y - hookCentre.y, end.x - hookCentre.x);
    cairo_arc(c, hookCentre.x, hookCentre.y, 8, a0, a0 + M_PI);
  };
  canvas.tube(cane, palette::kWhite, 7, 3.5);
  cairo_t* cr = canvas.cr();
  Canvas::Saved saved(canvas);
  const double dash[] = {5, 5};
  // Red dashes of 5 with gaps of 5 follow the same path at the same width as the white cane,
  // leaving stripes. The dash is context state, hence the Saved scope around it.
  cairo_set_dash(cr, dash, 2, 0);
  canvas.stroke(cane, Colour::hex(0xD62828), 7);
}

void drawPistol(const Canvas& canvas, Point hand, Point d, Point n, bool club) {
  if (club) {
    // Held by the barrel: the steel passes through the hand and the wooden grip becomes the head,
    // bent towards n at the far end.
    canvas.part([&](cairo_t* c) { path::limb(c, hand - d * 6, hand + d * 14, 3, 3); }, kSteel, 1.5, 3);
    canvas.part([&](cairo_t* c) { path::limb(c, hand + d * 12, hand + d * 22, 4.5, 5); }, kWood, 2, 3.5);
    canvas.part([&](cairo_t* c) { path::limb(c, hand + d * 21, hand + d * 25 + n * 10, 5, 6); }, kWood, 2, 3.5);
    return;
  }
  canvas.part([&](cairo_t* c) { path::limb(c, hand - n * 2, hand - d * 5 + n * 9, 4.5, 5.5); }, kWood, 2, 3.5);
  canvas.part([&](cairo_t* c) { path::limb(c, hand - d * 4 - n * 3, hand + d * 24 - n * 3, 3, 2.6); }, kSteel,
              1.5, 3);
  // Drawn last to cover the rear of the barrel, which stays visible from about 10 to its muzzle at
  // 24.
  canvas.part([&](cairo_t* c) { path::limb(c, hand - d * 6 - n * 2, hand + d * 10 - n * 2, 4.5, 4); }, kWood, 2,
              3.5);
}

void drawMusket(const Canvas& canvas, Point hand, Point d, bool club) {
  if (club) {
    // Barrel and stock overlap between 28 and 32 so that no gap opens where they meet.
    canvas.part([&](cairo_t* c) { path::limb(c, hand - d * 12, hand + d * 32, 2.8, 2.8); }, kSteel, 1.5, 3);
    canvas.part([&](cairo_t* c) { path::limb(c, hand + d * 28, hand + d * 58, 3.8, 7.5); }, kWood, 2.5, 3.5);
    return;
  }
  // A long wooden stock with the barrel along its top, poking out at the muzzle.
  const Point n{d.y, -d.x};
  canvas.part([&](cairo_t* c) { path::limb(c, hand + d * 10 - n * 2.5, hand + d * 66 - n * 2.5, 2.8, 2.8); }, kSteel,
              1.5, 3);
  // Covers part of the barrel, leaving a strip along its side and the last 22 pixels, from 44 to
  // 66, in view.
  canvas.part([&](cairo_t* c) { path::limb(c, hand - d * 24 + n * 1.5, hand + d * 44, 7.5, 3.4); }, kWood, 2.5, 3.5);
}

}  // namespace

void drawWeapon(const Canvas& canvas, Weapon weapon, bool club, Point hand, double angle) {
  const Point d = limbDir(angle);
  const Point n = {d.y, -d.x};  // to the right of the blade's direction: below a forward blade
  // The sword and the candy cane ignore club, and None leaves the hand empty.
  switch (weapon) {
    case Weapon::Sword: drawSword(canvas, hand, d, n); break;
    case Weapon::CandyCane: drawCandyCane(canvas, hand, d, n); break;
    case Weapon::Pistol: drawPistol(canvas, hand, d, n, club); break;
    case Weapon::Musket: drawMusket(canvas, hand, d, club); break;
    case Weapon::None: break;
  }
}

}  // namespace artgen
