/*
 * An overlap starts the clip, and Run and Swim, registered here by name for animation events,
 * switch the pirate animator's flags. A missing reference turns the step into a no-op.
 */
#include "world/OutroAnimation.h"

#include "engine/anim/AnimationOperations.h"

void OutroAnimation::Describe(engine::FieldBuilder<OutroAnimation>& f) {
  f.Field("_pirate", &OutroAnimation::_pirate).Field("_animation", &OutroAnimation::_animation);
}

void OutroAnimation::RegisterOperations() {
  engine::AnimationOperations::Register("OutroAnimation", "Run", &OutroAnimation::Run);
  engine::AnimationOperations::Register("OutroAnimation", "Swim", &OutroAnimation::Swim);
}

void OutroAnimation::Run() {
  if (auto* pirate = _pirate.Get()) pirate->SetBool("walk", true);
}

void OutroAnimation::Swim() {
  if (auto* pirate = _pirate.Get()) {
    pirate->SetBool("walk", false);
    pirate->SetBool("swim", true);
  }
}

// The other collider is not checked, so each overlap that begins calls Play.
void OutroAnimation::OnOverlapBegin2D(engine::Collider2D& /*other*/) {
  if (auto* animation = _animation.Get()) animation->Play();
}
