// The layer collision matrix file (resource "Physics/LayerMatrix", JSON):
//
//   { "ignore": [ [11, 11], [11, 12], [8, 20] ] }
//
// "ignore" lists pairs of layers (integers 0-31) whose colliders neither collide nor overlap;
// a pair works both ways and [a, a] keeps a layer from touching itself. Every pair not listed
// collides. A missing file, or one without "ignore", means every pair collides; an entry that
// is not two layers in range is logged and skipped.
#include "engine/physics2d/LayerMatrix.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {
namespace {
bool InRange(int layer) { return layer >= 0 && layer < LayerMatrix::kLayers; }
}  // namespace

bool LayerMatrix::Collides(int a, int b) const {
  if (!InRange(a) || !InRange(b)) return false;
  return (_masks[static_cast<std::size_t>(a)] >> b) & 1u;
}

void LayerMatrix::SetCollides(int a, int b, bool collide) {
  if (!InRange(a) || !InRange(b)) return;
  auto set = [collide](std::uint32_t& mask, int bit) {
    if (collide)
      mask |= 1u << bit;
    else
      mask &= ~(1u << bit);
  };
  set(_masks[static_cast<std::size_t>(a)], b);
  set(_masks[static_cast<std::size_t>(b)], a);
}

LayerMatrix LayerMatrix::FromJson(const nlohmann::json& json, const std::string& source) {
  LayerMatrix matrix;
  if (!json.is_object()) {
    Log("Physics: " + source + ": expected an object with \"ignore\"; every layer collides");
    return matrix;
  }
  const auto ignore = json.find("ignore");
  if (ignore == json.end()) return matrix;
  if (!ignore->is_array()) {
    Log("Physics: " + source + ": \"ignore\" must be a list of layer pairs; every layer collides");
    return matrix;
  }
  for (std::size_t i = 0; i < ignore->size(); ++i) {
    const auto& entry = (*ignore)[i];
    const bool pair = entry.is_array() && entry.size() == 2 && entry[0].is_number_integer() &&
                      entry[1].is_number_integer() && InRange(entry[0].get<int>()) && InRange(entry[1].get<int>());
    if (!pair) {
      Log("Physics: " + source + ": ignore[" + std::to_string(i) + "] is not two layers 0-31; skipped");
      continue;
    }
    matrix.SetCollides(entry[0].get<int>(), entry[1].get<int>(), false);
  }
  return matrix;
}

LayerMatrix LayerMatrix::Load(const std::string& resourcePath) {
  const auto json = Resources::LoadJson(resourcePath);
  return json ? FromJson(*json, resourcePath + ".json") : LayerMatrix();
}

}  // namespace engine
