#pragma once
// The corner notice that nothing the player does is kept: its object shows only while the game
// plays without saving (no data folder could be made, or another instance holds it).
#include "engine/Component.h"
#include "engine/Reflection.h"

class SavingNotice : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<SavingNotice>& f);
  void OnCreate() override;

 private:
  bool _shown = false;  // seen in the dump
};
