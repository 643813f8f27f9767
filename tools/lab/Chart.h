#pragma once
// A small chart drawn with cairo into a PNG: a title, a y axis with round ticks, one slot per
// category along x, and marks in data units (bars, stacked bars, ranges, lines with bands).
#include <cairo.h>

#include <string>
#include <vector>

namespace lab {

struct Rgb {
  double r = 0, g = 0, b = 0;
};
// Frees cairo's and fontconfig's caches once no chart is left, so a leak check sees none.
void ReleaseChartCaches();

// A colour per series that stays apart from its neighbours.
Rgb SeriesColour(std::size_t i);

class Chart {
 public:
  static constexpr int kWidth = 900, kHeight = 480;
  static constexpr int kSmallWidth = 330, kSmallHeight = 230;  // one of a set of small multiples

  // yMax is rounded up to a tick; categories label the x slots (none: x runs 0..xMax).
  Chart(const std::string& title, const std::string& yLabel, double yMax, std::vector<std::string> categories,
        int width = kWidth, int height = kHeight);
  ~Chart();
  Chart(const Chart&) = delete;
  Chart& operator=(const Chart&) = delete;

  // A continuous x axis from 0 to xMax instead of categories.
  void SetXRange(double xMax, const std::string& xLabel);

  // Marks in a category's slot; offset moves them sideways by that share of the slot, so that
  // several series share a slot (Offset gives mark i of n its place).
  static double Offset(std::size_t i, std::size_t n) { return (static_cast<double>(i) + 0.5) / static_cast<double>(n) - 0.5; }
  void Bar(std::size_t slot, double from, double to, Rgb colour, double widthShare = 0.6, double offset = 0);
  void Range(std::size_t slot, double low, double median, double high, Rgb colour, double widthShare = 0.35,
             double offset = 0);
  void Whisker(std::size_t slot, double low, double high, double offset = 0);  // a thin interval line
  void Label(std::size_t slot, double y, const std::string& text, double offset = 0, double size = 12);
  void HLine(double y, Rgb colour, const std::string& label = "");  // dashed, across the plot
  void Line(const std::vector<double>& y, Rgb colour);                                    // y at x = 0, 1, ...
  void Band(const std::vector<double>& low, const std::vector<double>& high, Rgb colour);  // filled, faint
  void Legend(const std::vector<std::pair<std::string, Rgb>>& entries);  // under the x axis
  void Note(const std::string& text);  // centred in the plot, for a chart without data

  bool WritePng(const std::string& file) const;

 private:
  double X(double slotCentre) const;  // slot index or x value to pixels
  double Y(double value) const;
  double SlotWidth() const;
  void DrawAxes(const std::string& title, const std::string& yLabel);
  void Text(double x, double y, const std::string& text, double size, double alignX, bool bold = false);

  cairo_surface_t* _surface = nullptr;
  cairo_t* _cr = nullptr;
  int _width = kWidth, _height = kHeight;
  double _left = kLeft, _top = kTop, _bottom = kBottom;
  double _yMax = 1, _xMax = 0;
  std::vector<std::string> _categories;
  static constexpr double kLeft = 70, kRight = 20, kTop = 48, kBottom = 56;
};

}  // namespace lab
