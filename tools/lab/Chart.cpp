/*
 * Draws a chart straight onto a cairo image, with no list of marks kept: each call paints at once,
 * so later marks cover earlier ones. The constructor fixes margins and y scale, clears the image
 * to white and draws the axes; marks then turn data units into pixels through X and Y. A chart
 * without categories needs SetXRange before its lines and bands, because that call changes what X
 * returns. WritePng saves whatever has been painted so far.
 */
#include "tools/lab/Chart.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace lab {
namespace {

// 1, 2 or 5 times a power of ten, so that about five ticks cover max.
double TickStep(double max) {
  // The floor of 1e-9 keeps log10 finite when max is 0 or negative. For max 100, raw is 20 and
  // power 10; 1 * 10 is too small, 2 * 10 fits, so the step is 20.
  const double raw = std::max(max, 1e-9) / 5;
  const double power = std::pow(10, std::floor(std::log10(raw)));
  for (double m : {1.0, 2.0, 5.0, 10.0})
    if (raw <= m * power) return m * power;
  // Reached only when rounding in log10 or pow leaves raw just above ten times power.
  return 10 * power;
}

std::string Number(double v) {
  char text[32];
  // Ticks are built by repeated addition, so a value within 1e-9 of a whole number prints without
  // decimals.
  std::snprintf(text, sizeof text, std::fabs(v - std::round(v)) < 1e-9 ? "%.0f" : "%.1f", v);
  return text;
}

}  // namespace

void ReleaseChartCaches() {
  // Cairo must have no live objects here. It goes before fontconfig because its cached fonts can
  // still hold fontconfig data.
  cairo_debug_reset_static_data();
  FcFini();
}

Rgb SeriesColour(std::size_t i) {
  static const Rgb palette[] = {{0.12, 0.47, 0.71}, {1.00, 0.50, 0.05}, {0.17, 0.63, 0.17}, {0.84, 0.15, 0.16},
                                {0.58, 0.40, 0.74}, {0.55, 0.34, 0.29}, {0.89, 0.47, 0.76}, {0.50, 0.50, 0.50},
                                {0.74, 0.74, 0.13}, {0.09, 0.75, 0.81}, {0.35, 0.20, 0.60}, {0.90, 0.70, 0.10}};
  // The colours repeat after the twelfth: series 12 looks like series 0.
  return palette[i % (sizeof palette / sizeof palette[0])];
}

Chart::Chart(const std::string& title, const std::string& yLabel, double yMax, std::vector<std::string> categories,
             int width, int height)
    : _width(width), _height(height), _categories(std::move(categories)) {
  // Narrow charts get tighter margins. They must be set before DrawAxes, which places everything
  // by them.
  if (width < kWidth) {
    _left = 46;
    _top = 30;
    _bottom = 40;
  }
  const double step = TickStep(yMax);
  // Rounds up to a whole number of steps: 93 gives step 20 and an axis up to 100. At least one
  // step is kept, so _yMax stays above 0 and Y can divide by it.
  _yMax = std::max(step, std::ceil(std::max(yMax, 0.0) / step) * step);
  _surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, _width, _height);
  _cr = cairo_create(_surface);
  cairo_set_source_rgb(_cr, 1, 1, 1);
  cairo_paint(_cr);
  DrawAxes(title, yLabel);
}

Chart::~Chart() {
  cairo_destroy(_cr);
  cairo_surface_destroy(_surface);
}

double Chart::SlotWidth() const {
  // Counting at least one slot avoids a division by zero when there are no categories.
  return (_width - _left - kRight) / static_cast<double>(std::max<std::size_t>(1, _categories.size()));
}

double Chart::X(double slot) const {
  // Once SetXRange has set _xMax, the argument is an x value; before that it is a slot index and
  // the result is the slot's centre. With four categories at width 900 a slot is 810 / 4 = 202.5
  // pixels, so slot 0 is centred at 171.25.
  if (_xMax > 0) return _left + slot / _xMax * (_width - _left - kRight);
  return _left + (slot + 0.5) * SlotWidth();
}

double Chart::Y(double value) const {
  // Values off the axis are pinned to its edge, so marks stay inside the plot. Cairo's y grows
  // downwards, hence the subtraction: at height 480, 50 of 100 lands at 480 - 56 - 188 = 236.
  const double clamped = std::clamp(value, 0.0, _yMax);
  return _height - _bottom - clamped / _yMax * (_height - _top - _bottom);
}

