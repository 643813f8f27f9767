#pragma once
// Turns four border objects to the edges of a perspective camera's view whenever its aspect or
// field of view changes: left and right by half the horizontal view angle, top and bottom by
// half the vertical one. The side view turns objects about z only, so of the Euler angles kept
// per border only z reaches the transform; x and y are kept for what reads them.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/render/Camera.h"

namespace Orvane::UI {

class CameraAspectRatioScanner : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<CameraAspectRatioScanner>& f);
  // Half the horizontal view angle, degrees, of a view with this aspect and vertical field of view.
  static float HalfHorizontalAngle(float aspect, float fieldOfView);

  float AspectRatio = 0;
  float FieldOfView = 0;
  float Angle = 0;

  void OnCreate() override;
  void OnFrame() override;

 private:
  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::SceneObject> _cameraBorderLeft;
  engine::Ref<engine::SceneObject> _cameraBorderRight;
  engine::Ref<engine::SceneObject> _cameraBorderTop;
  engine::Ref<engine::SceneObject> _cameraBorderBottom;
  engine::Vec3 _LeftBorderRotation;
  engine::Vec3 _RightBorderRotation;
  engine::Vec3 _TopBorderRotation;
  engine::Vec3 _BottomBorderRotation;
};

}  // namespace Orvane::UI
