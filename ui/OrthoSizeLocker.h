#pragma once
// Keeps the width of a desired aspect on screen for an orthographic camera: on screens narrower
// than the desired aspect the half-height grows so nothing at the sides is cut. Locks on
// creation and, when Continuous, every frame.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/render/Camera.h"

namespace Orvane::UI {

class OrthoSizeLocker : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<OrthoSizeLocker>& f);
  // The orthographic size for a camera of this aspect whose current size is currentSize.
  static float Fitted(float aspect, int desiredWidth, int desiredHeight, float desiredSize, bool allowSmaller,
                      float currentSize);
  void Lock();

  int DesiredAspectWidth = 16;
  int DesiredAspectHeight = 9;
  float DesiredSize = 5;  // half-height, world units
  bool Continuous = false;
  bool AllowSmallerSize = false;

  void OnCreate() override { Lock(); }
  void OnFrame() override {
    if (Continuous) Lock();
  }

 private:
  engine::Ref<engine::Camera> _camera;
  float _newSize = 0;
};

}  // namespace Orvane::UI
