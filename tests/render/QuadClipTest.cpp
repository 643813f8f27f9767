// Cutting quads to the view: what remains is bounded by the view and maps the texture exactly
// as the whole quad would.
#include "engine/render/QuadClip.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

const Rect kView{0, 0, 960, 540};

// Where the whole quad would show texture point uv: for checking a cut corner.
Vec2 WholeQuadPoint(const ScreenQuad& q, Vec2 uv) {
  if (q.flipX) uv.x = 1 - uv.x;
  if (q.flipY) uv.y = 1 - uv.y;
  const double a = q.angle * 3.14159265358979323846 / 180, c = std::cos(a), s = std::sin(a);
  const double px = q.dst.x + q.pivot.x, py = q.dst.y + q.pivot.y;
  const double x = q.dst.x + uv.x * q.dst.width - px, y = q.dst.y + uv.y * q.dst.height - py;
  return {static_cast<float>(px + c * x - s * y), static_cast<float>(py + s * x + c * y)};
}

TEST(QuadClip, HugeQuadsAreCutToTheViewAndKeepTheirTextureMapping) {
  struct Case {
    const char* what;
    ScreenQuad quad;
  };
  // A sprite at scale 1500 is millions of pixels across.
  const Case cases[] = {
      {"level", {{-3e6f, -2e6f, 6e6f, 4e6f}, {3e6f, 2e6f}, 0}},
      {"turned", {{-3e6f, -2e6f, 6e6f, 4e6f}, {3e6f, 2e6f}, 30}},
      {"turned and flipped", {{-3e6f, -2e6f, 6e6f, 4e6f}, {3.1e6f, 1.9e6f}, -117, true, true}},
      {"an edge on screen", {{400, -1e6f, 3e6f, 2e6f}, {0, 1e6f}, 0, true, false}},
  };
  for (const Case& c : cases) {
    const auto corners = ClipQuadToView(c.quad, kView);
    ASSERT_TRUE(corners) << c.what;
    for (const ClippedVertex& v : *corners) {
      // Never much beyond the view: the cut is the view's bounding box in the quad's frame.
      EXPECT_LT(std::hypot(v.position.x - 480, v.position.y - 270), 1.01f * std::hypot(960, 540)) << c.what;
      const Vec2 expected = WholeQuadPoint(c.quad, v.uv);
      EXPECT_NEAR(v.position.x, expected.x, 2) << c.what;
      EXPECT_NEAR(v.position.y, expected.y, 2) << c.what;
    }
  }
  const auto edge = ClipQuadToView(cases[3].quad, kView);
  EXPECT_FLOAT_EQ((*edge)[0].position.x, 400);  // the quad's own left edge stays
  EXPECT_FLOAT_EQ((*edge)[0].uv.x, 1);          // mirrored: its left edge shows the texture's right
}

TEST(QuadClip, SmallQuadsStayWholeAndInvisibleOnesAreDropped) {
  const ScreenQuad inside{{100, 100, 50, 20}, {25, 10}, 0};
  const auto whole = ClipQuadToView(inside, kView);
  ASSERT_TRUE(whole);
  EXPECT_EQ((*whole)[0].position, Vec2(100, 100));
  EXPECT_EQ((*whole)[2].position, Vec2(150, 120));
  EXPECT_EQ((*whole)[2].uv, Vec2(1, 1));
  const float nan = std::nanf("");
  for (const ScreenQuad& q : {ScreenQuad{{2000, 0, 50, 50}, {0, 0}, 0}, ScreenQuad{{nan, 0, 1e6f, 1e6f}, {0, 0}, 0},
                              ScreenQuad{{0, 0, INFINITY, 10}, {0, 0}, 0}, ScreenQuad{{0, 0, 0, 10}, {0, 0}, 0},
                              ScreenQuad{{0, 0, 10, 10}, {0, 0}, nan}})
    EXPECT_FALSE(ClipQuadToView(q, kView)) << q.dst.x << " " << q.dst.width;
}

}  // namespace
