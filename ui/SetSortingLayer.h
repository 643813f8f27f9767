#pragma once
// Puts the drawing on the same scene object (a mesh or text label) on a named sorting layer at
// an order, so text draws among the sprites. Layer names: "Background" (-10), "Default" (0),
// "Foreground" (10) and "UI" (20); an unknown name logs once and uses "Default".
#include <string>

#include "engine/Component.h"
#include "engine/Reflection.h"

namespace Orvane::UI {

class SetSortingLayer : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<SetSortingLayer>& f);
  // The sorting layer number of a name; none when unknown.
  static bool LayerOf(const std::string& name, int& layer);
  void Set();

  std::string SortingLayerName = "Default";
  int SortingOrder = 0;

  void OnCreate() override { Set(); }
};

}  // namespace Orvane::UI
