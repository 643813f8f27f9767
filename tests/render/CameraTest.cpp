/*
 * Checks the camera's conversions between world, viewport and screen, and the rays cast through
 * them. The parameterised tests run over differently placed, turned and sized cameras and ask that
 * each conversion undo its inverse and that a ray hit the point it was cast through. An error
 * shared by both directions would pass that, so the two plain tests compare with values worked out
 * by hand for the 960 x 540 screen. Viewport x and y run from 0 to 1 over the camera's own
 * rectangle, and z is the depth in front of it.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/World.h"

using engine::Camera;
using engine::Rect;
using engine::Vec2;
using engine::Vec3;

namespace {

// For an orthographic camera sizeOrFov is half the visible height in world units, otherwise the
// vertical field of view in degrees. The viewport is x, y, width and height as fractions of the
// screen.
struct CameraCase {
  const char* name;
  bool orthographic;
  float sizeOrFov;
  Rect viewport;
  Vec3 position;
  float rotation;
};

void PrintTo(const CameraCase& c, std::ostream* os) { *os << c.name; }

class CameraConversions : public testing::TestWithParam<CameraCase> {
 protected:
  void SetUp() override {
    const CameraCase& c = GetParam();
    auto* object = world.CreateObject("Camera");
    object->SetPosition(c.position);
    object->SetRotation(c.rotation);
    camera = object->AddComponent<Camera>();
    camera->SetOrthographic(c.orthographic);
    if (c.orthographic) camera->SetOrthographicSize(c.sizeOrFov);
    else camera->SetFieldOfView(c.sizeOrFov);
    camera->SetViewportRect(c.viewport);
  }
  engine::World world;
  // Owned by its object in world, so it lives no longer than that.
  Camera* camera = nullptr;
};

void ExpectNear(Vec3 a, Vec3 b, float tolerance = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_P(CameraConversions, RoundTripThroughViewportAndScreen) {
  // The cameras stand at z = -5 or further back, so these points all lie in front of them, at
  // depth 5 or more.
  for (Vec3 world : {Vec3{0, 0, 0}, Vec3{3.5f, -2, 0}, Vec3{-7, 4, 5}, Vec3{1, 1, 25}}) {
    ExpectNear(camera->ViewportToWorld(camera->WorldToViewport(world)), world);
    ExpectNear(camera->ScreenToWorld(camera->WorldToScreen(world)), world);
  }
  // The depths are above zero because a perspective view shrinks to a single point at depth 0,
  // from which x and y could not be recovered.
  for (Vec3 viewport : {Vec3{0, 0, 10}, Vec3{1, 1, 10}, Vec3{0.25f, 0.8f, 3}}) {
    ExpectNear(camera->WorldToViewport(camera->ViewportToWorld(viewport)), viewport);
    ExpectNear(camera->ScreenToViewport(camera->ViewportToScreen(viewport)), viewport);
  }
}

TEST_P(CameraConversions, RayThroughAViewportPointMeetsWhatIsDrawnThere) {
  for (Vec2 v : {Vec2{0.5f, 0.5f}, Vec2{0.1f, 0.9f}, Vec2{1, 0}}) {
    const Camera::Ray ray = camera->ViewportToRay(v);
    EXPECT_NEAR(ray.direction.Length(), 1, 1e-5f);
    // Walk the ray to depth 10 in front of the camera: that point shows at v.
    const float depth = 10;
    // The ray may start ahead of the camera, so the depth it already has is taken off first.
    // Dividing by direction.z turns depth into length along the ray: starting at depth 0 with
    // direction.z 0.8, depth 10 lies 12.5 along.
    const float along = (depth - (ray.origin.z - camera->Object().Position().z)) / ray.direction.z;
    const Vec3 point = ray.origin + ray.direction * along;
    ExpectNear(camera->WorldToViewport(point), {v.x, v.y, depth});
    // The screen form of the same ray agrees.
    const Vec3 screen = camera->ViewportToScreen({v.x, v.y, 0});
    ExpectNear(camera->ScreenToRay(screen.xy()).direction, ray.direction);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cameras, CameraConversions,
    testing::Values(CameraCase{"OrthoFull", true, 5, {0, 0, 1, 1}, {0, 0, -10}, 0},
                    CameraCase{"OrthoOffsetViewport", true, 3, {0.5f, 0.25f, 0.5f, 0.5f}, {2, -1, -10}, 0},
                    CameraCase{"OrthoTurned", true, 5, {0, 0, 1, 1}, {1, 2, -10}, 30},
                    CameraCase{"PerspectiveFull", false, 60, {0, 0, 1, 1}, {0, 0, -10}, 0},
                    CameraCase{"PerspectiveNarrowViewport", false, 40, {0.1f, 0, 0.3f, 1}, {-3, 1, -20}, 0},
                    CameraCase{"PerspectiveTurned", false, 75, {0, 0.5f, 1, 0.5f}, {0, 0, -5}, -45}),
    [](const testing::TestParamInfo<CameraCase>& info) { return std::string(info.param.name); });

TEST(Camera, OrthographicViewMatchesSizeAspectAndViewport) {
  engine::World world;
  auto* object = world.CreateObject("Camera");
  object->SetPosition({0, 0, -10});
  auto* camera = object->AddComponent<Camera>();  // orthographic size 5 on the 960 x 540 screen
  EXPECT_NEAR(camera->Aspect(), 16.0f / 9.0f, 1e-5f);
  const Vec3 corner = camera->ViewportToWorld({1, 1, 10});
  // Half the height is 5, so half the width is 5 * 16 / 9, about 8.89.
  EXPECT_NEAR(corner.x, 5 * 16.0f / 9.0f, 1e-4f);
  EXPECT_NEAR(corner.y, 5, 1e-5f);
  // 540 pixels over 10 units of height; depth plays no part in an orthographic view.
  EXPECT_NEAR(camera->PixelsPerUnitAt(10), 54, 1e-4f);
  // The left half of the screen: its own aspect and pixel rectangle.
  camera->SetViewportRect({0, 0, 0.5f, 1});
  EXPECT_NEAR(camera->Aspect(), 8.0f / 9.0f, 1e-5f);
  EXPECT_EQ(camera->PixelWidth(), 480);
  // The origin lies on the camera's axis and so lands in the middle of the left half, 10 units
  // deep.
  ExpectNear(camera->WorldToScreen({0, 0, 0}), {240, 270, 10});
  // An aspect set by hand wins over the screen's.
  camera->SetAspect(2);
  // Half the width is now 5 * 2, although the viewport is still the left half.
  EXPECT_NEAR(camera->ViewportToWorld({1, 0.5f, 0}).x, 10, 1e-4f);
  // Orthographic rays run straight ahead from the camera's plane.
  const Camera::Ray ray = camera->ViewportToRay({0.75f, 0.5f});
  ExpectNear(ray.direction, {0, 0, 1});
  EXPECT_NEAR(ray.origin.z, -10, 1e-5f);
}

TEST(Camera, PerspectiveHalfHeightFollowsFieldOfViewAndDepth) {
  engine::World world;
  auto* camera = world.CreateObject("Camera")->AddComponent<Camera>();
  camera->SetOrthographic(false);
  camera->SetFieldOfView(90);
  // Half of 90 degrees has a tangent of 1, so half the height equals the depth.
  EXPECT_NEAR(camera->HalfHeightAt(10), 10, 1e-4f);
  EXPECT_NEAR(camera->ViewportToWorld({0.5f, 1, 4}).y, 4, 1e-4f);
  // 540 pixels over the 20 units visible at depth 10.
  EXPECT_NEAR(camera->PixelsPerUnitAt(10), 27, 1e-3f);
}

}  // namespace
