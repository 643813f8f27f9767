/*
 * Paints a jointed humanoid by working out each joint from the pose angles and stacking the body
 * parts from back to front. draw() finds the hip height from the legs, then moves the origin to
 * the hip for the leaning upper body, while the legs stay in ground coordinates; y grows
 * downwards, so heights are negative. The cairo transform and clip are shared by all the helpers,
 * so every change to them is scoped. Tears and moss are placed by hashing the style's seed, which
 * keeps them in the same spots from pose to pose.
 */
#include "tools/artgen/Figure.h"

#include <algorithm>
#include <cmath>

#include "tools/artgen/Palette.h"
#include "tools/artgen/Weapons.h"

namespace artgen {
namespace {

constexpr double kFootHeight = 6.5;  // ankle above the sole
// Measured from the hip, so the garment hangs 6 below it and covers the tops of the legs.
constexpr double kTorsoBottom = 6;
constexpr Colour kClaw = Colour::hex(0xF0E6C8);

// A deterministic value in [0, 1) from a seed and an index.
double hash01(std::uint32_t seed, int i) {
  // Unsigned arithmetic wraps by definition, so the result repeats everywhere. The low 24 bits are
  // divided by 2^24, which keeps it below 1.
  std::uint32_t h = seed * 2654435761u + static_cast<std::uint32_t>(i) * 40503u + 0x9E3779B9u;
  h ^= h >> 15;
  h *= 2246822519u;
  h ^= h >> 13;
  return (h & 0xFFFFFF) / static_cast<double>(0x1000000);
}

// The body outline of the upper body; a torn garment ends in a ragged hem.
void torsoPath(cairo_t* cr, double w, double top, double bottom, bool torn, std::uint32_t seed) {
  const double l = -w / 2, r = w / 2;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, r - 1, bottom);
  cairo_line_to(cr, r, top + 12);
  cairo_curve_to(cr, r, top + 3, r - 6, top, r - 14, top);
  cairo_line_to(cr, l + 12, top);
  cairo_curve_to(cr, l + 4, top, l, top + 4, l, top + 14);
  cairo_line_to(cr, l + 1, bottom);
  // The hem runs from left to right back to the start point. Odd teeth drop by 4 to 9 and even
  // ones stay flat; at width 46 each step is 44 / 6, about 7.3.
  if (torn) {
    const int teeth = 6;
    for (int i = 1; i <= teeth; ++i) {
      const double x = l + 1 + (w - 2) * i / teeth;
      const double drop = (i % 2 == 1) ? 4 + 5 * hash01(seed, i) : 0;
      cairo_line_to(cr, x - (w / teeth) * 0.5, bottom + drop);
      cairo_line_to(cr, x, bottom);
    }
  }
  cairo_close_path(cr);
}

}  // namespace

// Canvas, style and pose are kept as references and must outlive the figure; only the proportions
// are copied.
Figure::Figure(const Canvas& canvas, const FigureStyle& style, const Pose& pose)
    : canvas_(canvas), cr_(canvas.cr()), style_(style), pose_(pose), p_(proportionsOf(style.build)) {}

// The values follow the field order of Proportions. Normal leaves the switch for the final return,
// which also gives any other value a result.
Figure::Proportions Figure::proportionsOf(Build build) {
  switch (build) {
    case Build::Big: return {17, 16, 9, 16, 8.5, 40, 58, 22.5};
    case Build::Small: return {15, 14, 7, 13, 6, 28, 40, 20};
    case Build::Normal: break;
  }
  return {17, 16, 7.5, 15, 6.5, 38, 46, 22.5};
}

