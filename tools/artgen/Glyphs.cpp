/*
 * Turns text into thick rounded shapes without a font. Each supported character is a path in a box
 * 100 units tall; drawText scales it to the style's height, tilts it and strokes it four times in
 * shrinking widths to get rim, shade, fill and highlight. Both drawText and textWidth step by the
 * same advance and gap, so a change to either constant moves drawing and measuring together.
 */
#include "tools/artgen/Glyphs.h"

#include <cmath>

#include "tools/artgen/Palette.h"

namespace artgen {
namespace {

constexpr double kBox = 100;
constexpr double kGap = 14;

// Characters that skeleton doesn't know also take 62 units but draw no path, so a space leaves a
// gap.
double advance(char ch) { return ch == 'I' ? 30 : 62; }

void skeleton(cairo_t* c, char ch) {
  // Leaves the current point at the last point given, which lets a cairo_curve_to carry straight
  // on, as in '5' and 'B'.
  auto line = [c](std::initializer_list<Point> points) { path::polyline(c, points); };
  switch (ch) {
    case '0': path::ellipse(c, 30, 50, 22, 38); break;
    case '1': line({{16, 24}, {32, 12}, {32, 88}}); break;
    case '2':
      cairo_new_sub_path(c);
      cairo_arc(c, 30, 32, 20, M_PI, 2 * M_PI + 0.6);
      cairo_line_to(c, 10, 88);
      cairo_line_to(c, 52, 88);
      break;
    case '3':
      cairo_new_sub_path(c);
      // The upper arc ends at (30, 48), exactly where the lower one starts, so no joining line
      // appears.
      cairo_arc(c, 30, 30, 18, M_PI + 0.3, 2.5 * M_PI);
      cairo_arc(c, 30, 68, 20, -0.5 * M_PI, M_PI - 0.3);
      break;
    case '4': line({{42, 88}, {42, 12}, {8, 64}, {56, 64}}); break;
    case '5':
      line({{50, 12}, {16, 12}, {13, 48}});
      cairo_curve_to(c, 25, 40, 53, 42, 53, 66);
      cairo_curve_to(c, 53, 92, 18, 94, 10, 80);
      break;
    case '6':
      path::circle(c, 30, 66, 21);
      // The tail ends at (9, 66), the leftmost point of the ring: 30 - 21.
      cairo_move_to(c, 46, 14);
      cairo_curve_to(c, 24, 12, 9, 36, 9, 66);
      break;
    case '7': line({{8, 12}, {52, 12}, {24, 88}}); break;
    case '8':
      path::circle(c, 30, 30, 17);
      path::circle(c, 30, 68, 21);
      break;
    case '9':
      path::circle(c, 30, 34, 21);
      cairo_move_to(c, 51, 34);
      cairo_curve_to(c, 51, 62, 40, 86, 14, 88);
      break;
    case '+':
      line({{30, 26}, {30, 74}});
      line({{6, 50}, {54, 50}});
      break;
    case 'B':
      line({{10, 12}, {10, 88}});
      line({{10, 12}, {30, 12}});
      cairo_curve_to(c, 52, 12, 52, 49, 30, 49);
      line({{30, 49}, {10, 49}});
      line({{10, 49}, {32, 49}});
      cairo_curve_to(c, 57, 49, 57, 88, 32, 88);
      line({{32, 88}, {10, 88}});
      break;
    case 'D':
      line({{10, 12}, {10, 88}, {26, 88}});
      cairo_curve_to(c, 58, 88, 58, 12, 26, 12);
      cairo_close_path(c);
      break;
    case 'E':
      line({{50, 12}, {10, 12}, {10, 88}, {50, 88}});
      line({{10, 50}, {42, 50}});
      break;
    case 'I': line({{15, 10}, {15, 90}}); break;
    case 'N': line({{10, 90}, {10, 10}, {50, 90}, {50, 10}}); break;
    case 'O': path::ellipse(c, 30, 50, 23, 38); break;
    case 'T':
      line({{6, 12}, {54, 12}});
      line({{30, 12}, {30, 90}});
      break;
    default: break;
  }
}

}  // namespace

double textWidth(const std::string& text, const TextStyle& style) {
  double units = 0;
  for (char ch : text) units += advance(ch) + kGap;
  // Drops the gap after the last character. "10" in the default style gives (152 - 14 + 6) * 0.88
  // + 12 + 15 = 153.72. Tilt isn't counted, and an empty text still yields 19.96.
  return (units - kGap + 6) * style.height / kBox + 2 * style.outline + style.stem;
}

void drawText(const Canvas& canvas, const std::string& text, double x, double y, const TextStyle& style) {
  cairo_t* cr = canvas.cr();
  const double scale = style.height / kBox;
  double pen = x + style.outline + style.stem / 2;
  int index = 0;
  for (char ch : text) {
    Canvas::Saved saved(canvas);
    const double w = advance(ch) * scale;
    // Moves the origin to the middle of the glyph box, so that the letter turns about its centre,
    // then moves back to the top left corner.
    cairo_translate(cr, pen + w / 2, y + style.height / 2);
    cairo_rotate(cr, (index % 2 == 0 ? -1 : 1) * style.tilt);
    cairo_translate(cr, -w / 2, -style.height / 2);
    auto glyph = [&](double dy) {
      // The scale is undone before stroking, so it shapes the path but not the line width, which
      // stays in pixels. dy is captured by value because it ends with the outer call.
      return [&, dy](cairo_t* c) {
        cairo_save(c);
        cairo_translate(c, 0, dy);
        cairo_scale(c, scale, scale);
        skeleton(c, ch);
        cairo_restore(c);
      };
    };
    // Widest first, as each stroke covers the one before. By default the widths are 27, 15, 10.8
    // and 2.7; the fill is shifted up by 1.8, which leaves the shade visible along the lower edge.
    canvas.stroke(glyph(0), palette::kOutline, style.stem + 2 * style.outline);
    canvas.stroke(glyph(0), style.paint.shade, style.stem);
    canvas.stroke(glyph(-style.stem * 0.12), style.paint.base, style.stem * 0.72);
    canvas.stroke(glyph(-style.stem * 0.3), style.paint.light, style.stem * 0.18);
    pen += (advance(ch) + kGap) * scale;
    ++index;
  }
}

}  // namespace artgen
