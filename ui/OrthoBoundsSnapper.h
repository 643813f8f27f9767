#pragma once
// Places two edge objects at viewport points of a camera (by default the middle of its left and
// right borders) whenever the camera's aspect changes.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/render/Camera.h"

namespace Orvane::UI {

class OrthoBoundsSnapper : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<OrthoBoundsSnapper>& f);
  void OnFrame() override;

 private:
  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::SceneObject> _left;
  engine::Ref<engine::SceneObject> _right;
  engine::Vec3 _leftPos{0, 0.5f, 0};   // viewport x, y and depth
  engine::Vec3 _rightPos{1, 0.5f, 0};
  float _lastAspectRatio = 0;
};

}  // namespace Orvane::UI
