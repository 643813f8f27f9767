#pragma once
// Cutting a drawn quad down to the part that can meet the view. A sprite at a scale of
// thousands or a label of huge letters covers millions of pixels off screen; drawing the whole
// quad makes the renderer work (and, in software, allocate) in proportion to that size. The
// quad is cut, in its own unrotated frame, to the bounding box of the view seen from that frame,
// so what remains is never much larger than the view and draws the same pixels.
#include <array>
#include <optional>

#include "engine/Math.h"

namespace engine {

struct ScreenQuad {
  Rect dst;         // x, y of the top-left corner, y down, in pixels
  Vec2 pivot;       // the rotation centre from dst's top-left
  double angle = 0;  // degrees, clockwise on screen
  bool flipX = false, flipY = false;
};

struct ClippedVertex {
  Vec2 position;  // screen pixels, y down
  Vec2 uv;        // texture coordinates, 0 to 1
};

// The four corners (in order around the quad) of the part of quad that can meet view, with
// the texture coordinates that draw it exactly as the whole quad would; none when nothing of it
// is visible or its numbers are not finite. With the texture's size in texels, the cut is
// widened to whole texels (a renderer may round texture coordinates to texels: a sprite at a
// huge scale shows only a texel or two), each coordinate a hair inside its texel.
std::optional<std::array<ClippedVertex, 4>> ClipQuadToView(const ScreenQuad& quad, const Rect& view,
                                                           Vec2 texels = {0, 0});

}  // namespace engine
