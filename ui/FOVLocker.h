#pragma once
// Keeps the horizontal view of a desired aspect on screen for a perspective camera: on screens
// narrower than the desired aspect the vertical field of view widens. Locks on creation and,
// when Continuous, every frame.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/render/Camera.h"

namespace Orvane::UI {

class FOVLocker : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<FOVLocker>& f);
  // The field of view (degrees) for a camera of this aspect whose current one is currentFov.
  static float Fitted(float aspect, int desiredWidth, int desiredHeight, float desiredFov, bool allowSmaller,
                      float currentFov);
  void Lock();

  int DesiredAspectWidth = 16;
  int DesiredAspectHeight = 9;
  float DesiredFOV = 60;  // vertical, degrees
  bool AllowSmallerFOV = false;
  bool Continuous = false;

  void OnCreate() override { Lock(); }
  void OnFrame() override {
    if (Continuous) Lock();
  }

 private:
  engine::Ref<engine::Camera> _camera;
  float _newFOV = 0;
};

}  // namespace Orvane::UI
