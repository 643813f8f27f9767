/*
 * Builds outlines on a cairo context without filling or stroking them, so the caller decides how
 * they are painted. The simple shapes go straight to cairo arcs and lines; star computes its
 * corners and hands them to polygon, and blob does the same with smooth.
 */
#include "tools/artgen/Paths.h"

#include <cmath>

namespace artgen {

// Cairo's y axis grows downwards, so the cosine in y makes angle 0 point down, and the minus on
// the sine turns pi/2 towards -x.
Point limbDir(double angle) { return {-std::sin(angle), std::cos(angle)}; }

namespace path {

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  // A unit circle is traced in scaled space. The restore brings back the old matrix but keeps the
  // path, so a later stroke has an even width. Neither radius may be 0, as cairo rejects a matrix
  // that can't be inverted.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_close_path(cr);
  cairo_restore(cr);
}

void circle(cairo_t* cr, double cx, double cy, double r) { ellipse(cr, cx, cy, r, r); }

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Caps the radius so opposite corners can't overlap: a 10 by 4 box asked for radius 8 gets 2.
  r = std::min(r, std::min(w, h) / 2);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
  cairo_close_path(cr);
}

void polygon(cairo_t* cr, const std::vector<Point>& points) {
  if (points.empty()) return;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, points[0].x, points[0].y);
  for (size_t i = 1; i < points.size(); ++i) cairo_line_to(cr, points[i].x, points[i].y);
  cairo_close_path(cr);
}

void limb(cairo_t* cr, Point a, Point b, double ra, double rb) {
  const double angle = std::atan2(b.y - a.y, b.x - a.x);
  cairo_new_sub_path(cr);
  // Half circle around the far end, then one around the near end; cairo_arc adds the straight
  // sides itself by joining the current point to the arc's start.
  cairo_arc(cr, b.x, b.y, rb, angle - M_PI / 2, angle + M_PI / 2);
  cairo_arc(cr, a.x, a.y, ra, angle + M_PI / 2, angle + 1.5 * M_PI);
  cairo_close_path(cr);
}

void star(cairo_t* cr, double cx, double cy, int n, double ro, double ri, double rot) {
  std::vector<Point> points;
  for (int i = 0; i < 2 * n; ++i) {
    const double r = (i % 2 == 0) ? ro : ri;
    const double a = rot + i * M_PI / n;
    points.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  polygon(cr, points);
}

void smooth(cairo_t* cr, const std::vector<Point>& p) {
  const size_t n = p.size();
  if (n < 3) return;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, p[0].x, p[0].y);
  for (size_t i = 0; i < n; ++i) {
    // Neighbours wrap around to close the curve. Adding n before subtracting 1 keeps the unsigned
    // index from underflowing at i = 0.
    const Point& p0 = p[(i + n - 1) % n];
    const Point& p1 = p[i];
    const Point& p2 = p[(i + 1) % n];
    const Point& p3 = p[(i + 2) % n];
    const Point c1 = p1 + (p2 - p0) * (1.0 / 6.0);
    const Point c2 = p2 - (p3 - p1) * (1.0 / 6.0);
    cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, p2.x, p2.y);
  }
  cairo_close_path(cr);
}

void blob(cairo_t* cr, double cx, double cy, double r, int n, double amp, double rot) {
  std::vector<Point> points;
  const int steps = n * 2;
  for (int i = 0; i < steps; ++i) {
    const double a = rot + i * 2 * M_PI / steps;
    // Bumps rise by amp but dips sink by only 0.3 of it: r 40 and amp 0.12 give 44.8 and 38.56.
    const double rr = r * (i % 2 == 0 ? 1 + amp : 1 - amp * 0.3);
    points.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
  }
  smooth(cr, points);
}

void polyline(cairo_t* cr, const std::vector<Point>& points) {
  if (points.empty()) return;
  cairo_move_to(cr, points[0].x, points[0].y);
  for (size_t i = 1; i < points.size(); ++i) cairo_line_to(cr, points[i].x, points[i].y);
}

}  // namespace path
}  // namespace artgen
