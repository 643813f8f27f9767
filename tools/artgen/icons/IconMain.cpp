// bt_iconart: draws the game's desktop icon (a zombie head on a beach badge) as a scalable SVG
// and as PNGs of the hicolor theme's usual sizes.
// Usage: bt_iconart <output folder>: writes <folder>/scalable/apps/bonetide.svg and
// <folder>/<N>x<N>/apps/bonetide.png, laid out as the hicolor icon theme expects.
#include <cairo-svg.h>
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/artgen/Canvas.h"
#include "tools/artgen/Colour.h"

namespace fs = std::filesystem;
using namespace artgen;

namespace {

constexpr double kDesign = 256.0;  // the icon is drawn on a 256-unit square, scaled to each size
constexpr int kPngSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

void circlePath(cairo_t* cr, double x, double y, double r) {
  // Without a new sub-path cairo would draw a line from the current point to the start of the arc.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
}

// A round badge: sky over sea over sand, clipped to the circle.
void drawBadge(const Canvas& c) {
  cairo_t* cr = c.cr();
  // Limits the clip to this function. The tip of the bandana's knot at (232, 66) is 121 units from
  // the centre, so a clip of radius 120 left in place would cut it.
  Canvas::Saved saved(c);
  circlePath(cr, 128, 128, 120);
  cairo_clip(cr);
  c.fill([](cairo_t* cr) { cairo_rectangle(cr, 0, 0, kDesign, kDesign); }, Colour::hex(0x8FD3F4));
  c.fill([](cairo_t* cr) { cairo_rectangle(cr, 0, 120, kDesign, 60); }, Colour::hex(0x2BA3C7));
  c.fill(
      [](cairo_t* cr) {
        cairo_move_to(cr, 0, 126);
        // Each curve is 32 units wide and starts where the last one ended, with a crest and a
        // trough around y = 126. Nine of them reach x = 288, past the right side, and the circle
        // clips what sticks out.
        for (int i = 0; i <= 8; ++i) cairo_curve_to(cr, i * 32 + 8, 118, i * 32 + 24, 134, i * 32 + 32, 126);
        cairo_line_to(cr, kDesign, 136);
        cairo_line_to(cr, 0, 136);
        cairo_close_path(cr);
      },
      Colour::hex(0x1C7FA3));
  c.fill([](cairo_t* cr) { cairo_rectangle(cr, 0, 180, kDesign, 80); }, Colour::hex(0xF2D49B));
  c.fill([](cairo_t* cr) { cairo_rectangle(cr, 0, 180, kDesign, 10); }, Colour::hex(0xD9B26F));
}

// Paints from back to front: the bandana comes after the head so that it covers the top of the
// head's outline.
void drawZombieHead(const Canvas& c) {
  const Paint skin = Paint::hex(0x8DBF5A, 0x5E8C3A);
  // Head, slightly lopsided.
  c.part(
      [](cairo_t* cr) {
        cairo_move_to(cr, 70, 120);
        cairo_curve_to(cr, 64, 60, 110, 38, 140, 40);
        cairo_curve_to(cr, 186, 42, 198, 84, 192, 124);
        cairo_curve_to(cr, 188, 176, 160, 206, 128, 206);
        cairo_curve_to(cr, 94, 206, 74, 170, 70, 120);
        cairo_close_path(cr);
      },
      skin, 10, 8);
  const Colour outline = Colour::hex(0x1E1A1A);
  // One round staring eye, one stitched shut.
  c.flat([](cairo_t* cr) { circlePath(cr, 108, 110, 20); }, Colour::hex(0xF4F1DE), 7);
  // The pupil sits 4 units left of and 4 below the eye's centre and stays inside the white: 5.7 +
  // 8 is less than the radius of 20.
  c.fill([](cairo_t* cr) { circlePath(cr, 104, 114, 8); }, outline);
  c.stroke(
      [](cairo_t* cr) {
        cairo_move_to(cr, 146, 96);
        cairo_line_to(cr, 174, 122);
        cairo_move_to(cr, 174, 96);
        cairo_line_to(cr, 146, 122);
      },
      outline, 8);
  // A crooked grin with stitches.
  c.stroke(
      [](cairo_t* cr) {
        cairo_move_to(cr, 96, 162);
        cairo_curve_to(cr, 120, 178, 146, 176, 170, 154);
      },
      outline, 8);
  c.stroke(
      [](cairo_t* cr) {
        for (int i = 0; i < 4; ++i) {
          // The stitches stand at x = 108, 126, 144 and 162, each 3.5 units higher than the last
          // to follow the grin, which ends higher on the right.
          const double x = 108 + i * 18;
          const double y = 168 - i * 3.5;
          cairo_move_to(cr, x, y - 12);
          cairo_line_to(cr, x + 2, y + 10);
        }
      },
      outline, 5);
  // A red pirate bandana over the top of the head.
  c.part(
      [](cairo_t* cr) {
        cairo_move_to(cr, 70, 96);
        cairo_curve_to(cr, 76, 48, 116, 30, 144, 34);
        cairo_curve_to(cr, 178, 38, 196, 62, 196, 92);
        cairo_curve_to(cr, 160, 74, 110, 76, 70, 96);
        cairo_close_path(cr);
      },
      Paint::hex(0xC0392B), 8, 8);
  c.part(
      [](cairo_t* cr) {
        cairo_move_to(cr, 194, 80);
        cairo_line_to(cr, 232, 66);
        cairo_line_to(cr, 222, 98);
        cairo_close_path(cr);
      },
      Paint::hex(0xC0392B), 6, 7);
}

void drawIcon(cairo_t* cr, double size) {
  // Coordinates and line widths scale together: at 16 pixels the factor is 0.0625, and a line of 8
  // units is half a pixel wide.
  cairo_scale(cr, size / kDesign, size / kDesign);
  const Canvas c(cr);
  drawBadge(c);
  // Drawn once the badge's clip is gone, since half of the line lies outside radius 120. It spans
  // 116 to 124 and so covers the clipped edge.
  c.stroke([](cairo_t* ctx) { circlePath(ctx, 128, 128, 120); }, Colour::hex(0x1E1A1A), 8);
  drawZombieHead(c);
}

bool writePng(const fs::path& file, int size) {
  // On failure cairo returns an error object rather than null, so the status of the PNG write also
  // reports a surface that could not be made.
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(surface);
  drawIcon(cr, size);
  cairo_destroy(cr);
  const bool ok = cairo_surface_write_to_png(surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok;
}

bool writeSvg(const fs::path& file) {
  cairo_surface_t* surface = cairo_svg_surface_create(file.c_str(), kDesign, kDesign);
  cairo_t* cr = cairo_create(surface);
  drawIcon(cr, kDesign);
  cairo_destroy(cr);
  // Finishing writes out the rest of the file, so the status is read after it and before the
  // surface is released.
  cairo_surface_finish(surface);
  const bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: bt_iconart <output folder>\n");
    return 2;
  }
  const fs::path root = argv[1];
  std::error_code error;
  fs::create_directories(root / "scalable" / "apps", error);
  bool ok = !error && writeSvg(root / "scalable" / "apps" / "bonetide.svg");
  for (int size : kPngSizes) {
    const fs::path folder = root / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
    fs::create_directories(folder, error);
    // Once a step has failed no further picture is written, though the remaining folders are still
    // made.
    ok = ok && !error && writePng(folder / "bonetide.png", size);
  }
  if (!ok) {
    std::fprintf(stderr, "bt_iconart: cannot write the icons into %s\n", root.c_str());
    return 1;
  }
  return 0;
}