void Figure::draw() const {
  Canvas::Saved saved(canvas_);
  if (pose_.fall != 0) {
    // Falls backwards about the feet and comes to rest on its back, centred where it stood.
    const double s = std::sin(pose_.fall);
    // Lying flat (fall of pi / 2), a Normal figure moves 48 forward and max(23, 22.5) + 1 = 24 up,
    // so its back rests on the ground instead of sinking through it.
    cairo_translate(cr_, -s * 48, -s * (std::max(p_.torsoW / 2, p_.headR) + 1));
    cairo_rotate(cr_, pose_.fall);
  }
  // Height a leg spans from hip to ankle. It must bend the knee the same way as drawLeg, or the
  // feet leave the ground.
  auto reach = [&](double hip, double knee) {
    return p_.thigh * std::cos(hip) + p_.shin * std::cos(hip - knee);
  };
  // The leg that reaches further down carries the body and the other foot lifts. Straight Normal
  // legs give -(17 + 16 + 6.5) = -39.5.
  const double hipY = -(std::max(reach(pose_.nearHip, pose_.nearKnee), reach(pose_.farHip, pose_.farKnee)) +
                        kFootHeight);
  // Relative to the hip, so the bob stretches the torso and carries the head and shoulders while
  // hips and hem stay put.
  const double top = -(p_.torsoH + pose_.bob);
  const double waterLine = hipY - p_.torsoH * 0.45;
  // Cuts away everything below the water line. The rectangle starts at -400 and is 400 + waterLine
  // high, so its lower edge lies exactly on the line.
  if (pose_.swimming) {
    cairo_save(cr_);
    cairo_rectangle(cr_, -400, -400, 800, 400 + waterLine);
    cairo_clip(cr_);
  }
  // Changes the transform without restoring it, so each use sits inside its own Saved scope.
  auto upper = [&] {
    cairo_translate(cr_, 0, hipY);
    cairo_rotate(cr_, -pose_.lean);
  };
  {
    Canvas::Saved s(canvas_);
    upper();
    drawArm(false, {5, top + 8});
  }
  // The legs are drawn outside the leaning frame, after the far arm and before the coat tails and
  // torso that overlap them.
  drawLeg(false, {4, hipY});
  drawLeg(true, {-3, hipY});
  {
    Canvas::Saved s(canvas_);
    upper();
    drawCoatTails();
    drawTorso();
    {
      Canvas::Saved h(canvas_);
      // The head tilts about the neck, not its own centre. It is then raised by headR - 3, so its
      // lower edge overlaps the neck point by 3.
      cairo_translate(cr_, -3, top + 2);
      cairo_rotate(cr_, -pose_.headTilt);
      cairo_translate(cr_, 0, -p_.headR + 3);
      drawHead();
    }
    drawCostumeExtras(top);
    drawArm(true, {-5, top + 8});
  }
  if (pose_.swimming) {
    // The clip must go before the water is drawn, since the ring reaches below the water line.
    cairo_restore(cr_);
    drawWater(waterLine);
  }
}

// Works down from the hip, adding one segment at a time. The knee bend is subtracted from the hip
// angle, while drawArm adds the elbow bend, so the two joints fold in opposite directions.
void Figure::drawLeg(bool near, Point hip) const {
  // The far limb is darkened so that it stands apart from the near one.
  const double shade = near ? 0 : 0.15;
  const Point knee = hip + limbDir(near ? pose_.nearHip : pose_.farHip) * p_.thigh;
  const double shinAngle = near ? pose_.nearHip - pose_.nearKnee : pose_.farHip - pose_.farKnee;
  const Point ankle = knee + limbDir(shinAngle) * p_.shin;
  const Paint trousers = style_.trousers.darker(shade);
  const Paint skin = style_.skin.darker(shade);
  const bool bareShin = style_.undead || style_.shortTrousers;
  auto thigh = [&](cairo_t* c) { path::limb(c, hip, knee, p_.legR, p_.legR * 0.95); };
  auto shin = [&](cairo_t* c) { path::limb(c, knee, ankle, p_.legR * 0.9, p_.legR * 0.8); };
  if (bareShin) {
    canvas_.part(shin, skin, 3);
    // Trouser leg ending in a ragged cuff below the knee.
    const Point dir = limbDir(shinAngle);
    // A quarter turn of dir, used to step across the leg when building the cuff.
    const Point side = {dir.y, -dir.x};
    // The cuff ends 45% down the shin, 7.2 below the knee for a Normal build, before its rags.
    const Point end = knee + dir * (p_.shin * 0.45);
    const double r = p_.legR * 1.05;
    canvas_.part(
        [&](cairo_t* c) {
          path::polygon(c, {knee + side * r, end + side * r, end + dir * 4 + side * (r * 0.4), end,
                            end + dir * 5 - side * (r * 0.5), end - side * r, knee - side * r});
        },
        trousers, 3);
  } else {
    canvas_.part(shin, trousers, 3);
  }
  // Drawn after the shin so that it covers the joint at the knee.
  canvas_.part(thigh, trousers, 4);
  drawFoot(ankle, near);
}

