/*
 * Computes a vertical field of view from the camera's aspect and the desired one, then writes it
 * to the camera. Lock gathers the inputs and applies the result, while Fitted does the arithmetic
 * without touching the camera.
 */
#include "ui/FOVLocker.h"

#include <cmath>

#include "engine/Math.h"

namespace Orvane::UI {

void FOVLocker::Describe(engine::FieldBuilder<FOVLocker>& f) {
  f.Field("_camera", &FOVLocker::_camera)
      .Field("DesiredAspectWidth", &FOVLocker::DesiredAspectWidth)
      .Field("DesiredAspectHeight", &FOVLocker::DesiredAspectHeight)
      .Field("DesiredFOV", &FOVLocker::DesiredFOV)  // vertical, degrees
      .Field("AllowSmallerFOV", &FOVLocker::AllowSmallerFOV)
      .Field("Continuous", &FOVLocker::Continuous)
      .State("_newFOV", &FOVLocker::_newFOV);
}

float FOVLocker::Fitted(float aspect, int desiredWidth, int desiredHeight, float desiredFov, bool allowSmaller,
                        float currentFov) {
  // Either value would end up as a divisor below, so the current field is kept instead.
  if (aspect <= 0 || desiredHeight <= 0) return currentFov;
  const float ratio = static_cast<float>(desiredWidth) / (aspect * static_cast<float>(desiredHeight));
  // The visible extent grows with the tangent of the half angle, so the tangent is scaled, not the
  // angle. For 16:9 at 60 degrees on a 4:3 camera, ratio is 1.333 and the result about 75.2
  // degrees.
  const float f = 2 * std::atan(ratio * std::tan(desiredFov / 2 * engine::kDegToRad)) / engine::kDegToRad;
  if (f < currentFov) return allowSmaller ? f : desiredFov;
  return f;
}

void FOVLocker::Lock() {
  engine::Camera* camera = _camera.Get();
  if (!camera) return;
  _newFOV = Fitted(camera->Aspect(), DesiredAspectWidth, DesiredAspectHeight, DesiredFOV, AllowSmallerFOV,
                   camera->FieldOfView());
  camera->SetFieldOfView(_newFOV);
}

}  // namespace Orvane::UI
