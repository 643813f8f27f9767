/*
 * Converts positions between world, viewport and screen for a camera that looks along +z and turns
 * about z. The conversions rest on the view's half height at a depth and on the camera's pixel
 * rectangle, and z carries the depth in front of the camera through each of them. While enabled,
 * the camera is entered in its world's RenderList, if there is one.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/render/RenderList.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {
// Positive angles turn counter-clockwise: (1, 0) by 90 degrees gives (0, 1).
Vec2 Rotated(Vec2 v, float degrees) {
  const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

void Camera::Describe(FieldBuilder<Camera>& f) {
  f.Field("orthographic", &Camera::_orthographic)
      .Field("orthographicSize", &Camera::_orthographicSize)  // half the view's height, world units
      .Range(1e-3, 1e6)
      .Field("fieldOfView", &Camera::_fieldOfView)  // vertical, degrees
      .Range(1, 179)
      .Field("aspect", &Camera::_aspect)                      // width / height; 0 follows the screen
      .Field("viewportRect", &Camera::_viewportRect)          // normalised, from the bottom-left
      .Field("depth", &Camera::_depth)                        // cameras draw in increasing depth
      .Field("cullingMask", &Camera::_cullingMask)            // bit per layer; -1 all
      .Field("backgroundColor", &Camera::_backgroundColor)
      .Field("clearFlags", &Camera::_clear)
      .Field("nearClip", &Camera::_nearClip)  // world units in front of the camera
      .Field("farClip", &Camera::_farClip);
}

// A viewport covering the left half of a 1920 x 1080 screen gives 960 / 1080, about 0.89. A
// rectangle without height gives 1, which avoids a division by zero.
float Camera::Aspect() const {
  if (_aspect > 0) return _aspect;
  const Rect r = PixelRect();
  return r.height > 0 ? r.width / r.height : 1;
}

Rect Camera::PixelRect() const {
  const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
  return {_viewportRect.x * w, _viewportRect.y * h, _viewportRect.width * w, _viewportRect.height * h};
}

int Camera::PixelWidth() const { return static_cast<int>(std::lround(PixelRect().width)); }
int Camera::PixelHeight() const { return static_cast<int>(std::lround(PixelRect().height)); }

// Perspective grows with depth: 90 degrees at depth 10 gives 10 * tan(45°) = 10. It is 0 at the
// camera and negative behind it.
float Camera::HalfHeightAt(float depth) const {
  if (_orthographic) return _orthographicSize;
  return depth * std::tan(_fieldOfView * 0.5f * kDegToRad);
}

// An orthographic size of 5 on 1000 pixels gives 1000 / 10 = 100. At or behind a perspective
// camera the result is 0.
float Camera::PixelsPerUnitAt(float depth) const {
  const float half = HalfHeightAt(depth);
  return half > 0 ? PixelRect().height / (2 * half) : 0;
}

// Takes off the camera's position, then its rotation, and scales so that the view spans 0 to 1.
// Behind a perspective camera the half height is negative and x and y come out mirrored, so
// callers should look at the sign of z.
Vec3 Camera::WorldToViewport(Vec3 world) const {
  const SceneObject& o = Object();
  const Vec3 d = world - o.Position();
  const Vec2 local = Rotated(d.xy(), -o.Rotation());
  const float halfH = HalfHeightAt(d.z), halfW = halfH * Aspect();
  // Without height there is nothing to divide by; the centre stands in.
  if (halfH == 0) return {0.5f, 0.5f, d.z};
  return {0.5f + local.x / (2 * halfW), 0.5f + local.y / (2 * halfH), d.z};
}

// Undoes WorldToViewport in reverse order. With perspective, z = 0 gives the camera's own position
// for any x and y.
Vec3 Camera::ViewportToWorld(Vec3 viewport) const {
  const SceneObject& o = Object();
  const float halfH = HalfHeightAt(viewport.z), halfW = halfH * Aspect();
  const Vec2 local{(viewport.x - 0.5f) * 2 * halfW, (viewport.y - 0.5f) * 2 * halfH};
  const Vec2 offset = Rotated(local, o.Rotation());
  return o.Position() + Vec3(offset.x, offset.y, viewport.z);
}

Vec3 Camera::ViewportToScreen(Vec3 viewport) const {
  const Rect r = PixelRect();
  return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vec3 Camera::ScreenToViewport(Vec3 screen) const {
  const Rect r = PixelRect();
  return {r.width > 0 ? (screen.x - r.x) / r.width : 0, r.height > 0 ? (screen.y - r.y) / r.height : 0, screen.z};
}

Vec3 Camera::WorldToScreen(Vec3 world) const { return ViewportToScreen(WorldToViewport(world)); }
Vec3 Camera::ScreenToWorld(Vec3 screen) const { return ViewportToWorld(ScreenToViewport(screen)); }

Camera::Ray Camera::ViewportToRay(Vec2 viewport) const {
  // Orthographic rays are parallel and start in the camera's plane. Perspective rays start at the
  // camera and are aimed through depth 1, since at depth 0 the points coincide and give no
  // direction.
  if (_orthographic) return {ViewportToWorld({viewport.x, viewport.y, 0}), {0, 0, 1}};
  const Vec3 origin = Object().Position();
  return {origin, (ViewportToWorld({viewport.x, viewport.y, 1}) - origin).Normalized()};
}

Camera::Ray Camera::ScreenToRay(Vec2 screen) const {
  const Vec3 v = ScreenToViewport({screen.x, screen.y, 0});
  return ViewportToRay({v.x, v.y});
}

void Camera::OnEnabled() {
  // The list is remembered so that OnDisabled removes the camera from the same one it was added
  // to.
  _list = RenderList::Of(Object().OwnerWorld());
  if (_list) _list->Add(*this);
}

void Camera::OnDisabled() {
  if (_list) _list->Remove(*this);
  _list = nullptr;
}

}  // namespace engine
