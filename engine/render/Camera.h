#pragma once
// A camera looking along +z from its object's position (y up, turned by the object's rotation
// about z). Orthographic: orthographicSize is half the view's height in world units.
// Perspective: fieldOfView is the vertical view angle in degrees. The camera draws into its
// viewport rectangle (normalised, (0, 0) bottom-left) of the screen; cameras draw in order of
// depth, each showing the layers whose bits are set in its culling mask.
//
// Coordinates: viewport (0..1 over the camera's rectangle, z = depth in world units in front
// of the camera) and screen (pixels of the logical screen from its bottom-left, z = depth).
#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/Math.h"
#include "engine/Reflection.h"

namespace engine {

class RenderList;

class Camera : public Component {
 public:
  enum class Clear { SolidColor, Nothing };
  struct Ray {
    Vec3 origin;
    Vec3 direction;  // unit length
  };

  static void Describe(FieldBuilder<Camera>& f);

  bool Orthographic() const { return _orthographic; }
  void SetOrthographic(bool on) { _orthographic = on; }
  float OrthographicSize() const { return _orthographicSize; }
  void SetOrthographicSize(float size) { _orthographicSize = size; }
  float FieldOfView() const { return _fieldOfView; }
  void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
  // Width over height: the one set, else that of the camera's pixel rectangle.
  float Aspect() const;
  void SetAspect(float aspect) { _aspect = aspect; }
  void ResetAspect() { _aspect = 0; }
  Rect ViewportRect() const { return _viewportRect; }
  void SetViewportRect(Rect r) { _viewportRect = r; }
  float Depth() const { return _depth; }
  void SetDepth(float depth) { _depth = depth; }
  int CullingMask() const { return _cullingMask; }
  void SetCullingMask(int mask) { _cullingMask = mask; }
  bool SeesLayer(int layer) const { return (static_cast<unsigned>(_cullingMask) >> (layer & 31)) & 1u; }
  Color BackgroundColor() const { return _backgroundColor; }
  void SetBackgroundColor(Color c) { _backgroundColor = c; }
  Clear ClearFlags() const { return _clear; }
  void SetClearFlags(Clear clear) { _clear = clear; }
  float NearClip() const { return _nearClip; }
  float FarClip() const { return _farClip; }

  // The camera's rectangle on the screen, in pixels from the bottom-left.
  Rect PixelRect() const;
  int PixelWidth() const;
  int PixelHeight() const;
  // Half the view's height in world units at a depth in front of the camera.
  float HalfHeightAt(float depth) const;
  // Screen pixels per world unit for something drawn at a depth in front of the camera.
  float PixelsPerUnitAt(float depth) const;

  Vec3 WorldToViewport(Vec3 world) const;
  Vec3 ViewportToWorld(Vec3 viewport) const;
  Vec3 WorldToScreen(Vec3 world) const;
  Vec3 ScreenToWorld(Vec3 screen) const;
  Vec3 ViewportToScreen(Vec3 viewport) const;
  Vec3 ScreenToViewport(Vec3 screen) const;
  // The ray through a viewport point: from the camera's position (perspective) or from the
  // point on the camera's plane (orthographic), into the scene.
  Ray ViewportToRay(Vec2 viewport) const;
  Ray ScreenToRay(Vec2 screen) const;

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  bool _orthographic = true;
  float _orthographicSize = 5;
  float _fieldOfView = 60;
  float _aspect = 0;  // 0: from the pixel rectangle
  Rect _viewportRect{0, 0, 1, 1};
  float _depth = 0;
  int _cullingMask = -1;
  Color _backgroundColor{0.19f, 0.3f, 0.47f, 1};
  Clear _clear = Clear::SolidColor;
  float _nearClip = 0.3f;
  float _farClip = 1000;
  RenderList* _list = nullptr;
};

}  // namespace engine

BT_ENUM_NAMES(engine::Camera::Clear, "SolidColor", "Nothing");
