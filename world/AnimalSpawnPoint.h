#pragma once
// Where a level part's animal comes from: an area centred on the object. This holds the
// configuration only; creating the animal comes with the animals themselves.
#include "engine/Component.h"
#include "engine/Reflection.h"

class AnimalSpawnPoint : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<AnimalSpawnPoint>& f) {
    f.Field("AreaWidth", &AnimalSpawnPoint::AreaWidth)        // units, centred on the object
        .Field("AreaHeight", &AnimalSpawnPoint::AreaHeight);  // units
  }

  float AreaWidth = 0;
  float AreaHeight = 0;
};
