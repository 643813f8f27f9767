/*
 * Places a container at a chosen fraction of a camera's viewport, inset by half the size of an
 * optional anchor sprite. OnCreate subscribes to AlignManager's shared event and aligns once;
 * OnFrame aligns again while Continuous is on or when _reAlign is set.
 */
#include "ui/AlignToCamera.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "ui/AlignManager.h"

namespace Orvane::UI {
namespace {
float Along(engine::Vec3 v, AlignToCamera::DEPTH_AXIS axis) {
  return axis == AlignToCamera::DEPTH_AXIS::X ? v.x : axis == AlignToCamera::DEPTH_AXIS::Y ? v.y : v.z;
}
}  // namespace

void AlignToCamera::Describe(engine::FieldBuilder<AlignToCamera>& f) {
  f.Field("AlignCamera", &AlignToCamera::AlignCamera)
      .Field("_container", &AlignToCamera::_container)
      .State("_viewPortPos", &AlignToCamera::_viewPortPos)
      .Field("ScreenXPercentage", &AlignToCamera::ScreenXPercentage)  // viewport x, 0 to 1
      .Field("ScreenYPercentage", &AlignToCamera::ScreenYPercentage)  // viewport y, 0 to 1
      .Field("HorizontalAlignment", &AlignToCamera::HorizontalAlignment)
      .Field("VerticalAlignment", &AlignToCamera::VerticalAlignment)
      .Field("AlignmentAnchor", &AlignToCamera::AlignmentAnchor)
      .Field("Continuous", &AlignToCamera::Continuous)
      .Field("DepthAxis", &AlignToCamera::DepthAxis)
      .State("_reAlign", &AlignToCamera::_reAlign);
}

void AlignToCamera::OnCreate() {
  _subscription = AlignManager::CameraChanged().Subscribe([this] { OnCameraChanged(); });
  Align();
}

// The event is static and outlives this component, so a handler left behind would call into a
// destroyed object.
void AlignToCamera::OnDestroyed() { AlignManager::CameraChanged().Unsubscribe(_subscription); }

void AlignToCamera::OnFrame() {
  if (!Continuous && !_reAlign) return;
  _reAlign = false;
  Align();
}

void AlignToCamera::Align() {
  const engine::Camera* camera = AlignCamera.Get();
  engine::SceneObject* container = _container.Get();
  if (!camera || !container) return;
  float x = ScreenXPercentage, y = ScreenYPercentage;
  const engine::Vec3 here = container->Position();
  // The distance is taken without its sign: a camera at -10 and a container at 2 give 12.
  const float depth = std::fabs(Along(camera->Object().Position(), DepthAxis) - Along(here, DepthAxis));
  float w = 0, h = 0;
  // Without an anchor w and h stay 0, and the container itself goes to the exact viewport point.
  if (const engine::SpriteRenderer* anchor = AlignmentAnchor.Get()) {
    const auto bounds = anchor->WorldBounds();
    const engine::Vec3 lo = camera->WorldToViewport(bounds.min), hi = camera->WorldToViewport(bounds.max);
    w = std::fabs(hi.x - lo.x);
    h = std::fabs(hi.y - lo.y);
  }
  // Moves the centre inward by half the anchor: LEFT at x 0 with a width of 0.2 gives 0.1, so an
  // anchor centred on the container touches the edge.
  if (HorizontalAlignment == ALIGN_HORIZONTAL::LEFT) x += w / 2;
  if (HorizontalAlignment == ALIGN_HORIZONTAL::RIGHT) x -= w / 2;
  if (VerticalAlignment == ALIGN_VERTICAL::TOP) y -= h / 2;
  if (VerticalAlignment == ALIGN_VERTICAL::BOTTOM) y += h / 2;
  _viewPortPos = {x, y, depth};
  engine::Vec3 p = camera->ViewportToWorld(_viewPortPos);
  // NONE keeps the container's world coordinate on that axis, whatever the percentage says.
  if (HorizontalAlignment == ALIGN_HORIZONTAL::NONE) p.x = here.x;
  if (VerticalAlignment == ALIGN_VERTICAL::NONE) p.y = here.y;
  container->SetPosition(p);
}

}  // namespace Orvane::UI
