#include "tools/sfxgen/LoopEffects.h"

#include <gtest/gtest.h>

#include "tools/sfxgen/Mix.h"
#include "tools/sfxgen/Random.h"

namespace sfxgen {
namespace {

TEST(LoopEffects, MixWrappedCarriesWhatRunsPastTheEndToTheStart) {
  Sound loop(5, 0.0f);
  MixWrapped(loop, {1.0f, 2.0f, 3.0f, 4.0f}, 3, 0.5f);
  EXPECT_EQ(loop, (Sound{1.5f, 2.0f, 0.0f, 0.5f, 1.0f}));
  MixWrapped(loop, {1.0f}, 12);  // a start beyond the loop wraps too
  EXPECT_EQ(loop[2], 1.0f);
}

// The looped effects must give what an endless repetition of the loop would: the last of
// several back-to-back copies processed the ordinary way.
TEST(LoopEffects, EchoAndFilterActAsIfTheLoopHadAlwaysBeenPlaying) {
  Random rng(7);
  Sound loop(1000);
  for (float& v : loop) v = rng.Bipolar();
  constexpr std::size_t kDelay = 100;
  constexpr float kFeedback = 0.3f, kWet = 0.5f;

  Sound tiled;
  for (int copy = 0; copy < 6; ++copy) tiled.insert(tiled.end(), loop.begin(), loop.end());
  Sound echo(tiled.size(), 0.0f);
  for (std::size_t i = kDelay; i < tiled.size(); ++i) echo[i] = kFeedback * (tiled[i - kDelay] + echo[i - kDelay]);
  Biquad filter(Biquad::Kind::Lowpass, 2000, 0.7);
  for (std::size_t i = 0; i < tiled.size(); ++i) tiled[i] = filter.Process(tiled[i] + kWet * echo[i]);

  EchoLooped(loop, kDelay, kFeedback, kWet);
  FilterLooped(loop, Biquad(Biquad::Kind::Lowpass, 2000, 0.7));
  const std::size_t last = tiled.size() - loop.size();
  for (std::size_t i = 0; i < loop.size(); ++i) ASSERT_NEAR(loop[i], tiled[last + i], 1e-4f) << "sample " << i;
}

}  // namespace
}  // namespace sfxgen
