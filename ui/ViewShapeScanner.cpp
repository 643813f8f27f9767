/*
 * Watches a camera's aspect ratio and field of view and, when either changes, works out angles for
 * the four borders of the view. OnCreate saves each border's z turn, and OnFrame fills in the x or
 * y angle beside it. Only the z turn is written back to the objects, so OnCreate has to come
 * first; the angles stay in the state fields.
 */
#include "ui/ViewShapeScanner.h"

#include <cmath>

#include "engine/Math.h"
#include "engine/SceneObject.h"

namespace Orvane::UI {

void CameraAspectRatioScanner::Describe(engine::FieldBuilder<CameraAspectRatioScanner>& f) {
  f.Field("_camera", &CameraAspectRatioScanner::_camera)
      .Field("_cameraBorderLeft", &CameraAspectRatioScanner::_cameraBorderLeft)
      .Field("_cameraBorderRight", &CameraAspectRatioScanner::_cameraBorderRight)
      .Field("_cameraBorderTop", &CameraAspectRatioScanner::_cameraBorderTop)
      .Field("_cameraBorderBottom", &CameraAspectRatioScanner::_cameraBorderBottom)
      .State("_LeftBorderRotation", &CameraAspectRatioScanner::_LeftBorderRotation)  // degrees
      .State("_RightBorderRotation", &CameraAspectRatioScanner::_RightBorderRotation)
      .State("_TopBorderRotation", &CameraAspectRatioScanner::_TopBorderRotation)
      .State("_BottomBorderRotation", &CameraAspectRatioScanner::_BottomBorderRotation)
      .State("AspectRatio", &CameraAspectRatioScanner::AspectRatio)
      .State("FieldOfView", &CameraAspectRatioScanner::FieldOfView)
      .State("Angle", &CameraAspectRatioScanner::Angle);  // degrees
}

float CameraAspectRatioScanner::HalfHorizontalAngle(float aspect, float fieldOfView) {
  // The tangent of half the vertical field of view, times the aspect, is the tangent of half the
  // horizontal one. For a field of view of 90 and aspect 2, tan 45 = 1 and atan 2 is about 63.4
  // degrees; aspect 1 gives back 45.
  return std::atan(aspect * std::tan(fieldOfView / 2 * engine::kDegToRad)) / engine::kDegToRad;
}

void CameraAspectRatioScanner::OnCreate() {
  // A border that is not set is skipped here and in OnFrame, so each of the four is optional.
  if (auto* o = _cameraBorderLeft.Get()) _LeftBorderRotation = {0, 0, o->Rotation()};
  if (auto* o = _cameraBorderRight.Get()) _RightBorderRotation = {0, 0, o->Rotation()};
  if (auto* o = _cameraBorderTop.Get()) _TopBorderRotation = {0, 0, o->Rotation()};
  if (auto* o = _cameraBorderBottom.Get()) _BottomBorderRotation = {0, 0, o->Rotation()};
}

void CameraAspectRatioScanner::OnFrame() {
  const engine::Camera* camera = _camera.Get();
  // Exact comparison works because the stored values are copies of what these getters returned, so
  // an unchanged camera costs no further work.
  if (!camera || (camera->Aspect() == AspectRatio && camera->FieldOfView() == FieldOfView)) return;
  AspectRatio = camera->Aspect();
  FieldOfView = camera->FieldOfView();
  Angle = HalfHorizontalAngle(AspectRatio, FieldOfView);
  // Opposite borders get opposite signs: a field of view of 60 gives -30 for the top and 30 for
  // the bottom.
  _RightBorderRotation.y = Angle;
  _LeftBorderRotation.y = -Angle;
  _TopBorderRotation.x = -FieldOfView / 2;
  _BottomBorderRotation.x = FieldOfView / 2;
  if (auto* o = _cameraBorderLeft.Get()) o->SetLocalRotation(_LeftBorderRotation.z);
  if (auto* o = _cameraBorderRight.Get()) o->SetLocalRotation(_RightBorderRotation.z);
  if (auto* o = _cameraBorderTop.Get()) o->SetRotation(_TopBorderRotation.z);
  if (auto* o = _cameraBorderBottom.Get()) o->SetRotation(_BottomBorderRotation.z);
}

}  // namespace Orvane::UI
