#include "herd/GameLayers.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics2d/LayerMatrix.h"

namespace {

bool Named(int layer) {
  return layer != GameLayers::DEFAULT &&
         std::find(GameLayers::Named.begin(), GameLayers::Named.end(), layer) != GameLayers::Named.end();
}

bool Meets(int a, int b) {
  return std::any_of(GameLayers::Meets2D.begin(), GameLayers::Meets2D.end(), [a, b](const auto& pair) {
    return (pair.first == a && pair.second == b) || (pair.first == b && pair.second == a);
  });
}

// The shipped matrix ignores exactly the pairs of named layers that no handler acts on, and
// leaves every other layer meeting everything.
TEST(GameLayers, ShippedMatrixMeetsExactlyThePairsHandlersActOn) {
  const engine::LayerMatrix matrix = engine::LayerMatrix::Load();
  for (int a = 0; a < engine::LayerMatrix::kLayers; ++a)
    for (int b = 0; b < engine::LayerMatrix::kLayers; ++b) {
      const bool expected = !Named(a) || !Named(b) || Meets(a, b);
      EXPECT_EQ(matrix.Collides(a, b), expected) << "layers " << a << " and " << b;
    }
}

}  // namespace
