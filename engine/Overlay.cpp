/*
 * Opens a view above the scene: a root object with its own orthographic camera, which captures the
 * input until it is closed or destroyed. After Open() the caller adds children and then calls
 * Adopt(), which puts them on the one layer that camera draws. Every frame the camera's depth is
 * checked against the others and raised if needed.
 */
#include "engine/Overlay.h"

#include <algorithm>

#include "engine/Input.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderList.h"

namespace engine {
namespace {
// Far above any scene; each overlay opened gets its own place, so two never share a view.
constexpr float kFarAway = 100000;
constexpr float kSpacing = 1000;
int opened = 0;

void SetLayerBelow(SceneObject& object, int layer) {
  object.SetLayer(layer);
  for (SceneObject* child : object.Children()) SetLayerBelow(*child, layer);
}
}  // namespace

void Overlay::Describe(FieldBuilder<Overlay>& f) { f.State("_closed", &Overlay::_closed); }

Overlay* Overlay::Open(const std::string& name) {
  if (!World::Current()) return nullptr;
  SceneObject* root = CreateObject(name);
  // The counter wraps after 64 openings, so x stays between 0 and 63000.
  root->SetPosition({kSpacing * static_cast<float>(opened++ % 64), kFarAway, 0});
  auto* camera = root->AddComponent<Camera>();
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(kHalfHeight);
  camera->SetCullingMask(1 << kLayer);
  // Clearing nothing leaves the picture of the cameras drawn earlier visible beneath.
  camera->SetClearFlags(Camera::Clear::Nothing);
  auto* overlay = root->AddComponent<Overlay>();
  overlay->_camera = camera;
  overlay->_openedFrame = Time::FrameCount();
  // Needs _camera, set just above; without it the call returns at once.
  overlay->KeepOnTop();
  Input::Capture(overlay);
  root->SetLayer(kLayer);
  return overlay;
}

float Overlay::HalfWidth() const { return kHalfHeight * (_camera ? _camera->Aspect() : 16.0f / 9); }

void Overlay::Adopt() { SetLayerBelow(Object(), kLayer); }

void Overlay::Close() {
  if (_closed) return;
  // Set first, so a second Close() does nothing and AnyOpen() stops counting this overlay at once.
  _closed = true;
  Input::Release(this);
  if (!Object().IsDestroyed()) Destroy(&Object());
}

bool Overlay::AnyOpen() {
  const World* world = World::Current();
  if (!world) return false;
  for (SceneObject* root : world->Roots())
    if (!root->IsDestroyed())
      if (const Overlay* overlay = root->GetComponent<Overlay>(); overlay && !overlay->_closed) return true;
  return false;
}

// Strictly later: an overlay opened in frame 100 reads input from frame 101.
bool Overlay::ReadsInput() const { return !_closed && Time::FrameCount() > _openedFrame; }

bool Overlay::BackPressed() {
  return Input::Unfiltered::KeyPressed(Key::Escape) || Input::Unfiltered::PadPressed(PadButton::B);
}

// A camera enabled after the overlay opened would draw over it: the overlay's camera stays last.
void Overlay::KeepOnTop() {
  if (!_camera) return;
  const RenderList* list = RenderList::Of(Object().OwnerWorld());
  if (!list) return;
  // An equal depth counts as above too: at 3, with others at 3 and 7, this camera moves to 8. If
  // it is already highest, its depth is left alone.
  float top = _camera->Depth();
  bool above = true;
  for (const Camera* c : list->CamerasInDrawOrder())
    if (c != _camera && c->Depth() >= _camera->Depth()) {
      top = std::max(top, c->Depth());
      above = false;
    }
  if (!above) _camera->SetDepth(top + 1);
}

void Overlay::OnFrame() { KeepOnTop(); }

// Covers an object destroyed without Close(), which would otherwise leave the input captured.
void Overlay::OnDestroyed() {
  _closed = true;
  Input::Release(this);
}

}  // namespace engine
