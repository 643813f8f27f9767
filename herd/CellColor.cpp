/*
 * Finds the band a mass falls in and blends one colour channel linearly across it.
 */
#include "herd/CellColor.h"

namespace {
// The last band ends at this mass whatever the cell's own upper bound.
constexpr float kTopMass = 10000;
}  // namespace

void CellColor::Describe(engine::FieldBuilder<CellColor>& f) {
  f.Field("_renderer", &CellColor::_renderer)
      .Field("_color", &CellColor::_color)
      .Field("range1", &CellColor::range1)  // mass
      .Field("range2", &CellColor::range2)
      .Field("range3", &CellColor::range3);
}

engine::Color CellColor::ColorOf(float mass) const {
  const float second = range1 + range2;
  const float third = second + range3;
  if (mass < range1) return {0, 1, mass / range1, 1};
  // With the default spans, mass 775 lies 625 into the second band, so green is 1 - 625 / 1250 =
  // 0.5 with blue full.
  if (mass < second) return {0, 1 - (mass - range1) / range2, 1, 1};
  if (mass < third) return {(mass - second) / range3, 0, 1, 1};
  // Blue reaches 0 at kTopMass.
  return {1, 0, 1 - (mass - third) / (kTopMass - third), 1};
}

void CellColor::SetColor(float mass) {
  if (engine::SpriteRenderer* renderer = _renderer.Get()) renderer->SetColor(ColorOf(mass));
}
