#pragma once
// Placed inside level-part templates: when created it puts one animal at a random point of its
// area, a pig half of the time, otherwise the template's own animal.
#include "engine/Component.h"
#include "engine/Reflection.h"

class AnimalSpawnPoint : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<AnimalSpawnPoint>& f);

  void Spawn();
  void OnCreate() override { Spawn(); }

  float AreaWidth = 0;   // units, centred on the object; 0 = no spread
  float AreaHeight = 0;  // units, centred on the object; 0 = no spread
};
