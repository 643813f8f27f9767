#pragma once
// Chunky stroke letters for numbers and titles, drawn without fonts so every machine
// produces the same pixels. A glyph's skeleton lies in a box 100 units tall.
#include <string>

#include "tools/artgen/Canvas.h"

namespace artgen {

struct TextStyle {
  double height = 88;    // pixel height of the glyph box
  double stem = 15;      // pixel width of the letter strokes
  double outline = 6;    // pixel width of the dark rim on each side
  Paint paint;           // fill; its shade shows along the lower edge
  double tilt = 0;       // alternate letters lean by this many radians
};

// Pixel width of a text in this style.
double textWidth(const std::string& text, const TextStyle& style);
// Draws the text (digits, "+" and the letters B D E I N O T) with its top left at (x, y).
void drawText(const Canvas& canvas, const std::string& text, double x, double y, const TextStyle& style);

}  // namespace artgen
