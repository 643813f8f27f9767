#pragma once
// Herd steering of one zombie: every physics step it works out how far the zombie should move
// towards its place (an offset from the zombie it follows, or an absolute x for the leader),
// limits that step and publishes it in Offset, which the zombie's cell hands to its body.
// The herd walks towards -x: forward and vertical steps are capped at _maxStepForward,
// backward steps at the smaller _maxStepBackward.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/physics2d/Body2D.h"
#include "herd/WanderAroundPoint.h"

class HerdInstinct : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<HerdInstinct>& f);

  // Follow target at (xOffset, yOffset) from its position; without a target, steer only x,
  // towards the absolute xOffset.
  void SetTarget(engine::SceneObject* target, float xOffset, float yOffset);
  engine::SceneObject* Target() const { return _target.Get(); }

  void OnPhysicsStep() override;

  engine::Vec2 Offset;  // output: displacement for this physics step

 private:
  engine::Ref<engine::SceneObject> _target;
  engine::Ref<engine::Body2D> _body;  // configured on templates; steering does not use it
  engine::Ref<WanderAroundPoint> _wander;
  float _speed = 1;  // fraction of the remaining distance closed per second
  engine::Vec3 _offset;
  engine::Vec3 _newPos;
  engine::Vec3 _wanderOffset;
  float _maxStepForward = 0.025f;  // units per step towards -x, and vertically
  float _maxStepBackward = 0.01f;  // units per step towards +x
};
