#include "engine/render/QuadClip.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// p turned by degrees clockwise on a y-down screen around centre.
Vec2 Turn(Vec2 p, Vec2 centre, double degrees) {
  const double a = degrees * 3.14159265358979323846 / 180.0, c = std::cos(a), s = std::sin(a);
  const double dx = p.x - centre.x, dy = p.y - centre.y;
  return {static_cast<float>(centre.x + c * dx - s * dy), static_cast<float>(centre.y + s * dx + c * dy)};
}
}  // namespace

std::optional<std::array<ClippedVertex, 4>> ClipQuadToView(const ScreenQuad& quad, const Rect& view, Vec2 texels) {
  const Rect& d = quad.dst;
  if (!IsFinite(Vec2{d.x, d.y}) || !IsFinite(Vec2{d.width, d.height}) || !IsFinite(quad.pivot) ||
      !std::isfinite(quad.angle) || d.width <= 0 || d.height <= 0)
    return std::nullopt;
  const Vec2 centre{d.x + quad.pivot.x, d.y + quad.pivot.y};
  // The view's corners in the quad's unrotated frame, and their bounding box.
  float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
  for (const Vec2 corner : {Vec2{view.x, view.y}, Vec2{view.x + view.width, view.y},
                            Vec2{view.x + view.width, view.y + view.height}, Vec2{view.x, view.y + view.height}}) {
    const Vec2 q = Turn(corner, centre, -quad.angle);
    minX = std::min(minX, q.x), maxX = std::max(maxX, q.x);
    minY = std::min(minY, q.y), maxY = std::max(maxY, q.y);
  }
  float left = std::max(d.x, minX), right = std::min(d.x + d.width, maxX);
  float top = std::max(d.y, minY), bottom = std::min(d.y + d.height, maxY);
  if (!(left < right) || !(top < bottom)) return std::nullopt;
  // Out to whole texels; texel edges of the mirrored texture are the same lines.
  auto widen = [](float& low, float& high, float start, float size, float count) {
    if (count <= 0) return;
    const double step = size / count;
    low = static_cast<float>(start + std::floor((low - start) / step) * step);
    high = static_cast<float>(start + std::min(count, static_cast<float>(std::ceil((high - start) / step))) * step);
  };
  widen(left, right, d.x, d.width, texels.x);
  widen(top, bottom, d.y, d.height, texels.y);
  // A hair inside the texel, so rounding a coordinate down to a texel never lands on the one before.
  const Vec2 inset{texels.x > 0 ? 1e-3f / texels.x : 0, texels.y > 0 ? 1e-3f / texels.y : 0};
  std::array<ClippedVertex, 4> out;
  const Vec2 corners[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
  for (int i = 0; i < 4; ++i) {
    const Vec2 c = corners[i];
    float u = (c.x - d.x) / d.width, v = (c.y - d.y) / d.height;
    if (quad.flipX) u = 1 - u;
    if (quad.flipY) v = 1 - v;
    u = std::clamp(u, inset.x, 1 - inset.x);
    v = std::clamp(v, inset.y, 1 - inset.y);
    out[static_cast<std::size_t>(i)] = {Turn(c, centre, quad.angle), {u, v}};
  }
  return out;
}

}  // namespace engine
