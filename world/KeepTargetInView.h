#pragma once
// Moves the camera's object up and down after a target (the herd's leader): tracking starts
// when the target leaves a dead zone of +-_lag around the camera, closes a fixed fraction of
// the gap each physics step, and goes on until the target crosses to the other side of the
// camera. The camera stops short of the borders _minY and _maxY; it never moves sideways.
#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/render/Camera.h"

class KeepTargetInView : public engine::Component {
 public:
  enum class STATE { LIMBO = 0, IDLE = 1, TRACKING_UP = 2, TRACKING_DOWN = 3 };

  static void Describe(engine::FieldBuilder<KeepTargetInView>& f);

  void SetTarget(engine::SceneObject* target) { _target = target; }
  engine::SceneObject* Target() const { return _target.Get(); }
  // Borders that keep the whole view between the _bottom and _top markers.
  void RecalculateVerticalBorders();
  void Track(bool down);
  void TrackX() {}

  void OnPhysicsStep() override;

  float TargetX = 0;  // horizontal offset set from the herd's depth

 private:
  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::SceneObject> _target;
  engine::Vec3 _targetPos;
  engine::Ref<engine::SceneObject> _top;
  engine::Ref<engine::SceneObject> _bottom;
  float _maxY = 4;
  float _minY = -1;
  float _lag = 0;
  float _speed = 1;
  float _offsetX = 0;
  STATE _state = STATE::LIMBO;
};

BT_ENUM_NAMES(KeepTargetInView::STATE, "LIMBO", "IDLE", "TRACKING_UP", "TRACKING_DOWN");
