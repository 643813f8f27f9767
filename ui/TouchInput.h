#pragma once
// Turns the primary pointer into button flags: a press casts a ray from the camera through the
// pointer against the trigger volumes that camera draws, and marks the nearest hit's Touch as
// down; a release casts again, marks the Touch under it as up and the button where the press
// began as left when they differ (or nothing was hit). A press and a release in one frame are
// a click: the button is pressed, then released.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/render/Camera.h"
#include "ui/Touch.h"

namespace Orvane::UI {

class TouchInput : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<TouchInput>& f);
  void OnFrame() override;

  // The Touch on the object of the nearest volume the camera's ray through a screen-viewport
  // point hits; none when nothing is hit or the hit object has no Touch (parents are not searched).
  static Touch* TouchUnder(const engine::Camera& camera, engine::Vec2 viewport, bool* hitSomething = nullptr);

 private:
  void PointerPressed(const engine::Camera& camera);
  void PointerReleased(const engine::Camera& camera);

  engine::Ref<engine::Camera> _camera;
  engine::Ref<Touch> _lastDown;
};

}  // namespace Orvane::UI
