/*
 * Builds shapes from a path function that is replayed for each pass: fill, clip, shade band, light
 * band and outline. Each pass clears the current path first, because cairo keeps the path outside
 * its saved state.
 */
#include "tools/artgen/Canvas.h"

#include "tools/artgen/Palette.h"

namespace artgen {

void Canvas::setColour(const Colour& c) const { cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a); }

// The offset is turned from device pixels into user units, so the light keeps its direction on
// screen when the drawing is rotated.
void Canvas::band(const PathFn& path, const Colour& colour, double dx, double dy) const {
  // Paint the colour, then punch out the shifted shape; works for shapes of several pieces.
  cairo_device_to_user_distance(cr_, &dx, &dy);
  // The group keeps the punch-out off what is already painted, and popping it brings back the
  // normal operator.
  cairo_push_group(cr_);
  setColour(colour);
  cairo_paint(cr_);
  cairo_set_operator(cr_, CAIRO_OPERATOR_DEST_OUT);
  cairo_new_path(cr_);
  cairo_save(cr_);
  cairo_translate(cr_, dx, dy);
  path(cr_);
  cairo_restore(cr_);
  cairo_set_source_rgba(cr_, 0, 0, 0, 1);
  cairo_fill(cr_);
  cairo_pop_group_to_source(cr_);
  cairo_paint(cr_);
}

void Canvas::part(const PathFn& path, const Paint& paint, double shade, double outline) const {
  part(path, paint, nullptr, shade, outline);
}

void Canvas::part(const PathFn& path, const Paint& paint, const std::function<void()>& pattern,
                  double shade, double outline) const {
  cairo_new_path(cr_);
  path(cr_);
  setColour(paint.base);
  // The path is kept for the clip, which holds the pattern and both bands inside the shape.
  cairo_fill_preserve(cr_);
  cairo_save(cr_);
  cairo_clip(cr_);
  if (pattern) pattern();
  // With shade 5 the shade shape moves by (-4, -5) and the light one by (2.25, 2.25).
  if (shade > 0) {
    // Over a pattern the shade is see-through so the pattern carries on into the shadow.
    band(path, pattern ? paint.shade.withAlpha(0.55) : paint.shade, -shade * 0.8, -shade);
    band(path, pattern ? paint.light.withAlpha(0.5) : paint.light, shade * 0.45, shade * 0.45);
  }
  cairo_restore(cr_);
  cairo_new_path(cr_);
  if (outline > 0) stroke(path, palette::kOutline, outline);
}

void Canvas::flat(const PathFn& path, const Colour& fill, double outline) const {
  this->fill(path, fill);
  if (outline > 0) stroke(path, palette::kOutline, outline);
}

void Canvas::fill(const PathFn& path, const Colour& colour) const {
  cairo_new_path(cr_);
  path(cr_);
  setColour(colour);
  cairo_fill(cr_);
}

void Canvas::stroke(const PathFn& path, const Colour& colour, double width) const {
  cairo_new_path(cr_);
  path(cr_);
  setColour(colour);
  cairo_set_line_width(cr_, width);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr_);
}

void Canvas::tube(const PathFn& path, const Colour& colour, double width, double outline) const {
  // Width 4 with outline 2.5 gives a dark stroke of 9, so 2.5 shows on each side.
  stroke(path, palette::kOutline, width + 2 * outline);
  stroke(path, colour, width);
}

}  // namespace artgen