// The shoe's lowest point is 1 + 5.5 = 6.5 below the ankle, the same as kFootHeight, which puts
// the sole at y = 0. Change them together. The ellipse is shifted towards -x so the toes point
// forwards.
void Figure::drawFoot(Point ankle, bool near) const {
  const double shade = near ? 0 : 0.15;
  if (style_.barefoot) {
    canvas_.part([&](cairo_t* c) { path::ellipse(c, ankle.x - 5, ankle.y + 1.5, 8.5, 4.5); },
                 style_.skin.darker(shade), 2);
    return;
  }
  canvas_.part([&](cairo_t* c) { path::ellipse(c, ankle.x - 5, ankle.y + 1, 10.5, 5.5); },
               style_.shoes.darker(shade), 2.5);
}

void Figure::drawArm(bool near, Point shoulder) const {
  const double shade = near ? 0 : 0.18;
  const double upperAngle = near ? pose_.nearShoulder : pose_.farShoulder;
  const double foreAngle = upperAngle + (near ? pose_.nearElbow : pose_.farElbow);
  const Point elbow = shoulder + limbDir(upperAngle) * p_.armSeg;
  const Point foreDir = limbDir(foreAngle);
  const Point hand = elbow + foreDir * p_.armSeg;
  const Paint skin = style_.skin.darker(shade);
  // A coat hides the shirt, so it also decides the sleeve colour.
  const Paint sleeve = (style_.coat ? *style_.coat : style_.shirt).darker(shade);
  const bool bareUpper = style_.bareArms;
  // The undead lose only the lower sleeve, unless the style bares the whole arm.
  const bool bareFore = style_.bareArms || style_.undead;
  // A musket is held in both hands, so it lies behind the near arm but over the far one.
  if (near && style_.weapon != Weapon::None) drawWeapon(canvas_, style_.weapon, style_.club, hand, pose_.weapon);
  // The forearm comes before the upper arm, which then covers the elbow joint.
  canvas_.part([&](cairo_t* c) { path::limb(c, elbow, hand, p_.armR * 0.9, p_.armR * 0.8); },
               bareFore ? skin : sleeve, 3);
  if (bareFore && style_.bandages) {
    canvas_.stroke([&](cairo_t* c) { path::polyline(c, {elbow + foreDir * 5 + Point{-4, -3}, elbow + foreDir * 7 + Point{4, 3}}); },
                   style_.skin.shade, 2);
  }
  if (!bareFore && style_.fur) {
    // The cuff is 1.5 wider than the arm radius and stops just short of the hand's centre, so the
    // hand drawn later covers its end.
    canvas_.part([&](cairo_t* c) { path::limb(c, hand - foreDir * 5, hand - foreDir * 1, p_.armR + 1.5, p_.armR + 1.5); },
                 palette::kCream, 2, 3);
  }
  canvas_.part([&](cairo_t* c) { path::limb(c, shoulder, elbow, p_.armR * 1.1, p_.armR * 0.95); },
               bareUpper ? skin : sleeve, 3);
  if (bareUpper && style_.tattoos && near) {
    const Point mid = shoulder + limbDir(upperAngle) * (p_.armSeg * 0.5);
    canvas_.stroke([&](cairo_t* c) {
      path::polyline(c, {mid + Point{0, -4}, mid + Point{0, 4}});
      cairo_move_to(c, mid.x - 3, mid.y - 1.5);
      cairo_line_to(c, mid.x + 3, mid.y - 1.5);
      // Without a new sub-path the arc would be joined to the crossbar by a line. Running from pi
      // down to 0 passes pi / 2, which points down here, so it draws the lower half.
      cairo_new_sub_path(c);
      cairo_arc_negative(c, mid.x, mid.y + 1, 3.5, M_PI, 0);
    }, palette::kNavy.base, 1.8);
  }
  // Claws appear only on the near hand of an undead figure without a weapon; every other hand is
  // plain.
  if (!(near && style_.weapon == Weapon::None && style_.undead)) {
    drawHand(hand, skin);
    return;
  }
  // Claws reaching out of the hand.
  for (int i = -1; i <= 1; ++i) {
    const double a = foreAngle + i * 0.45;
    const Point d = limbDir(a);
    const Point s = {d.y, -d.x};
    // The claw roots start at armR - 1 from the hand's centre, inside its radius of armR + 1.2, so
    // drawing the hand last hides them.
    const Point base = hand + d * (p_.armR - 1);
    canvas_.flat([&](cairo_t* c) { path::polygon(c, {base + s * 2.8, base + d * 9, base - s * 2.8}); },
                 kClaw, 2.2);
  }
  drawHand(hand, skin);
}

