#pragma once
// Where the keyboard focus goes among the buttons on screen, from their centres in viewport
// coordinates (x right, y up, 0 to 1) and the screen's aspect: reading order (rows from the
// top, each left to right) and the nearest button in a pressed direction.
#include <vector>

#include "engine/Math.h"
#include "ui/ControlInput.h"

namespace Orvane::UI {

class FocusOrder {
 public:
  // Indices of points in reading order; points within rowTolerance of height share a row.
  static std::vector<int> ReadingOrder(const std::vector<engine::Vec2>& points, float rowTolerance = 0.05f);
  // The point to move to from points[from] in a direction: the nearest one within 45 degrees of
  // it, else the nearest further aside; from itself when none lies that way.
  static int Move(const std::vector<engine::Vec2>& points, int from, ControlInput::DIRECTION direction, float aspect);
};

}  // namespace Orvane::UI
