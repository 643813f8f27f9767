/*
 * Translates a sorting layer's name into a number and applies it, with the order inside the layer,
 * to a drawable on the same object.
 */
#include "ui/SetSortingLayer.h"

#include <utility>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/render/Drawable.h"
#include "engine/render/MeshRenderer.h"

namespace Orvane::UI {

void SetSortingLayer::Describe(engine::FieldBuilder<SetSortingLayer>& f) {
  f.Field("SortingLayerName", &SetSortingLayer::SortingLayerName).Field("SortingOrder", &SetSortingLayer::SortingOrder);
}

bool SetSortingLayer::LayerOf(const std::string& name, int& layer) {
  static const std::pair<const char*, int> kLayers[] = {{"Background", -10}, {"Default", 0}, {"Foreground", 10}, {"UI", 20}};
  // Names must match exactly, including case; layer is left untouched when none does.
  for (const auto& [known, number] : kLayers)
    if (name == known) {
      layer = number;
      return true;
    }
  return false;
}

void SetSortingLayer::Set() {
  // The mesh renderer is asked for first, so it is preferred when the object has other drawables
  // too.
  engine::Drawable* drawable = Object().GetComponent<engine::MeshRenderer>();
  if (!drawable) drawable = Object().GetComponent<engine::Drawable>();
  if (!drawable) return;
  // 0 is also the number of Default, so an unknown name is logged and still gets a valid layer.
  int layer = 0;
  if (!LayerOf(SortingLayerName, layer)) engine::Log("SetSortingLayer: unknown sorting layer \"" + SortingLayerName + "\" on " + Object().Path() + "; using Default");
  drawable->SetSortingLayer(layer);
  drawable->SetSortingOrder(SortingOrder);
}

}  // namespace Orvane::UI