void Figure::drawHand(Point hand, const Paint& skin) const {
  canvas_.part([&](cairo_t* c) { path::circle(c, hand.x, hand.y, p_.armR + 1.2); }, skin, 2.5, 3.5);
}

// Starts at the hip line, 6 above the torso's hem, so the torso drawn next covers the upper edge.
void Figure::drawCoatTails() const {
  if (!style_.coat) return;
  const double w = p_.torsoW;
  const Paint coat = *style_.coat;
  canvas_.part(
      [&](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, -w / 2 + 2, kTorsoBottom - 6);
        cairo_line_to(c, w / 2 - 1, kTorsoBottom - 6);
        cairo_line_to(c, w / 2 + 7, 27);
        // A single tooth without drop gives the living a straight hem. The undead get five, with
        // the odd ones 5 lower; at width 46 the hem runs from x = 30 back to -26.
        const int teeth = style_.undead ? 5 : 1;
        for (int i = 1; i <= teeth; ++i) {
          const double x = w / 2 + 7 - (w + 10) * i / teeth;
          const double drop = (style_.undead && i % 2 == 1) ? 5 : 0;
          cairo_line_to(c, x + (w + 10) / teeth * 0.5, 27 + drop);
          cairo_line_to(c, x, 27);
        }
        cairo_close_path(c);
      },
      coat.darker(0.1), 4);
  if (style_.fur) {
    canvas_.part([&](cairo_t* c) { path::roundedRect(c, -w / 2 - 3, 20, w + 10, 9, 4); }, palette::kCream, 2, 3);
  }
}

