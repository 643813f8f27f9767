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
#include "tools/sfxgen/Instruments.h"
#include "tools/sfxgen/Mix.h"
#include "tools/sfxgen/Pitch.h"
#include "tools/sfxgen/ShantyComposer.h"
#include "tools/sfxgen/ShantyTune.h"
#include "tools/sfxgen/Tunes.h"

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
  EXPECT_EQ(numbers.size(), 25u);
  EXPECT_EQ(*numbers.begin(), 0);
  EXPECT_EQ(*numbers.rbegin(), 24);
  for (const char* configured : {"button_press", "button_release", "card_catch"}) EXPECT_TRUE(names.count(configured)) << configured;
}

TEST(GeneratedSound, EffectsAreShortSafeEvenlyLoudAndRepeatable) {
  for (const Effect& effect : Effects()) {
    SCOPED_TRACE(effect.name);
    const Sound sound = RenderEffect(effect);
    ASSERT_FALSE(sound.empty());
    EXPECT_TRUE(std::all_of(sound.begin(), sound.end(), [](float v) { return std::isfinite(v); }));
    EXPECT_GE(SecondsOf(sound), 0.04);
    // The stingers that end a level are the music's last bars; every other effect is short.
    const bool stinger = std::string(effect.name) == "21_game_over" || std::string(effect.name) == "23_level_complete";
    EXPECT_LE(SecondsOf(sound), stinger ? 2.5 : 1.6);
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

struct LoopCase {
  const char* name;
  Sound (*compose)();
  int samplesPerEighth;
};

class MusicLoop : public testing::TestWithParam<LoopCase> {};

TEST_P(MusicLoop, IsOneSeamlessLoopAtMinusThreeDecibels) {
  const Sound loop = GetParam().compose();
  ASSERT_FALSE(loop.empty());
  EXPECT_EQ(loop.size() % static_cast<std::size_t>(GetParam().samplesPerEighth), 0u);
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
  EXPECT_EQ(GetParam().compose(), loop) << "not deterministic";
}

INSTANTIATE_TEST_SUITE_P(Tunes, MusicLoop,
                         testing::Values(LoopCase{"Shanty", &ComposeShanty, kShantySamplesPerEighth},
                                         LoopCase{"Menu", &ComposeMenuTune, kMenuSamplesPerEighth}),
                         [](const testing::TestParamInfo<LoopCase>& info) { return std::string(info.param.name); });

TEST(GeneratedSound, TheMenusAndPlayHaveTunesOfTheirOwn) {
  const Sound shanty = ComposeShanty(), menu = ComposeMenuTune();
  EXPECT_NE(shanty.size(), menu.size());
  const std::size_t n = std::min(shanty.size(), menu.size());
  double same = 0, energy = 0;
  for (std::size_t i = 0; i < n; ++i) {
    same += double(shanty[i]) * menu[i];
    energy += double(shanty[i]) * shanty[i];
  }
  EXPECT_LT(std::fabs(same) / energy, 0.2) << "the two loops are too alike";
}

// A click is a note's start sharper than anything in the rest of the note: measured as the
// largest second difference (the top of the spectrum) in the first 5 ms against the rest.
struct NoteCase {
  const char* name;
  Sound (*play)(Random& rng, double hz);
  double hz;
};

class BandNote : public testing::TestWithParam<NoteCase> {};

TEST_P(BandNote, StartsWithoutAClick) {
  Random rng(7);
  const Sound note = GetParam().play(rng, GetParam().hz);
  ASSERT_GT(note.size(), 400u);
  auto sharpness = [&](std::size_t from, std::size_t to) {
    float most = 0;
    for (std::size_t i = std::max<std::size_t>(from, 2); i < std::min(to, note.size()); ++i)
      most = std::max(most, std::fabs(note[i] - 2 * note[i - 1] + note[i - 2]));
    return most;
  };
  const std::size_t onset = SamplesFor(0.005);
  EXPECT_LE(sharpness(0, onset), 1.25f * sharpness(onset, note.size())) << GetParam().name;
  EXPECT_EQ(note.front(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Band, BandNote,
    testing::Values(NoteCase{"LowBass", [](Random&, double hz) { return Bass(hz, 0.5, 1.0f); }, MidiToHz(40)},
                    NoteCase{"HighBass", [](Random&, double hz) { return Bass(hz, 0.5, 1.0f); }, MidiToHz(52)},
                    NoteCase{"Squeezebox", [](Random&, double hz) { return Accordion(hz, 0.4, 1.0f); }, MidiToHz(69)},
                    NoteCase{"Reed", [](Random&, double hz) { return ChordReed(hz, 0.15, 1.0f); }, MidiToHz(57)},
                    NoteCase{"Whistle", [](Random& rng, double hz) { return Whistle(rng, hz, 0.4, 1.0f); }, MidiToHz(81)},
                    NoteCase{"AccentedDrum", [](Random& rng, double) { return FrameDrum(rng, true, 1.0f); }, 0},
                    NoteCase{"Drum", [](Random& rng, double) { return FrameDrum(rng, false, 1.0f); }, 0}),
    [](const testing::TestParamInfo<NoteCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sfxgen
