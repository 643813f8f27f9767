#pragma once
// Drawing helpers for the cartoon style on top of a cairo context: flat fills with a rim
// shade and a rim highlight, and dark outlines.
#include <cairo.h>

#include "tools/artgen/Colour.h"
#include "tools/artgen/Paths.h"

namespace artgen {

inline constexpr double kOutlineWidth = 4.0;

class Canvas {
 public:
  explicit Canvas(cairo_t* cr) : cr_(cr) {}
  cairo_t* cr() const { return cr_; }

  // Flat fill, a shade band on the lower right, a highlight band on the upper left, outline.
  void part(const PathFn& path, const Paint& paint, double shade = 5.0,
            double outline = kOutlineWidth) const;
  // The same with a pattern painted over the fill, inside the part, before shading.
  void part(const PathFn& path, const Paint& paint, const std::function<void()>& pattern,
            double shade = 5.0, double outline = kOutlineWidth) const;
  // Flat fill and outline only.
  void flat(const PathFn& path, const Colour& fill, double outline = kOutlineWidth) const;
  void fill(const PathFn& path, const Colour& colour) const;
  void stroke(const PathFn& path, const Colour& colour, double width) const;
  // A stroked line with a dark rim: an outline stroke under a narrower coloured stroke.
  void tube(const PathFn& path, const Colour& colour, double width,
            double outline = kOutlineWidth) const;

  // Scoped save/restore of the context state.
  class Saved {
   public:
    explicit Saved(const Canvas& canvas) : cr_(canvas.cr()) { cairo_save(cr_); }
    ~Saved() { cairo_restore(cr_); }
    Saved(const Saved&) = delete;
    Saved& operator=(const Saved&) = delete;

   private:
    cairo_t* cr_;
  };

 private:
  // Fills, inside the current clip, what the path shifted by (dx, dy) device pixels leaves open.
  void band(const PathFn& path, const Colour& colour, double dx, double dy) const;
  void setColour(const Colour& c) const;

  cairo_t* cr_;
};

}  // namespace artgen
