/*
 * Runs an animal as a state machine stepped once a frame: LIMBO until the animator exists, then
 * IDLE and MOVING by turns, then DYING and DEAD. The event handlers only set the flags _die and
 * _dead; the state changes happen in OnFrame, so a death waits for the next idle or moving update.
 * Position changes go through Drift, which adds the animal's own walk to the world's speed.
 */
#include "world/AnimalAI.h"

#include "animation/SpriteAnimator.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"
#include "herd/Cell.h"
#include "world/EnvironmentSettings.h"
#include "world/Taunt.h"

namespace {
using Orvane::Animation::ANIMATION_ID;
float Now() { return engine::Time::SceneTime(); }
}  // namespace

void AnimalAI::Describe(engine::FieldBuilder<AnimalAI>& f) {
  f.State("_animator", &AnimalAI::_animator)
      .Field("_cell", &AnimalAI::_cell)
      .Field("_taunt", &AnimalAI::_taunt)
      .State("_state", &AnimalAI::_state)
      .State("_direction", &AnimalAI::_direction)
      .State("_timeToMove", &AnimalAI::_timeToMove)              // scene time
      .State("_timeToStopMoving", &AnimalAI::_timeToStopMoving)  // scene time
      .Field("_speed", &AnimalAI::_speed)                        // units per second
      .State("_die", &AnimalAI::_die)
      .State("_dead", &AnimalAI::_dead);
}

void AnimalAI::OnFrame() {
  switch (_state) {
    case STATE::LIMBO:
      UpdateLimbo();
      break;
    case STATE::IDLE:
      UpdateIdle();
      break;
    case STATE::MOVING:
      UpdateMoving();
      break;
    case STATE::DYING:
      // _dead comes from the animator's OnDone handler. Moving on to DEAD keeps the delayed
      // Destroy to a single request.
      if (_dead) {
        _dead = false;
        engine::Destroy(&Object(), kRemoveAfter);
        _state = STATE::DEAD;
      }
      break;
    case STATE::DEAD:
      break;
  }
}

// Waits for the shape's animator, which the cell creates with its shape.
void AnimalAI::UpdateLimbo() {
  _animator = Object().GetComponentInChildren<Orvane::Animation::SpriteAnimator>();
  Orvane::Animation::SpriteAnimator* animator = _animator.Get();
  if (!animator) return;
  if (Cell* cell = _cell.Get()) {
    // The subscribed objects are kept apart from _cell and _animator because each token belongs to
    // the event that issued it.
    _subscribedCell = cell;
    _dieToken = cell->OnDie.Subscribe([this](Cell*) { _die = true; });
    // The shape is set by now: a pig grunts and a chicken clucks instead of taunting like a pirate.
    if (Taunt* taunt = _taunt.Get())
      taunt->SetMode(cell->GetShape() == CellShapeList::SHAPE::PIG ? Taunt::MODE::PIG : Taunt::MODE::CHICKEN);
  }
  _subscribedAnimator = animator;
  // Ids other than the two deaths are ignored, so a finished idle or walk animation can't start
  // the removal.
  _doneToken = animator->OnDone.Subscribe([this](ANIMATION_ID id, int) {
    if (id == ANIMATION_ID::CHICKEN_DIE || id == ANIMATION_ID::PIG_DIE) _dead = true;
  });
  Play(kIdleSlot);
  _timeToMove = Now() + engine::Random::Range(0.f, 2.f);
  _state = STATE::IDLE;
}

void AnimalAI::UpdateIdle() {
  if (_die) {
    StartDying();
    return;
  }
  Drift(0);
  if (Step(false) != Orvane::Core::WalkPause::CHANGE::WALK) return;
  // The first walk goes LEFT, since _direction starts as RIGHT and is turned before each walk. The
  // picture is flipped in the same step to stay matched with it.
  _direction = _direction == DIRECTION::LEFT ? DIRECTION::RIGHT : DIRECTION::LEFT;
  if (Orvane::Animation::SpriteAnimator* animator = _animator.Get())
    if (auto* renderer = animator->Object().GetComponent<engine::SpriteRenderer>())
      renderer->SetFlipX(!renderer->FlipX());
  Play(kWalkSlot);
  _state = STATE::MOVING;
}

void AnimalAI::UpdateMoving() {
  if (_die) {
    StartDying();
    return;
  }
  // LEFT is towards +x: with a world speed of 1 and _speed 0.5, the animal moves 1.5 units per
  // second walking LEFT and 0.5 walking RIGHT.
  Drift(_direction == DIRECTION::LEFT ? _speed : -_speed);
  if (Step(true) != Orvane::Core::WalkPause::CHANGE::PAUSE) return;
  Play(kIdleSlot);
  _state = STATE::IDLE;
}

// Walks last 1 to 2 seconds, pauses up to 5.
Orvane::Core::WalkPause::CHANGE AnimalAI::Step(bool walking) {
  return Orvane::Core::WalkPause::Step(walking, Now(), _timeToMove, _timeToStopMoving, {1.f, 2.f}, {0.f, 5.f});
}

void AnimalAI::StartDying() {
  _die = false;
  Play(kDeathSlot);
  _state = STATE::DYING;
}

void AnimalAI::Drift(float ownSpeed) {
  Object().Translate({(EnvironmentSettings::Speed + ownSpeed) * engine::Time::FrameTime(), 0, 0},
                     engine::Space::World);
}

void AnimalAI::Play(int slot) {
  if (Orvane::Animation::SpriteAnimator* animator = _animator.Get()) animator->Play(slot, false);
}

void AnimalAI::OnDestroyed() { Unsubscribe(); }

// Both handlers capture this, so they must be gone before the animal is. The references are reset,
// so a second call does nothing.
void AnimalAI::Unsubscribe() {
  if (Cell* cell = _subscribedCell.Get()) cell->OnDie.Unsubscribe(_dieToken);
  if (Orvane::Animation::SpriteAnimator* animator = _subscribedAnimator.Get()) animator->OnDone.Unsubscribe(_doneToken);
  _subscribedCell.Reset();
  _subscribedAnimator.Reset();
}
