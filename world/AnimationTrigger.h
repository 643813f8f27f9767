#pragma once
// A point of a scripted scene that the herd reaches: raises OnTrigger with its id when a 2D
// collider starts overlapping its trigger (0 starts the scene, 1 announces it to the game).
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Reflection.h"

class AnimationTrigger : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<AnimationTrigger>& f) {
    f.Field("TriggerID", &AnimationTrigger::TriggerID);
  }

  void OnOverlapBegin2D(engine::Collider2D& /*other*/) override {
    if (OnTrigger.HasSubscribers()) OnTrigger.Raise(TriggerID);
  }

  int TriggerID = 0;
  engine::Event<int> OnTrigger;
};
