/*
 * Watches a camera's aspect each frame and moves two optional objects to stored viewport points
 * when it differs from the last one handled.
 */
#include "ui/OrthoBoundsSnapper.h"

#include "engine/SceneObject.h"

namespace Orvane::UI {

void OrthoBoundsSnapper::Describe(engine::FieldBuilder<OrthoBoundsSnapper>& f) {
  f.Field("_camera", &OrthoBoundsSnapper::_camera)
      .Field("_left", &OrthoBoundsSnapper::_left)
      .Field("_right", &OrthoBoundsSnapper::_right)
      .Field("_leftPos", &OrthoBoundsSnapper::_leftPos)    // viewport x, y, depth
      .Field("_rightPos", &OrthoBoundsSnapper::_rightPos)  // viewport x, y, depth
      .State("_lastAspectRatio", &OrthoBoundsSnapper::_lastAspectRatio);
}

void OrthoBoundsSnapper::OnFrame() {
  const engine::Camera* camera = _camera.Get();
  // _lastAspectRatio starts at 0, so the first frame with a camera normally places both objects.
  // Moving the camera without changing its aspect does not move them again.
  if (!camera || camera->Aspect() == _lastAspectRatio) return;
  if (engine::SceneObject* left = _left.Get()) left->SetPosition(camera->ViewportToWorld(_leftPos));
  if (engine::SceneObject* right = _right.Get()) right->SetPosition(camera->ViewportToWorld(_rightPos));
  _lastAspectRatio = camera->Aspect();
}

}  // namespace Orvane::UI
