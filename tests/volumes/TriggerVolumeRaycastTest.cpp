/*
 * Checks Raycast against a fixed set of volumes. Each case gives a ray, a length limit and a layer
 * mask, and names the volume expected with its distance and entry point, or a miss.
 */
#include <limits>
#include <optional>

#include "tests/volumes/VolumeWorld.h"

using engine::Vec3;

namespace {

TEST_F(VolumeWorld, RaycastFindsTheNearestVolumeOnTheMaskedLayers) {
  Sphere("Near", {0, 0, 0}, 1);
  // The box spans z 4 to 6, so a ray from z -10 enters it after 14.
  Box("Far", {0, 0, 5}, {2, 2, 2})->Object().SetLayer(3);
  Sphere("Top", {0, 4, 0}, 1)->Object().SetLayer(31);
  Sphere("Off", {5, 0, 0}, 1)->SetEnabled(false);
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    Vec3 origin, direction;
    float maxDistance;
    // Bit n stands for layer n, so ~0u >> 1 leaves out just layer 31.
    std::uint32_t mask;
    const char* hit;  // none for a miss
    float distance;
    Vec3 point;
  };
  // Near's front is at z -1, hence 9 from z -10, also for a direction of length 3. From inside
  // Near the ray skips it and meets Far at 4.
  const std::vector<Case> cases = {
      {"nearest of two in line", {0, 0, -10}, {0, 0, 1}, inf, ~0u, "Near", 9, {0, 0, -1}},
      {"direction need not be unit length", {0, 0, -10}, {0, 0, 3}, inf, ~0u, "Near", 9, {0, 0, -1}},
      {"masked layer skipped", {0, 0, -10}, {0, 0, 1}, inf, 1u << 3, "Far", 14, {0, 0, 4}},
      {"layer 31", {0, 4, -10}, {0, 0, 1}, inf, 1u << 31, "Top", 9, {0, 4, -1}},
      {"start inside goes on to the next", {0, 0, 0}, {0, 0, 1}, inf, ~0u, "Far", 4, {0, 0, 4}},
      {"box entered from its side", {-10, 0, 5}, {1, 0, 0}, inf, ~0u, "Far", 9, {-1, 0, 5}},
      {"short of the nearest", {0, 0, -10}, {0, 0, 1}, 8.5f, ~0u, nullptr, 0, {}},
      {"pointing away", {0, 0, -10}, {0, 0, -1}, inf, ~0u, nullptr, 0, {}},
      {"passing beside", {2.5f, 0, -10}, {0, 0, 1}, inf, ~0u, nullptr, 0, {}},
      {"disabled volume", {5, 0, -10}, {0, 0, 1}, inf, ~0u, nullptr, 0, {}},
      {"mask without the layer", {0, 4, -10}, {0, 0, 1}, inf, ~0u >> 1, nullptr, 0, {}},
      {"no direction", {0, 0, -10}, {0, 0, 0}, inf, ~0u, nullptr, 0, {}},
  };
  for (const auto& c : cases) {
    const std::optional<engine::VolumeHit> hit = system->Raycast(c.origin, c.direction, c.maxDistance, c.mask);
    if (!c.hit) {
      EXPECT_FALSE(hit) << c.what << " hit " << hit->volume->Object().Name();
      // A miss has no hit to read, so the checks below are skipped.
      continue;
    }
    ASSERT_TRUE(hit) << c.what;
    EXPECT_EQ(hit->volume->Object().Name(), c.hit) << c.what;
    EXPECT_NEAR(hit->distance, c.distance, 1e-4f) << c.what;
    EXPECT_NEAR(Vec3::Distance(hit->point, c.point), 0, 1e-4f) << c.what;
  }
}

}  // namespace
