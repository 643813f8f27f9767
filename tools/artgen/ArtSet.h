#pragma once
// Everything the generator writes: sprites to draw and animation templates that use them.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tools/artgen/AnimationClip.h"
#include "tools/artgen/Canvas.h"

namespace artgen {

inline constexpr double kPixelsPerUnit = 128;
// Characters stand with their feet this far below the object's origin.
inline constexpr double kFeetBelowOrigin = 0.45 * kPixelsPerUnit;

using DrawFn = std::function<void(const Canvas&)>;

struct SpriteJob {
  std::string path;        // resource path without extension, e.g. "Sprites/Props/Rock"
  int width = 0;
  int height = 0;
  Point origin;            // canvas pixel (from the top left) that the drawing treats as (0, 0)
  bool crop = false;       // trim transparent margins; the pivot stays on the origin
  std::optional<Point> pivot;  // normalised pivot from the bottom left; by default the origin's
  DrawFn draw;
  bool tile = false;       // fills its picture edge to edge (backgrounds); others keep a clear border
};

struct ArtSet {
  std::vector<SpriteJob> sprites;
  std::vector<AnimationClip> clips;

  // A picture of a fixed size with its pivot in the middle; drawn with (0, 0) at the centre.
  void addCentred(std::string path, int width, int height, DrawFn draw);
  // A picture of a fixed size drawn from its top left corner, pivot in the middle.
  void addTopLeft(std::string path, int width, int height, DrawFn draw);
  // Like addTopLeft, for a tile that is meant to fill its picture to the edges.
  void addTile(std::string path, int width, int height, DrawFn draw);
  // A character on a roomy canvas, cropped; drawn with the feet at (0, 0), pivot on the body centre.
  void addCharacter(std::string path, DrawFn draw);
  // A cropped picture whose pivot is the drawing's (0, 0).
  void addCropped(std::string path, DrawFn draw);
};

}  // namespace artgen
