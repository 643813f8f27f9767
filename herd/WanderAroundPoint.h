#pragma once
// A small back-and-forth jitter for a herd follower: now and then it picks one of four
// directions and a leg length, travels out along it and back at a constant speed. The
// displacement of each physics step is published in Offset for the follower's instinct.
#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/Math.h"
#include "engine/Reflection.h"

class WanderAroundPoint : public engine::Component {
 public:
  enum class STATE { IDLE = 0, MOVING_AWAY = 1, MOVING_BACK = 2 };
  enum class DIRECTION { LEFT = 0, RIGHT = 1, UP = 2, DOWN = 3 };

  static void Describe(engine::FieldBuilder<WanderAroundPoint>& f);

  void OnCreate() override;
  void OnPhysicsStep() override;

  // Displacement for this physics step. Kept after an excursion ends, so it goes on pushing
  // at the last step of the way back until the next excursion replaces it.
  engine::Vec3 Offset;

 private:
  void PickDirection();
  // Moves one step out (or back); true when the leg is complete.
  bool Travel(bool back);
  void ScheduleNextExcursion();

  STATE _state = STATE::IDLE;
  DIRECTION _direction = DIRECTION::LEFT;
  float _distanceTraveled = 0;
  float _travelDistance = 0;
  float _minDistance = 0.01f;
  float _maxDistance = 0.05f;
  float _speed = 0.5f;
  float _timeToPickDirection = 0;
};

BT_ENUM_NAMES(WanderAroundPoint::STATE, "IDLE", "MOVING_AWAY", "MOVING_BACK");
BT_ENUM_NAMES(WanderAroundPoint::DIRECTION, "LEFT", "RIGHT", "UP", "DOWN");
