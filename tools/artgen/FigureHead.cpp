// Heads, faces and headwear of the figures; the head centre is the origin, the face looks to -x.
#include <cmath>

#include "tools/artgen/Figure.h"
#include "tools/artgen/Palette.h"

namespace artgen {
namespace {

// kMouth fills the open mouth in drawFace. kGlow serves twice: the single eye of a bandaged figure
// and the light inside a pumpkin that is not dead.
constexpr Colour kMouth = Colour::hex(0x3A1F22);
constexpr Colour kGlow = Colour::hex(0xFFE066);
constexpr Paint kPumpkin = Paint::hex(0xF08A24, 0xC0601A);
constexpr Paint kStem = Paint::hex(0x6B7F2A, 0x4A5A1C);

// Multiplies each point by r, so outlines can be written in head radii. With r = 40 the point
// {-0.5, 0.98} becomes (-20, 39.2), below the centre, since y grows downwards.
std::vector<Point> scaled(std::initializer_list<Point> points, double r) {
  std::vector<Point> out;
  for (const Point& p : points) out.push_back(p * r);
  return out;
}

// Two diagonals through e, each reaching s to either side. Only the size follows the head; the
// line stays 3 wide at any scale.
void crossEye(const Canvas& canvas, Point e, double s) {
  canvas.stroke([&](cairo_t* c) {
    path::polyline(c, {e + Point{-s, -s}, e + Point{s, s}});
    path::polyline(c, {e + Point{-s, s}, e + Point{s, -s}});
  }, palette::kOutline, 3);
}

}  // namespace

// Layers go from back to front, so the order of the calls is the order of overlap. A pumpkin
// replaces skull, beard and face in one go, while hat and bubble are drawn for either kind of
// head. The bubble has to stay last because its glass is a translucent layer over everything else.
void Figure::drawHead() const {
  const double r = p_.headR;
  if (style_.head == HeadShape::Pumpkin) {
    drawPumpkin(r);
  } else {
    drawSkull(r);
    // The beard's outline starts at about 0.15 r, above the mouth at 0.44 r, so drawing it after
    // the face would cover the mouth. The check also protects drawBeard, which dereferences the
    // optional paint.
    if (style_.beard) drawBeard(r);
    drawFace(r);
  }
  drawHat(r);
  if (style_.bubble) drawBubble(r);
}

void Figure::drawSkull(double r) const {
  const auto outline = scaled({{-1.0, -0.1}, {-0.88, -0.62}, {-0.4, -1.0}, {0.3, -1.0}, {0.86, -0.62},
                               {1.0, 0.0}, {0.78, 0.64}, {0.2, 0.96}, {-0.5, 0.98}, {-0.96, 0.6}},
                              r);
  auto head = [&](cairo_t* c) { path::smooth(c, outline); };
  // Stays an empty function unless the figure is bandaged. The lambda captures this method's
  // locals by reference, so it must not outlive the call.
  std::function<void()> wraps;
  if (style_.bandages) {
    wraps = [&] {
      // Seven slanted bands, each 9 pixels below the last whatever the head size: i = -3 runs from
      // y = -34 to -22, i = 3 from 20 to 32. Their ends at 1.5 r reach past the skull's outline at
      // 1.0 r.
      for (int i = -3; i <= 3; ++i) {
        canvas_.stroke([&](cairo_t* c) { path::polyline(c, {{-1.5 * r, i * 9.0 - 7}, {1.5 * r, i * 9.0 + 5}}); },
                       style_.skin.shade.darker(0.2), 2.5);
      }
    };
  }
  canvas_.part(head, style_.skin, wraps, 6);
  // The ear, set behind the centre because the face looks to -x. It follows the skull so that it
  // lies on top of it.
  canvas_.part([&](cairo_t* c) { path::ellipse(c, 0.5 * r, 0.14 * r, 0.17 * r, 0.25 * r); }, style_.skin, 2, 3);
  // The seam is left out where wraps, a tricorn, a Santa hat or the bubble take over that part of
  // the head.
  if (style_.undead && !style_.bandages && !style_.bubble && style_.hat != Hat::Tricorn &&
      style_.hat != Hat::Santa) {
    // Stitches across the cranium.
    canvas_.stroke([&](cairo_t* c) {
      path::polyline(c, {{0.05 * r, -0.72 * r}, {0.62 * r, -0.3 * r}});
      for (int i = 0; i < 3; ++i) {
        // Places the stitches at 1/6, 1/2 and 5/6 of the seam. The vector {0.57, 0.42} is the
        // seam's end minus its start (0.62 - 0.05 and -0.3 + 0.72), so moving either end means
        // changing it too.
        const Point m = Point{0.05 * r, -0.72 * r} + Point{0.57 * r, 0.42 * r} * ((i + 0.5) / 3.0);
        path::polyline(c, {m + Point{-3, 4}, m + Point{3, -4}});
      }
    }, palette::kOutline, 2);
  }
}

void Figure::drawFace(double r) const {
  // e1 is the front eye and e2 the rear one, drawn smaller below. Sockets, eyes, crosses and patch
  // are all placed from these two points.
  const Point e1{-0.5 * r, -0.12 * r}, e2{-0.02 * r, -0.16 * r};
  const Colour black = palette::kOutline;
  // Shaded sockets go under the eyes and remain under the crosses of a dead figure.
  if (style_.undead) {
    canvas_.fill([&](cairo_t* c) {
      path::ellipse(c, e1.x, e1.y, 0.36 * r, 0.34 * r);
      path::ellipse(c, e2.x, e2.y, 0.27 * r, 0.27 * r);
    }, style_.skin.shade);
  }
  // Death is tested first, so crosses replace the eyes of the undead and the living alike.
  if (pose_.dead) {
    crossEye(canvas_, e1, 0.17 * r);
    crossEye(canvas_, e2, 0.13 * r);
  } else if (style_.undead) {
    // A bandaged figure gets one glowing front eye; its rear socket stays empty. Pupils are
    // shifted towards -x, the way the face looks.
    const bool glowing = style_.bandages;
    canvas_.flat([&](cairo_t* c) { path::circle(c, e1.x, e1.y, 0.29 * r); }, glowing ? kGlow : palette::kWhite, 2.5);
    canvas_.fill([&](cairo_t* c) { path::circle(c, e1.x - 0.1 * r, e1.y + 0.02 * r, 0.11 * r); }, black);
    if (!glowing) {
      canvas_.flat([&](cairo_t* c) { path::circle(c, e2.x, e2.y, 0.21 * r); }, palette::kWhite, 2.5);
      canvas_.fill([&](cairo_t* c) { path::circle(c, e2.x - 0.07 * r, e2.y + 0.03 * r, 0.08 * r); }, black);
    }
  } else {
    canvas_.flat([&](cairo_t* c) { path::ellipse(c, e1.x, e1.y, 0.17 * r, 0.22 * r); }, palette::kWhite, 2.5);
    canvas_.fill([&](cairo_t* c) { path::circle(c, e1.x - 0.05 * r, e1.y + 0.03 * r, 0.1 * r); }, black);
    canvas_.flat([&](cairo_t* c) { path::ellipse(c, e2.x, e2.y, 0.14 * r, 0.2 * r); }, palette::kWhite, 2.5);
    canvas_.fill([&](cairo_t* c) { path::circle(c, e2.x - 0.05 * r, e2.y + 0.03 * r, 0.085 * r); }, black);
  }
  // Brows: heavy and low for the undead, a scowl for the pirates.
  canvas_.stroke([&](cairo_t* c) {
    // The undead get a single bar over the front eye, the living one stroke per eye. Brows take
    // the beard's shade only on a living figure with a beard, so the optional is read only when it
    // is set.
    if (style_.undead) {
      path::polyline(c, {{-0.88 * r, -0.5 * r}, {-0.22 * r, -0.44 * r}});
    } else {
      path::polyline(c, {{-0.78 * r, -0.48 * r}, {-0.32 * r, -0.34 * r}});
      path::polyline(c, {{-0.18 * r, -0.4 * r}, {0.1 * r, -0.46 * r}});
    }
  }, style_.beard && !style_.undead ? style_.beard->shade : black, 3.5);
  // The patch covers the front eye, so it has to follow the eyes. It is dropped on a dead figure,
  // where it would hide the cross.
  if (style_.eyePatch && !pose_.dead) {
    canvas_.stroke([&](cairo_t* c) { path::polyline(c, {{-0.95 * r, -0.42 * r}, {0.95 * r, -0.5 * r}}); }, black, 2.5);
    canvas_.flat([&](cairo_t* c) { path::ellipse(c, e1.x, e1.y + 0.02 * r, 0.27 * r, 0.24 * r); }, black, 2);
  }
  // The nose straddles the front edge of the skull, hence a part of its own in skin paint after
  // the outline is done.
  canvas_.part([&](cairo_t* c) { path::circle(c, -0.98 * r, 0.14 * r, (style_.undead ? 0.15 : 0.22) * r); },
               style_.skin, 2, 3);
  // Mouth: a jagged grin with two teeth for the undead, a grimace for the living.
  const double open = pose_.mouth;
  if (style_.undead || open > 0) {
    // Only the lower lip moves with the pose; the upper edge is fixed. An undead mouth at rest is
    // 0.16 r deep and at open = 1 reaches 0.38 r, while a living one at 0.5 is 0.08 r + 0.11 r =
    // 0.19 r.
    const double depth = (style_.undead ? 0.16 : 0.08) * r + open * 0.22 * r;
    canvas_.flat([&](cairo_t* c) {
      path::polygon(c, {{-0.86 * r, 0.44 * r}, {-0.2 * r, 0.4 * r}, {-0.26 * r, 0.44 * r + depth},
                        {-0.5 * r, 0.5 * r + depth}, {-0.8 * r, 0.46 * r + depth * 0.7}});
    }, kMouth, 3);
    // The teeth hang from the fixed upper edge and are at most 0.15 r long, so they fit even the
    // resting depth of 0.16 r.
    if (style_.undead) {
      canvas_.flat([&](cairo_t* c) {
        cairo_rectangle(c, -0.7 * r, 0.44 * r, 0.13 * r, 0.15 * r);
        cairo_rectangle(c, -0.45 * r, 0.43 * r, 0.13 * r, 0.13 * r);
      }, palette::kWhite, 1.5);
    }
  } else {
    canvas_.stroke([&](cairo_t* c) {
      cairo_move_to(c, -0.82 * r, 0.52 * r);
      cairo_curve_to(c, -0.65 * r, 0.45 * r, -0.45 * r, 0.46 * r, -0.32 * r, 0.52 * r);
    }, black, 3);
  }
}

// Needs style_.beard to be set; drawHead checks this. Fur selects the fuller shape, which hangs to
// 1.45 r instead of 1.3 r.
void Figure::drawBeard(double r) const {
  const bool fluffy = style_.fur;
  const auto shape =
      fluffy ? scaled({{-1.0, 0.15}, {-1.15, 0.65}, {-0.85, 1.2}, {-0.4, 1.45}, {0.05, 1.25}, {0.4, 0.85},
                       {0.45, 0.3}, {0.0, 0.5}},
                      r)
             : scaled({{-0.95, 0.25}, {-1.02, 0.72}, {-0.78, 1.05}, {-0.6, 1.3}, {-0.42, 1.05}, {-0.2, 1.22},
                       {0.05, 0.92}, {0.32, 0.68}, {0.36, 0.3}, {0.0, 0.55}},
                      r);
  // Straight edges make the beard of the undead ragged. Fur wins over that, so a furred undead
  // figure still gets the smooth curve.
  auto beard = [&](cairo_t* c) { style_.undead && !fluffy ? path::polygon(c, shape) : path::smooth(c, shape); };
  canvas_.part(beard, *style_.beard, 4, 3.5);
}

// Draws a whole head by itself and ignores beard, eye patch, bandages and the pose's mouth. The
// stem comes first: it starts at -0.85 r, inside the body whose top is at -0.96 r, so the body
// hides its foot.
void Figure::drawPumpkin(double r) const {
  auto body = [&](cairo_t* c) { path::ellipse(c, 0, 0.02 * r, 1.14 * r, 0.98 * r); };
  canvas_.part([&](cairo_t* c) { path::limb(c, {0.05 * r, -0.85 * r}, {0.28 * r, -1.32 * r}, 4, 3); }, kStem, 2, 3);
  canvas_.part(body, kPumpkin, [&] {
    // Each rib starts and ends near x * r, with both control points 0.35 r further forward. A
    // cubic curve covers three quarters of that offset, so the rib at 0.05 bulges to about -0.21
    // r.
    for (double x : {-0.45, 0.05, 0.55}) {
      canvas_.stroke([&](cairo_t* c) {
        cairo_move_to(c, x * r, -0.95 * r);
        cairo_curve_to(c, (x - 0.35) * r, -0.3 * r, (x - 0.35) * r, 0.35 * r, x * r, 0.98 * r);
      }, kPumpkin.shade, 2.5);
    }
  }, 7);
  // A dead pumpkin has its light out: the holes turn brown and the flames below are skipped.
  const Colour inside = pose_.dead ? Colour::hex(0x5A2E10) : kGlow;
  const Point e1{-0.55 * r, -0.2 * r}, e2{0.0, -0.24 * r};
  canvas_.flat([&](cairo_t* c) {
    path::polygon(c, {e1 + Point{-0.24 * r, 0.16 * r}, e1 + Point{0, -0.26 * r}, e1 + Point{0.2 * r, 0.16 * r}});
    path::polygon(c, {e2 + Point{-0.18 * r, 0.14 * r}, e2 + Point{0.02 * r, -0.22 * r}, e2 + Point{0.17 * r, 0.14 * r}});
    path::polygon(c, {{-0.98 * r, 0.3 * r}, {-0.75 * r, 0.36 * r}, {-0.62 * r, 0.25 * r}, {-0.45 * r, 0.38 * r},
                      {-0.28 * r, 0.26 * r}, {-0.05 * r, 0.32 * r}, {-0.2 * r, 0.62 * r}, {-0.42 * r, 0.52 * r},
                      {-0.6 * r, 0.66 * r}, {-0.82 * r, 0.56 * r}});
  }, inside, 3);
  if (!pose_.dead) {
    // The flame inside shows through the eyes.
    canvas_.fill([&](cairo_t* c) {
      path::ellipse(c, e1.x, e1.y + 0.06 * r, 0.07 * r, 0.1 * r);
      path::ellipse(c, e2.x + 0.01 * r, e2.y + 0.05 * r, 0.06 * r, 0.08 * r);
    }, palette::kFlameOuter.base);
  }
}

// All shapes are in head radii with the crown at about -1.0 r. Within each case the parts are
// ordered so that later ones cover the joins of earlier ones.
void Figure::drawHat(double r) const {
  const Paint& hat = style_.hatPaint;
  const Paint& trim = style_.hatTrim;
  switch (style_.hat) {
    case Hat::None: break;
    case Hat::Hair:
      for (int i = -1; i <= 1; ++i) {
        // An angle of -pi/2 points straight up, so the three tufts stand at about -1.97, -1.42 and
        // -0.87 radians. Each tip lies 0.35 radians further round, which sweeps the hair
        // backwards.
        const double a = -M_PI / 2 + i * 0.55 + 0.15;
        const Point base = Point{std::cos(a), std::sin(a)} * (0.92 * r);
        const Point out = Point{std::cos(a + 0.35), std::sin(a + 0.35)} * (1.45 * r);
        // A vector at right angles to the tuft's direction; adding and subtracting it makes the
        // root 0.4 r wide.
        const Point side = Point{-std::sin(a), std::cos(a)} * (0.2 * r);
        canvas_.part([&](cairo_t* c) { path::polygon(c, {base - side, out, base + side}); }, hat, 2, 3);
      }
      break;
    case Hat::ShortHair:
      canvas_.part([&](cairo_t* c) {
        path::smooth(c, scaled({{-0.95, -0.45}, {-0.55, -1.05}, {0.3, -1.1}, {0.95, -0.6}, {1.02, 0.1},
                                {0.72, 0.15}, {0.5, -0.35}, {-0.2, -0.55}, {-0.6, -0.38}},
                               r));
      }, hat, 4, 3.5);
      break;
    case Hat::Tricorn:
      canvas_.part([&](cairo_t* c) {
        path::smooth(c, scaled({{-1.5, -0.58}, {-0.7, -0.8}, {0.3, -0.82}, {1.35, -0.62}, {1.05, -1.25},
                                {0.15, -1.6}, {-0.85, -1.3}},
                               r));
      }, hat, 5, 4);
      // The trim runs just above the lower edge of the brim and stops short of both corners.
      canvas_.stroke([&](cairo_t* c) {
        cairo_move_to(c, -1.38 * r, -0.66 * r);
        cairo_curve_to(c, -0.5 * r, -0.95 * r, 0.4 * r, -0.95 * r, 1.22 * r, -0.7 * r);
      }, trim.base, 3);
      canvas_.flat([&](cairo_t* c) { path::circle(c, -0.18 * r, -1.15 * r, 0.2 * r); }, palette::kWhite, 2);
      break;
    case Hat::Bandana:
      // The two tails are drawn before the cloth, and the round knot after it, so the knot covers
      // the place where they meet.
      canvas_.part([&](cairo_t* c) {
        path::polygon(c, scaled({{0.9, -0.25}, {1.65, 0.1}, {1.45, 0.4}}, r));
        path::polygon(c, scaled({{0.9, -0.15}, {1.35, 0.6}, {1.05, 0.62}}, r));
      }, hat.darker(0.12), 2, 3);
      canvas_.part([&](cairo_t* c) {
        // Starts a fresh sub-path; cairo_arc would otherwise draw a line from any current point to
        // the start of the arc.
        cairo_new_sub_path(c);
        cairo_arc(c, 0, 0, 1.07 * r, M_PI + 0.25, 2 * M_PI + 0.05);
        // The curve forms the lower edge and returns to (-1.04 r, -0.26 r), which is where the arc
        // began: 1.07 * cos(pi + 0.25) is about -1.04.
        cairo_curve_to(c, 0.4 * r, -0.45 * r, -0.4 * r, -0.5 * r, -1.04 * r, -0.26 * r);
        cairo_close_path(c);
      }, hat, [&] {
        canvas_.fill([&](cairo_t* c) {
          path::circle(c, -0.45 * r, -0.75 * r, 2.5);
          path::circle(c, 0.15 * r, -0.85 * r, 2.5);
          path::circle(c, 0.6 * r, -0.55 * r, 2.5);
        }, palette::kWhite);
      }, 4, 3.5);
      canvas_.part([&](cairo_t* c) { path::circle(c, 0.95 * r, -0.2 * r, 0.2 * r); }, hat, 1, 3);
      break;
    case Hat::Cap:
      canvas_.part([&](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_arc(c, 0.02 * r, -0.2 * r, 1.02 * r, M_PI + 0.12, 2 * M_PI - 0.12);
        cairo_close_path(c);
      }, hat, 4, 3.5);
      // The band hides the straight edge that closes the dome. That edge lies at about -0.32 r,
      // and the band covers -0.5 r to -0.14 r.
      canvas_.part([&](cairo_t* c) { path::roundedRect(c, -1.1 * r, -0.5 * r, 2.22 * r, 0.36 * r, 0.16 * r); },
                   trim, 2, 3.5);
      break;
    case Hat::FeatherHat:
      // The feather comes first so that its root disappears behind the crown. Hats with a strong
      // red channel get a cream feather, so that it stands out; the others get a red one.
      canvas_.part([&](cairo_t* c) {
        path::smooth(c, scaled({{0.25, -1.3}, {1.0, -2.0}, {2.0, -2.1}, {1.65, -1.65}, {0.75, -1.05}}, r));
      }, hat.base.r > 0.6 ? palette::kCream : palette::kRed, 3, 3.5);
      canvas_.part([&](cairo_t* c) { path::roundedRect(c, -0.72 * r, -1.65 * r, 1.44 * r, 0.98 * r, 0.38 * r); },
                   hat, 4, 3.5);
      canvas_.part([&](cairo_t* c) { cairo_rectangle(c, -0.72 * r, -0.98 * r, 1.44 * r, 0.22 * r); }, trim, 1, 3);
      canvas_.part([&](cairo_t* c) { path::ellipse(c, 0, -0.76 * r, 1.6 * r, 0.26 * r); }, hat, 3, 3.5);
      break;
    // The braces are required: without them the jump to a later case would cross the
    // initialisation of front and back, which C++ rejects.
    case Hat::Jester: {
      const auto front = scaled({{-0.75, -0.7}, {-1.05, -1.45}, {-1.62, -1.6}, {-1.2, -1.3}, {-0.1, -0.85}}, r);
      const auto back = scaled({{-0.05, -0.9}, {0.75, -1.75}, {1.6, -1.5}, {1.1, -1.25}, {0.85, -0.72}}, r);
      canvas_.part([&](cairo_t* c) { path::smooth(c, back); }, trim, 3, 3.5);
      canvas_.part([&](cairo_t* c) { path::smooth(c, front); }, hat, 3, 3.5);
      canvas_.part([&](cairo_t* c) { path::roundedRect(c, -1.05 * r, -0.8 * r, 2.05 * r, 0.34 * r, 0.15 * r); },
                   hat, 2, 3.5);
      // The bells sit on the tips of the two horns, so their positions must move together with the
      // outlines above.
      canvas_.part([&](cairo_t* c) {
        path::circle(c, -1.62 * r, -1.55 * r, 0.2 * r);
        path::circle(c, 1.62 * r, -1.45 * r, 0.2 * r);
      }, palette::kGold, 1.5, 3);
      break;
    }
    case Hat::Santa:
      canvas_.part([&](cairo_t* c) {
        path::smooth(c, scaled({{-0.95, -0.7}, {-0.45, -1.38}, {0.35, -1.6}, {1.2, -1.25}, {1.55, -0.6},
                                {1.25, -0.78}, {0.9, -0.75}},
                               r));
      }, hat, 5, 4);
      canvas_.part([&](cairo_t* c) { path::roundedRect(c, -1.08 * r, -0.84 * r, 2.14 * r, 0.4 * r, 0.2 * r); },
                   palette::kCream, 2, 3.5);
      // The pompom covers the drooping tip, which the outline puts at (1.55 r, -0.6 r).
      canvas_.part([&](cairo_t* c) { path::circle(c, 1.58 * r, -0.5 * r, 0.26 * r); }, palette::kCream, 2, 3);
      break;
  }
}

void Figure::drawBubble(double r) const {
  canvas_.part([&](cairo_t* c) { path::roundedRect(c, -1.0 * r, 0.95 * r, 2.0 * r, 0.42 * r, 0.2 * r); },
               palette::kSteel, 2, 3.5);
  // With an alpha of 0.3 the head shows through the glass. The circle ends at -0.05 r + 1.42 r =
  // 1.37 r, level with the lower edge of the collar.
  canvas_.flat([&](cairo_t* c) { path::circle(c, -0.05 * r, -0.05 * r, 1.42 * r); },
               Colour::hex(0xBFEFFF, 0.3), 3.5);
  canvas_.stroke([&](cairo_t* c) {
    cairo_new_sub_path(c);
    // A highlight along the upper front, between 1.05 pi and 1.45 pi, inside the rim.
    cairo_arc(c, -0.05 * r, -0.05 * r, 1.15 * r, M_PI * 1.05, M_PI * 1.45);
  }, Colour::hex(0xFFFFFF, 0.85), 3.5);
  canvas_.fill([&](cairo_t* c) { path::circle(c, 0.6 * r, -0.85 * r, 2.5); }, Colour::hex(0xFFFFFF, 0.85));
}

}  // namespace artgen
