// The generator's real output: every effect and the music loop, checked the way the game
// will use them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "tools/sfxgen/EffectTable.h"
#include "tools/sfxgen/Mix.h"
#include "tools/sfxgen/ShantyComposer.h"
#include "tools/sfxgen/ShantyTune.h"

namespace sfxgen {
namespace {

TEST(GeneratedSound, NumberedClipsCoverTheGamesClipListWithTidyNames) {
  std::set<std::string> names;
  std::set<int> numbers;
  for (const Effect& effect : Effects()) {
    const std::string name = effect.name;
    EXPECT_TRUE(names.insert(name).second) << "duplicate " << name;
    EXPECT_TRUE(std::all_of(name.begin(), name.end(),
                            [](char c) { return std::islower(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) || c == '_'; }))
        << name;
    if (std::isdigit(static_cast<unsigned char>(name[0]))) {
      ASSERT_EQ(name[2], '_') << name;
      EXPECT_TRUE(numbers.insert(std::stoi(name.substr(0, 2))).second) << name;
    }
  }
  EXPECT_EQ(numbers.size(), 24u);
  EXPECT_EQ(*numbers.begin(), 0);
  EXPECT_EQ(*numbers.rbegin(), 23);
  for (const char* configured : {"button_press", "button_release", "card_catch"}) EXPECT_TRUE(names.count(configured)) << configured;
}

TEST(GeneratedSound, EffectsAreShortSafeEvenlyLoudAndRepeatable) {
  for (const Effect& effect : Effects()) {
    SCOPED_TRACE(effect.name);
    const Sound sound = RenderEffect(effect);
    ASSERT_FALSE(sound.empty());
    EXPECT_TRUE(std::all_of(sound.begin(), sound.end(), [](float v) { return std::isfinite(v); }));
    EXPECT_GE(SecondsOf(sound), 0.04);
    EXPECT_LE(SecondsOf(sound), 1.6);
    EXPECT_LE(Peak(sound), kEffectPeakLimit + 1e-4f);
    EXPECT_EQ(sound.front(), 0.0f);
    EXPECT_EQ(sound.back(), 0.0f);
    // Either at the common loudness, or held back by the peak limit.
    const float rms = LoudestRms(sound, 0.05);
    const bool atLoudness = std::fabs(20.0f * std::log10(rms / kEffectLoudness)) < 1.0f;
    const bool atPeakLimit = Peak(sound) > kEffectPeakLimit * 0.99f;
    EXPECT_TRUE(atLoudness || atPeakLimit) << "rms " << rms << " peak " << Peak(sound);
    EXPECT_EQ(RenderEffect(effect), sound) << "not deterministic";
  }
}

TEST(GeneratedSound, ShantyIsOneSeamlessLoopAtMinusThreeDecibels) {
  const Sound loop = ComposeShanty();
  ASSERT_FALSE(loop.empty());
  EXPECT_EQ(loop.size() % kShantySamplesPerEighth, 0u);
  EXPECT_GE(SecondsOf(loop), 30.0);
  EXPECT_LE(SecondsOf(loop), 60.0);
  EXPECT_NEAR(Peak(loop), kMusicPeak, 1e-4f);

  // Played in a loop, the step from the last sample to the first must look like any other
  // step: no larger than almost all steps inside the loop.
  std::vector<float> steps(loop.size() - 1);
  for (std::size_t i = 0; i + 1 < loop.size(); ++i) steps[i] = std::fabs(loop[i + 1] - loop[i]);
  std::nth_element(steps.begin(), steps.begin() + steps.size() * 999 / 1000, steps.end());
  const float typicalLargeStep = steps[steps.size() * 999 / 1000];
  EXPECT_LE(std::fabs(loop.front() - loop.back()), typicalLargeStep);
  // And the sound carries on across the wrap instead of starting from silence.
  const Sound head(loop.begin(), loop.begin() + 441);
  EXPECT_GT(Peak(head), 0.01f);
  EXPECT_EQ(ComposeShanty(), loop) << "not deterministic";
}

}  // namespace
}  // namespace sfxgen
