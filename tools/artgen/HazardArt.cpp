#include "tools/artgen/HazardArt.h"

#include <cmath>

#include "tools/artgen/Palette.h"

namespace artgen {
namespace {

using namespace palette;

// A dark sink of wet sand with a slow swirl: the deadly patch of a quicksand tile.
void quicksand(const Canvas& canvas) {
  canvas.part([](cairo_t* c) { path::ellipse(c, 0, 0, 150, 52); }, kWetSand, 6, 4);
  canvas.fill([](cairo_t* c) { path::ellipse(c, 6, 4, 112, 36); }, kWetSand.shade.darker(0.15));
  // The swirl stays inside the patch.
  const Canvas::Saved saved(canvas);
  path::ellipse(canvas.cr(), 0, 0, 146, 48);
  cairo_clip(canvas.cr());
  canvas.stroke(
      [](cairo_t* c) {
        for (double r = 16; r < 96; r += 22) {
          cairo_new_sub_path(c);
          cairo_arc(c, 6, 4, r, 0.3, 2.6);
        }
      },
      kWetSand.shade.darker(0.35), 4);
}

// A plank on a post with a skull: keep out.
void warningSign(const Canvas& canvas) {
  canvas.part([](cairo_t* c) { cairo_rectangle(c, -7, -10, 14, 70); }, kDarkWood, 3);
  canvas.part([](cairo_t* c) { path::roundedRect(c, -44, -58, 88, 52, 6); }, kWood, 4);
  canvas.part([](cairo_t* c) { path::circle(c, 0, -36, 14); }, kBone, 2, 3);
  canvas.fill(
      [](cairo_t* c) {
        path::circle(c, -5, -38, 4);
        path::circle(c, 5, -38, 4);
      },
      kOutline);
  canvas.stroke(
      [](cairo_t* c) {
        cairo_move_to(c, -30, -14);
        cairo_line_to(c, 30, -22);
        cairo_move_to(c, -30, -22);
        cairo_line_to(c, 30, -14);
      },
      kBone.shade, 5);
}

// A wooden cross stuck in a mound: where the zombie of a scene came from.
void graveMarker(const Canvas& canvas) {
  canvas.part([](cairo_t* c) { path::ellipse(c, 0, 30, 40, 12); }, kSand, 3, 3);
  canvas.part([](cairo_t* c) { cairo_rectangle(c, -6, -40, 12, 72); }, kDarkWood, 3);
  canvas.part([](cairo_t* c) { cairo_rectangle(c, -26, -24, 52, 12); }, kDarkWood, 3);
}

}  // namespace

void addHazardArt(ArtSet& art) {
  art.addCentred("Sprites/Props/Quicksand", 344, 144, quicksand);
  art.addCentred("Sprites/Props/WarningSign", 104, 136, warningSign);
  art.addCentred("Sprites/Props/GraveMarker", 96, 104, graveMarker);
}

}  // namespace artgen