void Figure::drawTorso() const {
  const double top = -(p_.torsoH + pose_.bob);
  const double w = p_.torsoW;
  const Paint main = style_.coat ? *style_.coat : style_.shirt;
  auto torso = [&](cairo_t* c) { torsoPath(c, w, top, kTorsoBottom, style_.undead, style_.seed); };
  // At most one pattern is used: stripes if there is no coat, then bandages, then harlequin. The
  // lambdas capture locals by reference, which holds because part() calls them before this method
  // returns. Their shapes may overrun the torso, since part() clips them.
  std::function<void()> pattern;
  if (style_.stripes && !style_.coat) {
    pattern = [&] {
      for (double y = top + 6; y < kTorsoBottom + 10; y += 11) {
        canvas_.fill([&](cairo_t* c) { cairo_rectangle(c, -w, y, 2 * w, 5); }, style_.stripes->base);
      }
    };
  } else if (style_.bandages) {
    pattern = [&] {
      for (double y = top - 20; y < kTorsoBottom + 20; y += 13) {
        canvas_.fill([&](cairo_t* c) { path::polygon(c, {{-w, y}, {w, y - 12}, {w, y - 4}, {-w, y + 8}}); },
                     style_.skin.base);
        canvas_.stroke([&](cairo_t* c) { path::polyline(c, {{-w, y + 8}, {w, y - 4}}); }, style_.skin.shade, 2);
      }
    };
  } else if (style_.harlequin) {
    pattern = [&] {
      for (int row = 0; row < 6; ++row) {
        for (int col = -3; col <= 3; ++col) {
          // Keeps every other cell of the grid. Comparing with 0 also works for negative sums,
          // where the remainder is -1: row 0, column -3 is skipped.
          if ((row + col) % 2 != 0) continue;
          const double cx = col * 12, cy = top + 4 + row * 10;
          canvas_.fill([&](cairo_t* c) {
            path::polygon(c, {{cx, cy - 6}, {cx + 6, cy}, {cx, cy + 6}, {cx - 6, cy}});
          }, style_.harlequin->base);
        }
      }
    };
  }
  canvas_.part(torso, main, pattern, 6);
  drawTorsoDetails(top, kTorsoBottom);
}

// Layers go from the garment outwards, so a later item covers an earlier one. Front details are
// placed from l, the side the figure faces.
void Figure::drawTorsoDetails(double top, double bottom) const {
  const double l = -p_.torsoW / 2, r = p_.torsoW / 2;
  if (style_.vest) {
    canvas_.part([&](cairo_t* c) {
      path::polygon(c, {{l + 15, top + 1}, {r - 8, top + 1}, {r - 1, top + 10}, {r - 1, bottom - 3},
                        {l + 4, bottom - 3}, {l + 9, top + 20}});
    }, *style_.vest, 4, 3.5);
  }
  if (style_.coat) {
    // The shirt shows down the open front of the coat, with a lapel and buttons.
    canvas_.part([&](cairo_t* c) {
      path::polygon(c, {{l + 2, top + 3}, {l + 12, top + 1}, {l + 9, top + 16}, {l + 3, bottom - 8}});
    }, style_.fur ? palette::kCream : style_.shirt, 2, 3);
    // Without a trim the buttons are gold. They sit 14, 23 and 32 below the top.
    const Paint buttons = style_.trim ? *style_.trim : palette::kGold;
    for (int i = 0; i < 3; ++i) {
      canvas_.part([&](cairo_t* c) { path::circle(c, l + 14, top + 14 + i * 9, 2.6); }, buttons, 1, 2);
    }
  }
  if (style_.fur) {
    canvas_.part([&](cairo_t* c) { path::roundedRect(c, l - 2, bottom - 8, p_.torsoW + 4, 9, 4); },
                 palette::kCream, 2, 3);
  }
  // Shares its centre with the first coat button and, with radius 6 against 2.6, covers it
  // completely.
  if (style_.emblem) {
    canvas_.part([&](cairo_t* c) { path::circle(c, l + 14, top + 14, 6); }, *style_.emblem, 2, 3);
    canvas_.fill([&](cairo_t* c) { path::star(c, l + 14, top + 14, 5, 3.5, 1.5, -M_PI / 2); }, palette::kWhite);
  }
  if (style_.belt) {
    canvas_.part([&](cairo_t* c) { cairo_rectangle(c, l + 1, -6, p_.torsoW - 2, 7); }, *style_.belt, 2, 3);
    // The buckle is 2 taller than the belt at both edges and sits near the front.
    canvas_.part([&](cairo_t* c) { cairo_rectangle(c, l + 4, -8, 9, 11); }, palette::kGold, 1.5, 3);
  }
  if (style_.undead && !style_.bandages) {
    // Holes torn in the garment.
    for (int i = 0; i < 2; ++i) {
      // Indices 10 and 20 up keep these hashes apart from the hem's 1 to 6 and the moss's 30 and
      // 40 up. At width 46 the centre falls between -11 and 13, so the hole stays within the
      // sides.
      const double cx = l + 12 + (p_.torsoW - 22) * hash01(style_.seed, 10 + i);
      const double cy = top + 14 + (bottom - top - 26) * hash01(style_.seed, 20 + i);
      canvas_.part([&](cairo_t* c) {
        path::polygon(c, {{cx - 5, cy - 2}, {cx - 1, cy - 5}, {cx + 5, cy - 3}, {cx + 3, cy + 1},
                          {cx + 5, cy + 5}, {cx - 2, cy + 4}});
      }, style_.skin, 1.5, 2.5);
    }
  }
}

