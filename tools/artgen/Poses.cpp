/*
 * Turns a kind of animation and a frame number into the joint angles of a figure. Each pose
 * function starts from a resting stance and lets the branch for the kind overwrite what moves, so
 * a field not set there keeps its resting value. Looping kinds take sines and cosines of a phase
 * that makes one full turn over the cycle, while attacks and deaths read fixed key poses.
 */
#include "tools/artgen/Poses.h"

#include <algorithm>
#include <cmath>

namespace artgen {
namespace {

constexpr double kTau = 2 * M_PI;

// How the near hand holds what it carries while not striking.
void holdWeapon(Pose& p, const FigureStyle& style, double sway) {
  if (style.weapon == Weapon::None) return;
  // The club flag is tested before the weapon type, so a club is held the same way whatever the
  // type says, as long as it isn't None.
  if (style.club) {
    p.nearShoulder = 1.0 + sway;
    p.nearElbow = 0.6;
    p.weapon = 2.7 + sway;
  } else if (style.weapon == Weapon::Pistol) {
    p.nearShoulder = 1.45 + sway * 0.3;
    p.nearElbow = 0.05;
    p.weapon = 1.57 + sway * 0.3;
  } else if (style.weapon == Weapon::Musket) {
    p.nearShoulder = 1.0 + sway * 0.3;
    p.nearElbow = 0.55;
    p.weapon = 1.62 + sway * 0.3;
    // The musket is the one weapon that also places the far arm, replacing the swing the caller
    // gave it.
    p.farShoulder = 1.3 + sway * 0.3;
    p.farElbow = 0.2;
  } else {
    p.nearShoulder = 0.7 + sway;
    p.nearElbow = 0.85;
    p.weapon = 2.45 + sway;
  }
}

// Wind-up, top of the swing, blow, recovery: shoulder, elbow, weapon, lean, far shoulder.
struct Swing {
  double shoulder, elbow, weapon, lean, far;
};
// A shoulder angle of 3.9 is past pi, so the arm points up and behind the head while the negative
// lean tips the body back. By kBlow the arm is at 1.38, almost level in front.
constexpr Swing kWindUp{3.9, -0.7, 4.1, -0.12, 1.1};
constexpr Swing kRaised{3.5, -0.4, 3.4, -0.04, 0.9};
constexpr Swing kBlow{1.38, 0.0, 1.3, 0.34, 0.35};
constexpr Swing kRecover{1.35, 0.25, 1.85, 0.18, 0.5};
// Claws are drawn back low, brought up in front and raked down.
constexpr Swing kClawBack{-0.7, 0.9, 0, -0.1, 0.9};
constexpr Swing kClawUp{2.2, -0.2, 0, 0.05, 0.7};

// Sets the arms, weapon and lean only; hips, knees and mouth stay as the caller had them.
void applySwing(Pose& p, const Swing& s) {
  p.nearShoulder = s.shoulder;
  p.nearElbow = s.elbow;
  p.weapon = s.weapon;
  p.lean = s.lean;
  p.farShoulder = s.far;
  p.farElbow = 0.3;
}

// Knocked back, legs giving way, then falling flat on the back.
void applyDeath(Pose& p, int frame) {
  // The last angle, 1.57, is a quarter turn, which lays the body flat. The clamp keeps the index
  // inside the table.
  static constexpr double kFall[] = {0, 0.3, 0.8, 1.3, 1.57};
  p.fall = kFall[std::clamp(frame, 0, 4)];
  p.mouth = frame < 3 ? 1.0 : 0.3;
  p.dead = frame >= 3;
  // The hit itself: the body is still upright, so the legs and weapon keep the caller's values,
  // and the early return stops the falling pose below from overwriting the recoil.
  if (frame == 0) {
    p.lean = -0.28;
    p.headTilt = -0.3;
    p.nearShoulder = -0.9;
    p.nearElbow = 0.5;
    p.farShoulder = 2.0;
    p.farElbow = 0.3;
    return;
  }
  p.lean = -0.1;
  p.headTilt = -0.2;
  // The knees buckle at frame 1 and are nearly straight again from frame 2, when the body is
  // already tipping over.
  p.nearKnee = p.farKnee = frame == 1 ? 0.5 : 0.15;
  p.nearHip = frame == 1 ? 0.4 : 0.1;
  p.farHip = frame == 1 ? 0.3 : -0.05;
  p.nearShoulder = -0.5 + 0.1 * frame;
  p.farShoulder = 1.8 - 0.3 * frame;
  p.nearElbow = p.farElbow = 0.2;
  p.weapon = 2.6;
}

}  // namespace

// These counts are tied to zombiePose: 6 and 4 are the divisors of its phases and 5 is the length
// of the fall table. Changing one alone makes a loop jump or repeats a pose.
int zombieFrames(Kind kind) {
  switch (kind) {
    case Kind::Walk: return 6;
    case Kind::Die: return 5;
    default: return 4;
  }
}

int pirateFrames(Kind kind, bool sword) {
  switch (kind) {
    case Kind::Walk: return 6;
    case Kind::Die: return 5;
    // One frame more than the zombies' attack, because the pirate swing opens with kReady.
    case Kind::Attack: return sword ? 5 : 0;
    case Kind::Still: return 1;
    default: return 4;
  }
}

Pose zombiePose(Kind kind, int frame, const FigureStyle& style) {
  Pose p;
  p.lean = 0.12;
  p.nearHip = 0.12;
  p.nearKnee = 0.2;
  p.farHip = -0.12;
  p.farKnee = 0.1;
  p.farShoulder = 0.35;
  p.farElbow = 0.25;
  p.nearShoulder = 1.5;
  p.nearElbow = 0.05;
  switch (kind) {
    case Kind::Walk: {
      // Frame 6 would equal frame 0, so the cycle of six closes without a jump.
      const double a = kTau * frame / 6;
      p.nearHip = 0.5 * std::sin(a);
      p.farHip = -0.4 * std::sin(a);
      // The knee bends while the cosine is positive, which is when the near thigh swings forward,
      // so the foot lifts on its way to the front. The far knee uses the negated cosine for the
      // other half of the cycle.
      p.nearKnee = 0.15 + 0.55 * std::max(0.0, std::cos(a));
      p.farKnee = 0.25 + 0.5 * std::max(0.0, -std::cos(a));
      p.lean = 0.2 + 0.07 * std::sin(2 * a);
      // The doubled phase gives two rises per cycle, one for each step: 2, -1, -1, 2, -1, -1.
      p.bob = 2 * std::cos(2 * a);
      p.headTilt = 0.12 + 0.16 * std::sin(a);
      p.nearShoulder = 1.5 + 0.15 * std::sin(a);
      p.farShoulder = 0.4 - 0.35 * std::sin(a);
      p.mouth = 0.3;
      // Has to come after the shoulders are set, since it overwrites them for an armed figure.
      // Unarmed zombies keep the reaching arm.
      holdWeapon(p, style, 0.1 * std::sin(a));
      break;
    }
    case Kind::Attack: {
      static constexpr Swing kSwings[] = {kWindUp, kRaised, kBlow, kRecover};
      static constexpr Swing kClaws[] = {kClawBack, kClawUp, kBlow, kRecover};
      const int i = std::clamp(frame, 0, 3);
      // Both tables share kBlow and kRecover, so the hit lands on frame 2 with or without a
      // weapon.
      applySwing(p, style.weapon == Weapon::None ? kClaws[i] : kSwings[i]);
      p.mouth = frame == 2 ? 1.0 : 0.6;
      if (frame == 2) {
        p.nearHip = 0.35;
        p.farHip = -0.25;
      }
      break;
    }
    case Kind::Die: applyDeath(p, frame); break;
    default: {
      // The four frames give sines of 0, 1, 0 and -1, so the body lifts by 0, 4, 0 and -4 pixels.
      const double a = kTau * frame / 4;
      p.bob = 4 * std::sin(a);
      p.lean = 0.12 + 0.05 * std::sin(a);
      p.headTilt = 0.12 + 0.12 * std::sin(a);
      p.nearShoulder = 1.5 + 0.2 * std::sin(a);
      p.farShoulder = 0.35 + 0.2 * std::sin(a + 1);
      p.mouth = frame % 2 == 0 ? 0.15 : 0.4;
      holdWeapon(p, style, 0.1 * std::sin(a));
      break;
    }
  }
  return p;
}

Pose piratePose(Kind kind, int frame, const FigureStyle& style) {
  Pose p;
  p.lean = 0.03;
  p.nearHip = 0.08;
  p.farHip = -0.08;
  p.nearKnee = p.farKnee = 0.05;
  p.nearShoulder = 0.15;
  p.nearElbow = 0.25;
  p.farShoulder = -0.1;
  p.farElbow = 0.3;
  switch (kind) {
    case Kind::Walk: {
      const double a = kTau * frame / 6;
      p.nearHip = 0.55 * std::sin(a);
      p.farHip = -0.55 * std::sin(a);
      p.nearKnee = 0.1 + 0.6 * std::max(0.0, std::cos(a));
      p.farKnee = 0.1 + 0.6 * std::max(0.0, -std::cos(a));
      p.bob = 1.5 * std::cos(2 * a);
      p.lean = 0.08;
      // The near arm swings against the near leg, and the far arm against the far leg.
      p.nearShoulder = 0.1 - 0.55 * std::sin(a);
      p.farShoulder = 0.1 + 0.55 * std::sin(a);
      holdWeapon(p, style, 0.08 * std::sin(a));
      break;
    }
    case Kind::Attack: {
      static constexpr Swing kReady{0.9, 0.8, 2.4, 0.04, -0.1};
      // With kReady in front, the blow is on frame 3, and the mouth and lunge below test for that
      // number.
      static constexpr Swing kSwings[] = {kReady, kWindUp, kRaised, kBlow, kRecover};
      applySwing(p, kSwings[std::clamp(frame, 0, 4)]);
      p.mouth = frame == 3 ? 0.8 : 0;
      if (frame == 3) {
        p.nearHip = 0.45;
        p.farHip = -0.3;
      }
      break;
    }
    case Kind::Die: applyDeath(p, frame); break;
    case Kind::Swim: {
      const double a = kTau * frame / 4;
      // The legs are left at rest because they're hidden under the water line.
      p.swimming = true;
      p.ripple = a;
      p.bob = 2 * std::sin(a);
      p.lean = 0.1;
      p.nearShoulder = 1.3 + 0.35 * std::sin(a);
      p.farShoulder = 1.3 - 0.35 * std::sin(a);
      p.nearElbow = p.farElbow = 0.35;
      // Tied to the shoulder so the weapon turns with the stroke of the arm.
      p.weapon = p.nearShoulder + 1.2;
      p.mouth = 0.35;
      break;
    }
    default: {
      // A phase of 0 makes Still the same pose as frame 0 of Idle.
      const double a = kind == Kind::Still ? 0 : kTau * frame / 4;
      p.bob = 3 * std::sin(a);
      p.headTilt = 0.07 * std::sin(a);
      p.nearShoulder = 0.15 + 0.1 * std::sin(a);
      p.farShoulder = -0.1 - 0.1 * std::sin(a);
      holdWeapon(p, style, 0.07 * std::sin(a));
      break;
    }
  }
  return p;
}

}  // namespace artgen
