/*
 * Computes an orthographic half-height from the camera's aspect and the desired one, then writes
 * it to the camera. Lock supplies the camera's values and applies the result of Fitted, which
 * changes nothing itself.
 */
#include "ui/OrthoSizeLocker.h"

namespace Orvane::UI {

void OrthoSizeLocker::Describe(engine::FieldBuilder<OrthoSizeLocker>& f) {
  f.Field("_camera", &OrthoSizeLocker::_camera)
      .Field("DesiredAspectWidth", &OrthoSizeLocker::DesiredAspectWidth)
      .Field("DesiredAspectHeight", &OrthoSizeLocker::DesiredAspectHeight)
      .Field("DesiredSize", &OrthoSizeLocker::DesiredSize)  // half-height, world units
      .Field("Continuous", &OrthoSizeLocker::Continuous)
      .Field("AllowSmallerSize", &OrthoSizeLocker::AllowSmallerSize)
      .State("_newSize", &OrthoSizeLocker::_newSize);
}

float OrthoSizeLocker::Fitted(float aspect, int desiredWidth, int desiredHeight, float desiredSize, bool allowSmaller,
                              float currentSize) {
  // Both are divisors below, so the current size is kept when either is unusable.
  if (aspect <= 0 || desiredHeight <= 0) return currentSize;
  // Size times aspect is the visible half-width, which this holds constant: size 5 at 16:9 becomes
  // about 6.67 on a 4:3 camera, and both show a width of about 17.8.
  const float s = desiredSize * (static_cast<float>(desiredWidth) / static_cast<float>(desiredHeight)) / aspect;
  if (s < currentSize) return allowSmaller ? s : desiredSize;
  return s;
}

void OrthoSizeLocker::Lock() {
  engine::Camera* camera = _camera.Get();
  if (!camera) return;
  _newSize = Fitted(camera->Aspect(), DesiredAspectWidth, DesiredAspectHeight, DesiredSize, AllowSmallerSize,
                    camera->OrthographicSize());
  camera->SetOrthographicSize(_newSize);
}

}  // namespace Orvane::UI
