#include "tools/artgen/HazardArt.h"

#include <cmath>

#include "tools/artgen/Palette.h"

namespace artgen {
namespace {

using namespace palette;

constexpr Paint kMire = Paint::hex(0x8A5A2E, 0x5E3A1B);
constexpr Paint kSignYellow = Paint::hex(0xF7C52B, 0xD39A12);

// A sunken pit of brown mud with a pale, broken rim and slow bubbles: it reads at once as
// something other than sand, and darker than anything the herd may walk on.
void quicksand(const Canvas& canvas) {
  canvas.part([](cairo_t* c) { path::ellipse(c, 0, 0, 156, 56); }, Paint::of(kSand.shade.darker(0.1)), 4, 4);
  canvas.part([](cairo_t* c) { path::ellipse(c, 2, 3, 138, 44); }, kMire, 6, 4);
  const Canvas::Saved saved(canvas);
  path::ellipse(canvas.cr(), 2, 3, 134, 40);
  cairo_clip(canvas.cr());
  canvas.fill([](cairo_t* c) { path::ellipse(c, 8, 8, 96, 26); }, kMire.shade.darker(0.25));
  canvas.stroke(
      [](cairo_t* c) {
        for (double r = 18; r < 110; r += 24) {
          cairo_new_sub_path(c);
          cairo_arc(c, 8, 8, r, 0.3, 2.6);
        }
      },
      kMire.base.lighter(0.2), 4);
  for (const Point b : {Point{-70, -6}, Point{44, -14}, Point{92, 10}, Point{-28, 18}})
    canvas.part([b](cairo_t* c) { path::circle(c, b.x, b.y, 7); }, Paint::of(kMire.base.lighter(0.3)), 2, 2.5);
}

// A yellow warning board on a post with a black skull: danger ahead, from afar.
void warningSign(const Canvas& canvas) {
  canvas.part([](cairo_t* c) { cairo_rectangle(c, -7, -4, 14, 66); }, kDarkWood, 3);
  const auto board = [](cairo_t* c) { path::polygon(c, {{0, -56}, {42, 8}, {-42, 8}}); };
  canvas.stroke(board, kOutline, 12);
  canvas.part(board, kSignYellow, 5, 0);
  canvas.part([](cairo_t* c) { path::circle(c, 0, -16, 12); }, Paint::of(kOutline), 0, 0);
  canvas.fill([](cairo_t* c) { cairo_rectangle(c, -6, -7, 12, 8); }, kOutline);
  for (double x : {-5.0, 5.0}) canvas.fill([x](cairo_t* c) { path::circle(c, x, -17, 3.4); }, kSignYellow.base);
  canvas.stroke(
      [](cairo_t* c) {
        cairo_move_to(c, -18, -1);
        cairo_line_to(c, 18, 5);
        cairo_move_to(c, -18, 5);
        cairo_line_to(c, 18, -1);
      },
      kOutline, 5);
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
