/*
 * Two trigger ids set flags, OnFrame turns the flags into state steps, and the scene's clips call
 * back into the methods registered by name. OnCreate subscribes to the triggers and builds the
 * zombie figure, and OnDestroyed undoes the subscriptions. The states only move forward, so the
 * animator is started and OnStart raised at most once per run. The end arrives separately, when a
 * clip key calls OnPirateTransformed.
 */
#include "world/GenericIntroAnimation.h"

#include <string>

#include "animation/SpriteAnimator.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/anim/AnimationOperations.h"
#include "world/LevelAnimationFigure.h"

void GenericIntroAnimation::Describe(engine::FieldBuilder<GenericIntroAnimation>& f) {
  f.Field("_triggers", &GenericIntroAnimation::_triggers)
      .Field("_doomedPirate", &GenericIntroAnimation::_doomedPirate)
      .Field("_zombie", &GenericIntroAnimation::_zombie)
      .Field("_animator", &GenericIntroAnimation::_animator)
      .Field("_pirate2", &GenericIntroAnimation::_pirate2)
      .Field("_pirate5", &GenericIntroAnimation::_pirate5)
      .State("_zombieSprite", &GenericIntroAnimation::_zombieSprite)
      .State("_startAnimation", &GenericIntroAnimation::_startAnimation)
      .State("_letGameKnow", &GenericIntroAnimation::_letGameKnow)
      .State("_state", &GenericIntroAnimation::_state);
}

void GenericIntroAnimation::RegisterOperations() {
  using Ops = engine::AnimationOperations;
  const std::string type = "GenericIntroAnimation";
  // The strings are the names that clip event keys look up, so each must match the clips exactly,
  // including the spelling of Priate1Stop.
  Ops::Register(type, "OnPirateTransformed", &GenericIntroAnimation::OnPirateTransformed);
  Ops::Register(type, "Pirate1Swim", &GenericIntroAnimation::Pirate1Swim);
  Ops::Register(type, "Pirate1Walk", &GenericIntroAnimation::Pirate1Walk);
  Ops::Register(type, "Priate1Stop", &GenericIntroAnimation::Priate1Stop);
  Ops::Register(type, "StopZombieFromWalking", &GenericIntroAnimation::StopZombieFromWalking);
  Ops::Register(type, "Pirate2Run", &GenericIntroAnimation::Pirate2Run);
  Ops::Register(type, "Pirate5Run", &GenericIntroAnimation::Pirate5Run);
}

void GenericIntroAnimation::OnCreate() {
  _tokens.clear();
  // An empty trigger slot gets token 0, which keeps _tokens index for index with _triggers for the
  // unsubscribing later.
  for (auto& trigger : _triggers)
    _tokens.push_back(trigger ? trigger->OnTrigger.Subscribe([this](int id) { OnTrigger(id); }) : 0);
  _zombieSprite = CreateZombieFigure(_zombie.Get());
}

void GenericIntroAnimation::OnDestroyed() {
  // The handlers capture this, so they must be gone before the component is. Checking both sizes
  // covers a token list shorter than the trigger list.
  for (std::size_t i = 0; i < _triggers.size() && i < _tokens.size(); ++i)
    if (AnimationTrigger* trigger = _triggers[i].Get()) trigger->OnTrigger.Unsubscribe(_tokens[i]);
}

void GenericIntroAnimation::SetActive(bool activate) { Object().SetActive(activate); }

// Only latches a flag. If trigger 1 comes before trigger 0, its flag waits through LIMBO and is
// used once the state is STARTED.
void GenericIntroAnimation::OnTrigger(int triggerID) {
  engine::LogDebug("Trigger:" + std::to_string(triggerID));
  if (triggerID == 0) _startAnimation = true;
  if (triggerID == 1) _letGameKnow = true;
}

void GenericIntroAnimation::OnFrame() {
  // One step at most per frame: with both flags set, the animator starts in this frame and OnStart
  // follows in the next.
  switch (_state) {
    case STATE::LIMBO:
      if (!_startAnimation) break;
      _startAnimation = false;
      SetBool(_animator, "start", true);
      _state = STATE::STARTED;
      break;
    case STATE::STARTED:
      if (!_letGameKnow) break;
      _letGameKnow = false;
      if (OnStart.HasSubscribers()) OnStart.Raise(this);
      _state = STATE::TOLD_GAME;
      break;
    case STATE::TOLD_GAME:
    case STATE::DONE:
      break;
  }
}

void GenericIntroAnimation::SetBool(engine::Ref<engine::StateMachineAnimator>& animator, const char* name, bool value) {
  if (engine::StateMachineAnimator* a = animator.Get()) a->SetBool(name, value);
}

void GenericIntroAnimation::OnPirateTransformed() { OnDone.Raise(this); }

void GenericIntroAnimation::Pirate1Swim() {
  engine::LogDebug("Swim");
  // Walk is cleared along with setting swim, so the animator never keeps both flags on.
  SetBool(_doomedPirate, "walk", false);
  SetBool(_doomedPirate, "swim", true);
}

void GenericIntroAnimation::Pirate1Walk() {
  SetBool(_doomedPirate, "walk", true);
  SetBool(_doomedPirate, "swim", false);
}

void GenericIntroAnimation::Priate1Stop() {
  SetBool(_doomedPirate, "walk", false);
  SetBool(_doomedPirate, "swim", false);
}

void GenericIntroAnimation::StopZombieFromWalking() {
  // The figure may be missing or already destroyed, in which case the key does nothing.
  if (engine::SceneObject* figure = _zombieSprite.Get())
    if (auto* animator = figure->GetComponentInChildren<Orvane::Animation::SpriteAnimator>()) animator->Play(0);
}

void GenericIntroAnimation::Pirate2Run() { SetBool(_pirate2, "walk", true); }
void GenericIntroAnimation::Pirate5Run() { SetBool(_pirate5, "walk", true); }
