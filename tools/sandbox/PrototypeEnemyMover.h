#pragma once
// Prototype scene: an enemy cell that drifts towards +x with the world while it lives (a dying
// cell drifts by itself), and is removed once past _endX.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "herd/Cell.h"

class PrototypeEnemyMover : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<PrototypeEnemyMover>& f);
  void OnFrame() override;

 private:
  engine::Ref<Cell> _cell;
  float _endX = 12;
};
