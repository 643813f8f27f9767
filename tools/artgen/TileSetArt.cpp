/*
 * Draws the seven boardwalk tiles and registers each under its index. The painters work around the
 * tile's centre, from -kHalf to kHalf, and parts that continue into a neighbour are drawn past the
 * border so that no gap or cut edge shows at the join.
 */
#include "tools/artgen/TileSetArt.h"

#include <string>

#include "tools/artgen/Palette.h"

namespace artgen {
namespace {

using namespace palette;

// 0.64 * 128 is 81.92, rounded up to a whole pixel.
constexpr int kTile = 82;  // pixels: 0.64 units at 128 pixels per unit
constexpr double kHalf = kTile / 2.0;

// A plank running across the whole tile, so neighbouring planks join without a seam; the ends
// get a darker cut edge.
void plank(const Canvas& canvas, bool leftEnd, bool rightEnd) {
  // An end stops 4 pixels inside the tile, at -37 or 37; a continuing side overshoots by one, to
  // -42 or 42.
  const double x0 = leftEnd ? -kHalf + 4 : -kHalf - 1;
  const double x1 = rightEnd ? kHalf - 4 : kHalf + 1;
  canvas.fill([&](cairo_t* c) { cairo_rectangle(c, x0, -kHalf + 10, x1 - x0, kTile - 20); }, kWood.base);
  canvas.fill([&](cairo_t* c) { cairo_rectangle(c, x0, kHalf - 18, x1 - x0, 8); }, kWood.shade);
  canvas.stroke(
      [&](cairo_t* c) {
        cairo_move_to(c, x0, -kHalf + 10);
        cairo_line_to(c, x1, -kHalf + 10);
        cairo_move_to(c, x0, kHalf - 10);
        cairo_line_to(c, x1, kHalf - 10);
        if (leftEnd) {
          cairo_move_to(c, x0, -kHalf + 10);
          cairo_line_to(c, x0, kHalf - 10);
        }
        if (rightEnd) {
          cairo_move_to(c, x1, -kHalf + 10);
          cairo_line_to(c, x1, kHalf - 10);
        }
      },
      kOutline, 4);
  canvas.stroke(
      [&](cairo_t* c) {
        // The grain line stays 6 pixels inside the plank's ends, so it need not match the next
        // tile's.
        cairo_move_to(c, x0 + 6, -4);
        cairo_curve_to(c, -10, -10, 10, 2, x1 - 6, -6);
      },
      kWood.shade, 2);
  // An end plank gets its nail on the cut side, and a middle plank only the left one.
  for (double nx : {-kHalf + 12.0, kHalf - 12.0})
    if ((nx < 0 && leftEnd) || (nx > 0 && rightEnd) || (!leftEnd && !rightEnd && nx < 0))
      canvas.fill([&](cairo_t* c) { path::circle(c, nx, 0, 3); }, kOutline);
}

void post(const Canvas& canvas, bool top) {
  const double y0 = top ? -kHalf + 8 : -kHalf - 1;
  // The height carries the lower edge far past the tile's bottom at 41, so no outline crosses the
  // join with the post below.
  canvas.part([&](cairo_t* c) { cairo_rectangle(c, -14, y0, 28, kHalf - y0 + kHalf + 1); }, kDarkWood, 4);
  if (top) canvas.fill([&](cairo_t* c) { path::ellipse(c, 0, y0 + 2, 14, 5); }, kWood.base);
}

void rope(const Canvas& canvas) {
  canvas.tube(
      [&](cairo_t* c) {
        // Both ends leave the tile at y = -10, so ropes meet at one height; the curve sags to y =
        // 3.5 in the middle.
        cairo_move_to(c, -kHalf - 1, -10);
        cairo_curve_to(c, -14, 8, 14, 8, kHalf + 1, -10);
      },
      kCream.shade, 6, 3);
}

void sandPatch(const Canvas& canvas) {
  canvas.fill([&](cairo_t* c) { path::ellipse(c, 0, 8, kHalf - 4, 14); }, kWetSand.base);
}

}  // namespace

void addTileSets(ArtSet& art) {
  using Draw = void (*)(const Canvas&);
  // The position in this table becomes the number in the file name, so reordering entries renames
  // tiles.
  static constexpr Draw kTiles[] = {
      [](const Canvas& c) { plank(c, true, false); },   // 0 plank, left end
      [](const Canvas& c) { plank(c, false, false); },  // 1 plank, middle
      [](const Canvas& c) { plank(c, false, true); },   // 2 plank, right end
      [](const Canvas& c) { post(c, true); },           // 3 post top
      [](const Canvas& c) { post(c, false); },          // 4 post
      [](const Canvas& c) { rope(c); },                 // 5 rope
      [](const Canvas& c) { sandPatch(c); },            // 6 wet sand under the walk
  };
  for (std::size_t i = 0; i < std::size(kTiles); ++i) {
    art.addCentred("Sprites/TileSets/Boardwalk/Tile_" + std::to_string(i), kTile, kTile, kTiles[i]);
    // Relies on addCentred having just appended its sprite; the flag turns off the writer's border
    // check for uncropped pictures.
    art.sprites.back().tile = true;  // grid cells join their neighbours edge to edge
  }
}

}  // namespace artgen
