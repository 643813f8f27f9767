/*
 * Picks focus targets from plain lists of points and answers with indices into the same list,
 * holding no state. Reading order comes from sorting the indices, a directional move from one scan
 * that keeps the best candidate so far.
 */
#include "ui/FocusOrder.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Orvane::UI {

std::vector<int> FocusOrder::ReadingOrder(const std::vector<engine::Vec2>& points, float rowTolerance) {
  std::vector<int> order(points.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    const engine::Vec2 p = points[static_cast<std::size_t>(a)], q = points[static_cast<std::size_t>(b)];
    if (std::fabs(p.y - q.y) > rowTolerance) return p.y > q.y;
    return p.x < q.x;
  });
  return order;
}

int FocusOrder::Move(const std::vector<engine::Vec2>& points, int from, ControlInput::DIRECTION direction, float aspect) {
  using D = ControlInput::DIRECTION;
  // An index outside the list, such as -1, comes back unchanged, so a caller must still check the
  // result before indexing with it.
  if (from < 0 || from >= static_cast<int>(points.size()) || direction == D::NONE) return from;
  const engine::Vec2 origin = points[static_cast<std::size_t>(from)];
  const engine::Vec2 way = direction == D::UP ? engine::Vec2{0, 1}
                           : direction == D::DOWN ? engine::Vec2{0, -1}
                           : direction == D::LEFT ? engine::Vec2{-1, 0}
                                                  : engine::Vec2{1, 0};
  // Buttons within 45 degrees of the direction come first, the nearest winning; only when none
  // lies there does the nearest one further aside count, sideways distance weighing triple.
  int best = from;
  bool bestInCone = false;
  float bestScore = 0;
  for (int i = 0; i < static_cast<int>(points.size()); ++i) {
    if (i == from) continue;
    // Distances as on screen: viewport x stretched by the aspect.
    const engine::Vec2 p = points[static_cast<std::size_t>(i)];
    // With an aspect of 2, a point 0.1 right and 0.15 up becomes 0.2 by 0.15, so it lies within
    // the cone for RIGHT and not for UP.
    const float dx = (p.x - origin.x) * aspect, dy = p.y - origin.y;
    const float along = dx * way.x + dy * way.y;
    // way has length 1, so the dot product above and this cross product are plain distances along
    // and beside the direction.
    const float across = std::fabs(dx * way.y - dy * way.x);
    // Drops points behind, level with or on top of the origin; the small margin absorbs rounding.
    if (along <= 1e-4f) continue;
    const bool inCone = across <= along;
    const float score = inCone ? std::hypot(along, across) : along + 3 * across;
    // best == from means nothing has been found yet, since from itself is skipped. A point in the
    // cone replaces one outside it whatever their scores, and on equal scores the earlier index
    // stays.
    if (best == from || (inCone && !bestInCone) || (inCone == bestInCone && score < bestScore)) {
      best = i;
      bestInCone = inCone;
      bestScore = score;
    }
  }
  return best;
}

}  // namespace Orvane::UI
