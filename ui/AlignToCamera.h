#pragma once
// Pins a container to a point of a camera's picture (viewport x, y from the bottom-left) at
// the container's current distance from the camera. With LEFT / RIGHT / TOP / BOTTOM the edge
// of the anchor drawing, not its centre, touches the point; NONE keeps that coordinate. Aligns
// on creation, every frame when Continuous, and the frame after any watched camera changed.
#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace Orvane::UI {

class AlignToCamera : public engine::Component {
 public:
  enum class ALIGN_HORIZONTAL { LEFT = 0, RIGHT = 1, CENTER = 2, NONE = 3 };
  enum class ALIGN_VERTICAL { TOP = 0, BOTTOM = 1, CENTER = 2, NONE = 3 };
  enum class DEPTH_AXIS { X = 0, Y = 1, Z = 2 };

  static void Describe(engine::FieldBuilder<AlignToCamera>& f);

  void Align();
  void OnCameraChanged() { _reAlign = true; }

  engine::Ref<engine::Camera> AlignCamera;
  float ScreenXPercentage = 0;
  float ScreenYPercentage = 0;
  ALIGN_HORIZONTAL HorizontalAlignment = ALIGN_HORIZONTAL::CENTER;
  ALIGN_VERTICAL VerticalAlignment = ALIGN_VERTICAL::CENTER;
  engine::Ref<engine::SpriteRenderer> AlignmentAnchor;
  bool Continuous = false;
  DEPTH_AXIS DepthAxis = DEPTH_AXIS::Z;

  void OnCreate() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  engine::Ref<engine::SceneObject> _container;
  engine::Vec3 _viewPortPos;
  bool _reAlign = false;
  engine::Event<>::Token _subscription = 0;
};

}  // namespace Orvane::UI

BT_ENUM_NAMES(Orvane::UI::AlignToCamera::ALIGN_HORIZONTAL, "LEFT", "RIGHT", "CENTER", "NONE");
BT_ENUM_NAMES(Orvane::UI::AlignToCamera::ALIGN_VERTICAL, "TOP", "BOTTOM", "CENTER", "NONE");
BT_ENUM_NAMES(Orvane::UI::AlignToCamera::DEPTH_AXIS, "X", "Y", "Z");
