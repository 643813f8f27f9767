#pragma once
// Prototype scene: carries a piece of the beach (a spawn point and what it parents) towards +x
// with the world, and removes it once past _endX, until the scroller lays real level parts.
#include "engine/Component.h"
#include "engine/Reflection.h"

class PrototypeDrifter : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<PrototypeDrifter>& f);
  void OnFrame() override;

 private:
  float _endX = 12;
};
