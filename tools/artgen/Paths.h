#pragma once
// Path builders: each appends one closed (or open) sub-path to the cairo context.
#include <cairo.h>

#include <functional>
#include <vector>

namespace artgen {

struct Point {
  double x = 0, y = 0;
};
inline Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
inline Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
inline Point operator*(Point a, double k) { return {a.x * k, a.y * k}; }

// Unit vector of a limb angle: 0 points down, +pi/2 points forward (-x), pi points up.
Point limbDir(double angle);

using PathFn = std::function<void(cairo_t*)>;

namespace path {

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void circle(cairo_t* cr, double cx, double cy, double r);
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void polygon(cairo_t* cr, const std::vector<Point>& points);
// A capsule from a to b whose radius tapers from ra to rb.
void limb(cairo_t* cr, Point a, Point b, double ra, double rb);
// A star with n points, outer radius ro, inner radius ri, first point at angle rot.
void star(cairo_t* cr, double cx, double cy, int n, double ro, double ri, double rot);
// A closed smooth curve through the points (Catmull-Rom turned into Bezier segments).
void smooth(cairo_t* cr, const std::vector<Point>& points);
// A round blob with n bumps of relative height amp, turned by rot.
void blob(cairo_t* cr, double cx, double cy, double r, int n, double amp, double rot);
// An open polyline (for strokes).
void polyline(cairo_t* cr, const std::vector<Point>& points);

}  // namespace path
}  // namespace artgen
