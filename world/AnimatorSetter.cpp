/*
 * Runs a scripted intro that is driven from two sides. Game code calls StartAnimation, which
 * creates the zombie figure and starts the actors; animation keys then call the methods registered
 * here by name to stop or restart single actors. Done closes the scene through EndAnimation and
 * reports it with OnDone. StopZombie relies on StartAnimation having run, because that is where
 * its animator is found.
 */
#include "world/AnimatorSetter.h"

#include "animation/SpriteAnimator.h"
#include "engine/SceneObject.h"
#include "engine/anim/AnimationOperations.h"
#include "world/LevelAnimationFigure.h"

void AnimatorSetter::Describe(engine::FieldBuilder<AnimatorSetter>& f) {
  f.Field("_introAnimation", &AnimatorSetter::_introAnimation)
      .Field("_pirate5", &AnimatorSetter::_pirate5)
      .Field("_pirate1", &AnimatorSetter::_pirate1)
      .Field("_duck", &AnimatorSetter::_duck)
      .Field("_zombie", &AnimatorSetter::_zombie)
      .State("_zombieSprite", &AnimatorSetter::_zombieSprite)
      .Field("_zombieStartGraphic", &AnimatorSetter::_zombieStartGraphic);
}

void AnimatorSetter::RegisterOperations() {
  using Ops = engine::AnimationOperations;
  const std::string type = "AnimatorSetter";
  // Clips reach these methods by string, so a renamed method must keep its string.
  Ops::Register(type, "Done", &AnimatorSetter::Done);
  Ops::Register(type, "StopPirate5", &AnimatorSetter::StopPirate5);
  Ops::Register(type, "StopZombie", &AnimatorSetter::StopZombie);
  Ops::Register(type, "StartRunning", &AnimatorSetter::StartRunning);
}

void AnimatorSetter::SetBool(engine::Ref<engine::StateMachineAnimator>& animator, const char* name, bool value) {
  if (engine::StateMachineAnimator* a = animator.Get()) a->SetBool(name, value);
}

void AnimatorSetter::StartAnimation() {
  engine::SceneObject* figure = CreateZombieFigure(_zombie.Get());
  _zombieSprite = figure;
  // Stays empty without a figure or a sprite animator in it; the Play calls here and in StopZombie
  // are then skipped.
  _zombieAnimator = figure ? figure->GetComponentInChildren<Orvane::Animation::SpriteAnimator>() : nullptr;
  if (auto* animator = _zombieAnimator.Get()) animator->Play(1);
  SetBool(_pirate5, "walk", true);
  SetBool(_introAnimation, "start", true);
}

void AnimatorSetter::StopAnimation() { SetBool(_introAnimation, "start", false); }

void AnimatorSetter::Done() {
  // The marker is moved out before listeners run, so one that hides the scene does not hide the
  // marker too. Skip uses EndAnimation alone and raises nothing.
  EndAnimation();
  OnDone.Raise(this);
}

// The grave marker leaves the scene, which is hidden when play starts, for the tile that
// carries it, so that it stays on the beach and scrolls with it.
void AnimatorSetter::EndAnimation() {
  engine::SceneObject* graphic = _zombieStartGraphic.Get();
  engine::SceneObject* tile = Object().Parent();
  if (graphic && tile) graphic->SetParent(tile);
}

void AnimatorSetter::SetActive(bool activate) { Object().SetActive(activate); }

void AnimatorSetter::StopPirate5() { SetBool(_pirate5, "walk", false); }

void AnimatorSetter::StopZombie() {
  if (auto* animator = _zombieAnimator.Get()) animator->Play(0);
}

void AnimatorSetter::StartRunning() {
  SetBool(_pirate1, "walk", true);
  SetBool(_duck, "walk", true);
  SetBool(_pirate5, "walk", true);
}

void AnimatorSetter::OnOverlapBegin2D(engine::Collider2D& /*other*/) { OnStart.Raise(this); }