// Runs after the head is drawn, so the ruff lies over the chin, and before the near arm, which
// passes over it all.
void Figure::drawCostumeExtras(double top) const {
  const double l = -p_.torsoW / 2;
  if (style_.ruff) {
    for (int i = 0; i < 5; ++i) {
      // Spreads five points evenly between the sides: at width 46 they are 8.5 apart but 12 wide,
      // so neighbours overlap.
      const double x = l + 6 + i * (p_.torsoW - 12) / 4;
      const Paint& paint = (i % 2 == 0) ? style_.hatPaint : style_.hatTrim;
      canvas_.part([&](cairo_t* c) { path::polygon(c, {{x - 6, top - 1}, {x + 6, top - 1}, {x, top + 10}}); },
                   paint, 2, 3);
      canvas_.part([&](cairo_t* c) { path::circle(c, x, top + 11, 3); }, palette::kGold, 1, 2.5);
    }
  }
  if (style_.moss) {
    for (int i = 0; i < 3; ++i) {
      const double x = l + 8 + (p_.torsoW - 16) * hash01(style_.seed, 30 + i);
      const double y = top + 6 + 28 * hash01(style_.seed, 40 + i);
      canvas_.part([&](cairo_t* c) { path::blob(c, x, y, 4.5, 4, 0.25, i); }, Paint::hex(0x5E9A34, 0x3F6F22),
                   1.5, 2.5);
    }
  }
  if (style_.seaweed) {
    const Colour weed = Colour::hex(0x2E7D4F);
    // The two strands hang from the shoulders and are measured from top, so they move with the
    // bob.
    canvas_.tube([&](cairo_t* c) {
      cairo_move_to(c, l + 14, top + 1);
      cairo_curve_to(c, l + 8, top + 12, l + 18, top + 20, l + 11, top + 32);
    }, weed, 4, 2.5);
    canvas_.tube([&](cairo_t* c) {
      cairo_move_to(c, l + p_.torsoW - 10, top + 2);
      cairo_curve_to(c, l + p_.torsoW - 4, top + 14, l + p_.torsoW - 14, top + 22, l + p_.torsoW - 7, top + 30);
    }, weed, 4, 2.5);
  }
}

// The ripple swings the ring's half width between 39 and 45, and the inner foam line keeps 7
// inside it.
void Figure::drawWater(double y) const {
  // A ring of water around the swimmer, with a splash on either side.
  const double rx = 42 + 3 * std::sin(pose_.ripple);
  canvas_.part([&](cairo_t* c) { path::ellipse(c, -4, y, rx, 7); }, palette::kSea, 3, 3.5);
  canvas_.stroke([&](cairo_t* c) { path::ellipse(c, -4, y, rx - 7, 3.5); }, palette::kFoam.withAlpha(0.8), 2.5);
  for (int i = 0; i < 2; ++i) {
    // The second splash is 2 radians ahead in the ripple, so the two do not sway in step.
    const double x = (i == 0 ? -rx - 2 : rx - 6) + 3 * std::sin(pose_.ripple + i * 2);
    canvas_.tube([&](cairo_t* c) {
      cairo_new_sub_path(c);
      // Angles around 1.5 pi point up here, so only the crest of the circle is drawn.
      cairo_arc(c, x, y - 3, 5, M_PI * 1.15, M_PI * 1.85);
    }, palette::kFoam, 3, 2);
  }
}

}  // namespace artgen
