#pragma once
// Shows the class-wide difficulty table for editing; no behaviour of its own.
#include "engine/Component.h"
#include "engine/Reflection.h"
#include "game/Difficulty.h"

class DifficultyEditor : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<DifficultyEditor>& f);

 private:
  Difficulty _difficulty;
};
