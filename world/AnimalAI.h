#pragma once
// Gives a chicken or a pig its life on the beach: it drifts with the world, pauses and walks in
// alternating directions (mirroring its picture to face the way it walks), and on death plays
// its death animation and is removed five seconds after that animation has finished.
// Animator slots: 0 idle, 1 walk, 2 death.
#include <cstdint>

#include "animation/ANIMATION_ID.h"
#include "core/WalkPause.h"
#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"

namespace Orvane::Animation {
class SpriteAnimator;
}
class Cell;
class Taunt;

class AnimalAI : public engine::Component {
 public:
  enum class STATE { LIMBO = 0, IDLE = 1, MOVING = 2, DYING = 3, DEAD = 4 };
  enum class DIRECTION { LEFT = 0, RIGHT = 1 };
  static constexpr int kIdleSlot = 0;
  static constexpr int kWalkSlot = 1;
  static constexpr int kDeathSlot = 2;
  static constexpr float kRemoveAfter = 5;  // seconds after the death animation

  static void Describe(engine::FieldBuilder<AnimalAI>& f);

  STATE State() const { return _state; }
  DIRECTION Direction() const { return _direction; }

  void OnFrame() override;
  void OnDestroyed() override;

 private:
  void UpdateLimbo();
  void UpdateIdle();
  void UpdateMoving();
  Orvane::Core::WalkPause::CHANGE Step(bool walking);
  void StartDying();
  void Drift(float ownSpeed);
  void Play(int slot);
  void Unsubscribe();

  engine::Ref<Orvane::Animation::SpriteAnimator> _animator;
  engine::Ref<Cell> _cell;
  engine::Ref<Taunt> _taunt;
  STATE _state = STATE::LIMBO;
  DIRECTION _direction = DIRECTION::RIGHT;
  float _timeToMove = 0;        // scene time
  float _timeToStopMoving = 0;  // scene time
  float _speed = 0.5f;          // units per second over the ground
  bool _die = false;
  bool _dead = false;

  engine::Ref<Cell> _subscribedCell;
  engine::Ref<Orvane::Animation::SpriteAnimator> _subscribedAnimator;
  std::uint64_t _dieToken = 0;
  std::uint64_t _doneToken = 0;
};

BT_ENUM_NAMES(AnimalAI::STATE, "LIMBO", "IDLE", "MOVING", "DYING", "DEAD");
BT_ENUM_NAMES(AnimalAI::DIRECTION, "LEFT", "RIGHT");