void Chart::Text(double x, double y, const std::string& text, double size, double alignX, bool bold) {
  cairo_select_font_face(_cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(_cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(_cr, text.c_str(), &e);
  // alignX is the share of the text width lying left of x: 0 starts at x, 0.5 centres, 1 ends
  // there. Subtracting x_bearing lines up the visible ink rather than the pen origin.
  cairo_move_to(_cr, x - alignX * e.width - e.x_bearing, y);
  cairo_show_text(_cr, text.c_str());
}

void Chart::DrawAxes(const std::string& title, const std::string& yLabel) {
  const bool small = _width < kWidth;
  cairo_set_source_rgb(_cr, 0.1, 0.1, 0.1);
  Text(_width / 2.0, small ? 19 : 28, title, small ? 14 : 18, 0.5, true);
  const double step = TickStep(_yMax);
  cairo_set_line_width(_cr, 1);
  // The half step of slack keeps the top tick when the repeated additions end slightly above
  // _yMax.
  for (double v = 0; v <= _yMax + step / 2; v += step) {
    cairo_set_source_rgb(_cr, 0.88, 0.88, 0.88);
    cairo_move_to(_cr, _left, Y(v) + 0.5);
    cairo_line_to(_cr, _width - kRight, Y(v) + 0.5);
    cairo_stroke(_cr);
    cairo_set_source_rgb(_cr, 0.25, 0.25, 0.25);
    Text(_left - 8, Y(v) + 4, Number(v), small ? 11 : 12, 1);
  }
  // The save and restore pair confines the shift and rotation to the y label; without it, all
  // later drawing would be turned as well.
  cairo_save(_cr);
  cairo_translate(_cr, small ? 12 : 18, (_top + _height - _bottom) / 2);
  cairo_rotate(_cr, -M_PI / 2);
  Text(0, 0, yLabel, small ? 11 : 13, 0.5);
  cairo_restore(_cr);
  cairo_set_source_rgb(_cr, 0.25, 0.25, 0.25);
  cairo_move_to(_cr, _left + 0.5, _top);
  cairo_line_to(_cr, _left + 0.5, _height - _bottom + 0.5);
  cairo_line_to(_cr, _width - kRight, _height - _bottom + 0.5);
  cairo_stroke(_cr);
  for (std::size_t i = 0; i < _categories.size(); ++i) Text(X(static_cast<double>(i)), _height - _bottom + 20, _categories[i], 12, 0.5);
}

void Chart::SetXRange(double xMax, const std::string& xLabel) {
  const double step = TickStep(xMax);
  // Set before the tick labels are drawn, because X needs it to place them by value.
  _xMax = std::max(step, std::ceil(std::max(xMax, 0.0) / step) * step);
  cairo_set_source_rgb(_cr, 0.25, 0.25, 0.25);
  const bool small = _width < kWidth;
  for (double v = 0; v <= _xMax + step / 2; v += step) Text(X(v), _height - _bottom + (small ? 15 : 20), Number(v), small ? 11 : 12, 0.5);
  Text(_width / 2.0, _height - (small ? 6 : 12), xLabel, small ? 11 : 13, 0.5);
}

void Chart::Bar(std::size_t slot, double from, double to, Rgb c, double widthShare, double offset) {
  // Both widthShare and offset are shares of the slot; x is the bar's left edge.
  const double w = SlotWidth() * widthShare, x = X(static_cast<double>(slot)) + offset * SlotWidth() - w / 2;
  cairo_set_source_rgb(_cr, c.r, c.g, c.b);
  // Expects from <= to, so that the height, a difference of pixel rows, is not negative.
  cairo_rectangle(_cr, x, Y(to), w, Y(from) - Y(to));
  cairo_fill(_cr);
}

void Chart::Range(std::size_t slot, double low, double median, double high, Rgb c, double widthShare, double offset) {
  const double x = X(static_cast<double>(slot)) + offset * SlotWidth(), w = SlotWidth() * widthShare;
  cairo_set_source_rgba(_cr, c.r, c.g, c.b, 0.35);
  // At least one pixel high, so a range whose low equals its high still shows.
  cairo_rectangle(_cr, x - w / 2, Y(high), w, std::max(1.0, Y(low) - Y(high)));
  cairo_fill(_cr);
  cairo_set_source_rgb(_cr, c.r, c.g, c.b);
  cairo_set_line_width(_cr, 3);
  cairo_move_to(_cr, x - w / 2, Y(median));
  cairo_line_to(_cr, x + w / 2, Y(median));
  cairo_stroke(_cr);
}

void Chart::Whisker(std::size_t slot, double low, double high, double offset) {
  // The caps take a tenth of the slot but at most 8 pixels, so wide slots don't stretch them.
  const double x = X(static_cast<double>(slot)) + offset * SlotWidth(), w = std::min(8.0, SlotWidth() * 0.1);
  cairo_set_source_rgb(_cr, 0.15, 0.15, 0.15);
  cairo_set_line_width(_cr, 1.2);
  cairo_move_to(_cr, x, Y(low));
  cairo_line_to(_cr, x, Y(high));
  for (double y : {low, high}) {
    cairo_move_to(_cr, x - w / 2, Y(y));
    cairo_line_to(_cr, x + w / 2, Y(y));
  }
  cairo_stroke(_cr);
}

void Chart::Label(std::size_t slot, double y, const std::string& text, double offset, double size) {
  cairo_set_source_rgb(_cr, 0.15, 0.15, 0.15);
  Text(X(static_cast<double>(slot)) + offset * SlotWidth(), Y(y) - 6, text, size, 0.5);
}

void Chart::HLine(double y, Rgb c, const std::string& label) {
  const double dash[] = {6, 4};
  cairo_set_source_rgb(_cr, c.r, c.g, c.b);
  cairo_set_line_width(_cr, 1.5);
  cairo_set_dash(_cr, dash, 2, 0);
  cairo_move_to(_cr, _left, Y(y) + 0.5);
  cairo_line_to(_cr, _width - kRight, Y(y) + 0.5);
  cairo_stroke(_cr);
  // The dash pattern stays in the context, so it is cleared here or later strokes would be dashed
  // too.
  cairo_set_dash(_cr, nullptr, 0, 0);
  if (!label.empty()) Text(_width - kRight - 4, Y(y) - 4, label, 11, 1);
}

void Chart::Line(const std::vector<double>& y, Rgb c) {
  if (y.empty()) return;
  cairo_set_source_rgb(_cr, c.r, c.g, c.b);
  cairo_set_line_width(_cr, 2.5);
  for (std::size_t i = 0; i < y.size(); ++i)
    (i == 0 ? cairo_move_to : cairo_line_to)(_cr, X(static_cast<double>(i)), Y(y[i]));
  // A single point has no length to stroke, so a small circle makes it visible.
  if (y.size() == 1) cairo_arc(_cr, X(0), Y(y[0]), 3, 0, 2 * M_PI);
  cairo_stroke(_cr);
}

void Chart::Band(const std::vector<double>& low, const std::vector<double>& high, Rgb c) {
  // The shorter list sets the length, and fewer than two points enclose no area.
  const std::size_t n = std::min(low.size(), high.size());
  if (n < 2) return;
  cairo_set_source_rgba(_cr, c.r, c.g, c.b, 0.15);
  for (std::size_t i = 0; i < n; ++i) (i == 0 ? cairo_move_to : cairo_line_to)(_cr, X(static_cast<double>(i)), Y(high[i]));
  // The outline runs right along high and back left along low. Testing before the decrement lets
  // the unsigned index reach 0 without wrapping.
  for (std::size_t i = n; i-- > 0;) cairo_line_to(_cr, X(static_cast<double>(i)), Y(low[i]));
  cairo_close_path(_cr);
  cairo_fill(_cr);
}

void Chart::Legend(const std::vector<std::pair<std::string, Rgb>>& entries) {
  // Small charts keep it in the plot's top corner; big ones under the axis, off the data.
  const bool small = _width < kWidth;
  double x = _left + 10;
  const double y = small ? _top + 2 : _height - 20;
  for (const auto& [name, c] : entries) {
    cairo_set_source_rgb(_cr, c.r, c.g, c.b);
    const double box = small ? 9 : 12;
    cairo_rectangle(_cr, x, y, box, box);
    cairo_fill(_cr);
    cairo_set_source_rgb(_cr, 0.15, 0.15, 0.15);
    Text(x + box + 4, y + box - 1, name, small ? 10 : 12, 0);
    cairo_text_extents_t e;
    // Text has just set the font and size, so this measures the name as it was drawn, and the next
    // entry starts after it.
    cairo_text_extents(_cr, name.c_str(), &e);
    x += box + 4 + e.x_advance + (small ? 8 : 16);
  }
}

void Chart::Note(const std::string& text) {
  cairo_set_source_rgb(_cr, 0.4, 0.4, 0.4);
  Text(_width / 2.0, _height / 2.0, text, _width < kWidth ? 12 : 16, 0.5);
}

bool Chart::WritePng(const std::string& file) const {
  cairo_surface_flush(_surface);
  return cairo_surface_write_to_png(_surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace lab
