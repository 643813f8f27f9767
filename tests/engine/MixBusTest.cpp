#include "engine/MixBus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

namespace {

using engine::MixBus;
using Role = engine::AudioRole;

constexpr int kRate = 44100;
constexpr int kChannels = 2;

// A stereo sound of `seconds`: a tone at hz (0: a constant level) at amplitude (1 = full scale).
std::vector<std::int16_t> Tone(double hz, float amplitude, double seconds) {
  const auto frames = static_cast<std::size_t>(seconds * kRate);
  std::vector<std::int16_t> out(frames * kChannels);
  for (std::size_t f = 0; f < frames; ++f) {
    const double v = hz > 0 ? std::sin(2 * std::numbers::pi * hz * static_cast<double>(f) / kRate) : 1.0;
    const auto s = static_cast<std::int16_t>(std::lround(32767.0 * amplitude * v));
    out[f * kChannels] = out[f * kChannels + 1] = s;
  }
  return out;
}

MixBus::Pcm Pcm(const std::vector<std::int16_t>& samples) { return {samples.data(), samples.size() / kChannels}; }

// Renders seconds of output in blocks of the device's size.
std::vector<std::int16_t> Render(MixBus& bus, double seconds) {
  std::vector<std::int16_t> out(static_cast<std::size_t>(seconds * kRate) * kChannels);
  const std::size_t block = 1024;
  for (std::size_t f = 0; f < out.size() / kChannels; f += block)
    bus.Render(out.data() + f * kChannels, std::min(block, out.size() / kChannels - f));
  return out;
}

float Peak(const std::vector<std::int16_t>& s, std::size_t from = 0, std::size_t to = SIZE_MAX) {
  float peak = 0;
  for (std::size_t i = from; i < std::min(to, s.size()); ++i) peak = std::max(peak, std::fabs(s[i] / 32768.0f));
  return peak;
}

float Rms(const std::vector<std::int16_t>& s, double fromSeconds, double toSeconds) {
  const auto from = static_cast<std::size_t>(fromSeconds * kRate) * kChannels, to = static_cast<std::size_t>(toSeconds * kRate) * kChannels;
  double sum = 0;
  for (std::size_t i = from; i < to; ++i) sum += (s[i] / 32768.0) * (s[i] / 32768.0);
  return static_cast<float>(std::sqrt(sum / static_cast<double>(to - from)));
}

struct Sounding {
  double hz;
  float amplitude;
  double seconds;
  double startsAt;  // seconds into the run
  Role role;
};

struct MeetCase {
  std::string name;
  std::vector<Sounding> sounds;
};

void PrintTo(const MeetCase& c, std::ostream* os) { *os << c.name; }

class MixBusMeeting : public testing::TestWithParam<MeetCase> {};

// However many sounds meet, and however loud their files, the output stays under the ceiling
// and not one sample reaches full scale; nor does the limiter silence them.
TEST_P(MixBusMeeting, NeverReachesFullScale) {
  const MeetCase& c = GetParam();
  std::vector<std::vector<std::int16_t>> pcm;
  for (const Sounding& s : c.sounds) pcm.push_back(Tone(s.hz, s.amplitude, s.seconds));
  MixBus bus(kRate, kChannels);
  std::vector<std::int16_t> out;
  double now = 0;
  const double step = 1024.0 / kRate;
  while (now < 2.0) {
    for (std::size_t i = 0; i < c.sounds.size(); ++i)
      if (c.sounds[i].startsAt >= now && c.sounds[i].startsAt < now + step)
        bus.Start(static_cast<int>(i), Pcm(pcm[i]), c.sounds[i].role == Role::MUSIC, 1.0f, c.sounds[i].role);
    std::vector<std::int16_t> block(1024 * kChannels);
    bus.Render(block.data(), 1024);
    out.insert(out.end(), block.begin(), block.end());
    now += step;
  }
  EXPECT_EQ(bus.Clipped(), 0u);
  EXPECT_LE(bus.Peak(), MixBus::kCeiling + 1e-4f);
  EXPECT_LE(Peak(out), MixBus::kCeiling + 1e-4f);
  EXPECT_GT(Peak(out), 0.5f) << "the limiter should turn sounds down, not off";
}

std::vector<Sounding> Many(int count, double hz, float amplitude, Role role, double apart) {
  std::vector<Sounding> s;
  for (int i = 0; i < count; ++i) s.push_back({hz * (1 + 0.07 * i), amplitude, 0.6, 0.1 + apart * i, role});
  return s;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MixBusMeeting,
    testing::Values(
        MeetCase{"OneFullScaleEffect", {{440, 1.0f, 0.5, 0.1, Role::EFFECT}}},
        MeetCase{"TwoInPhase", {{220, 1.0f, 0.5, 0.1, Role::EFFECT}, {220, 1.0f, 0.5, 0.1, Role::EFFECT}}},
        MeetCase{"EightAtOnce", Many(8, 180, 1.0f, Role::EFFECT, 0.0)},
        MeetCase{"EveryClipOfThePoolAtOnce", Many(24, 90, 0.9f, Role::DUCKING_EFFECT, 0.0)},
        MeetCase{"ConstantLevelsStacked", Many(6, 0, 1.0f, Role::EFFECT, 0.0)},
        MeetCase{"ABurstOneFrameApart", Many(12, 300, 1.0f, Role::EFFECT, 1.0 / kRate)},
        MeetCase{"LoudMusicUnderABombAndTheStinger",
                 {{110, 1.0f, 2.0, 0.0, Role::MUSIC}, {55, 1.0f, 1.2, 0.3, Role::DUCKING_EFFECT},
                  {523, 1.0f, 0.9, 0.35, Role::DUCKING_EFFECT}, {80, 1.0f, 0.4, 0.36, Role::EFFECT}}}),
    [](const testing::TestParamInfo<MeetCase>& info) { return info.param.name; });

// A sound alone under the ceiling passes at its bus level, untouched by the limiter.
TEST(MixBus, ASingleEffectPlaysAtTheEffectsLevel) {
  const auto tone = Tone(440, 1.0f, 0.5);
  MixBus bus(kRate, kChannels);
  bus.Start(0, Pcm(tone), false, 1.0f, Role::EFFECT);
  const auto out = Render(bus, 0.4);
  EXPECT_NEAR(Peak(out), MixBus::kEffectsBus, 0.01f);
}

// The music turns down while a ducking effect plays and comes back once it has ended; an
// ordinary effect leaves it alone.
TEST(MixBus, MusicDucksUnderImportantEffectsOnly) {
  const auto music = Tone(220, 1.0f, 4.0);
  const auto quiet = std::vector<std::int16_t>(static_cast<std::size_t>(0.5 * kRate) * kChannels, 0);  // heard as nothing
  for (Role role : {Role::EFFECT, Role::DUCKING_EFFECT}) {
    MixBus bus(kRate, kChannels);
    bus.Start(0, Pcm(music), true, 1.0f, Role::MUSIC);
    const auto before = Render(bus, 0.5);
    bus.Start(1, Pcm(quiet), false, 1.0f, role);
    const auto under = Render(bus, 0.5);
    const auto after = Render(bus, 2.0);
    const float level = Rms(before, 0.1, 0.5);
    EXPECT_NEAR(level, MixBus::kMusicBus / std::numbers::sqrt2_v<float>, 0.01f);
    const float ducked = role == Role::DUCKING_EFFECT ? MixBus::kDuckedMusic : 1.0f;
    EXPECT_NEAR(Rms(under, 0.1, 0.5) / level, ducked, 0.02f) << static_cast<int>(role);
    EXPECT_NEAR(Rms(after, 1.5, 2.0) / level, 1.0f, 0.01f) << static_cast<int>(role);
  }
}

// Starts, cuts and stops glide: no step between two samples larger than the tone itself makes,
// where a hard start or cut of a constant level would jump by its whole height.
TEST(MixBus, StartsCutsAndStopsHaveNoClicks) {
  const auto level = Tone(0, 1.0f, 2.0);  // a constant level: the worst case for a click
  const auto other = Tone(0, -1.0f, 2.0);
  MixBus bus(kRate, kChannels);
  std::vector<std::int16_t> out = Render(bus, 0.05);
  bus.Start(0, Pcm(level), false, 1.0f, Role::EFFECT);
  auto more = Render(bus, 0.3);
  out.insert(out.end(), more.begin(), more.end());
  bus.Start(0, Pcm(other), false, 1.0f, Role::EFFECT);  // cuts the first on the same voice
  more = Render(bus, 0.3);
  out.insert(out.end(), more.begin(), more.end());
  bus.Stop(0);
  more = Render(bus, 0.3);
  out.insert(out.end(), more.begin(), more.end());
  EXPECT_FALSE(bus.Playing(0));
  int largest = 0;
  for (std::size_t i = kChannels; i < out.size(); i += kChannels) largest = std::max(largest, std::abs(out[i] - out[i - kChannels]));
  EXPECT_LT(largest, 32768 * MixBus::kEffectsBus / 40) << "a step of " << largest;
  EXPECT_GT(Peak(out), 0.6f);
  EXPECT_EQ(Peak(out, out.size() - 1000), 0.0f) << "the stop faded to silence";
}

TEST(MixBus, AVoicePlaysUntilItsSoundEndsUnlessItLoops) {
  const auto tone = Tone(440, 0.5f, 0.1);
  MixBus bus(kRate, kChannels);
  bus.Start(0, Pcm(tone), false, 1.0f, Role::EFFECT);
  bus.Start(1, Pcm(tone), true, 1.0f, Role::MUSIC);
  EXPECT_TRUE(bus.Playing(0));
  Render(bus, 0.3);
  EXPECT_FALSE(bus.Playing(0));
  EXPECT_TRUE(bus.Playing(1));
  bus.Stop(1, 0.5);  // a long fade: gone once it is over
  EXPECT_FALSE(bus.Playing(1));
  const auto fading = Render(bus, 0.6);
  EXPECT_GT(Peak(fading, 0, 2000), 0.1f);
  EXPECT_EQ(Peak(fading, fading.size() - 2000), 0.0f);
}

// A source that goes away lets its sound ring out (a stinger over a scene change), but not its
// loop; its voice number can start a new sound at once without cutting the old one.
TEST(MixBus, AReleasedSoundRingsOutAndALoopEnds) {
  const auto once = Tone(440, 0.5f, 0.5), loop = Tone(220, 0.5f, 0.2);
  MixBus bus(kRate, kChannels);
  bus.Start(0, Pcm(once), false, 1.0f, Role::EFFECT);
  bus.Start(1, Pcm(loop), true, 1.0f, Role::MUSIC);
  Render(bus, 0.1);
  bus.Release(0);
  bus.Release(1);
  EXPECT_FALSE(bus.Playing(0));
  EXPECT_FALSE(bus.Playing(1));
  bus.Start(0, Pcm(loop), false, 1.0f, Role::EFFECT);  // a new sound on the same number
  bus.Stop(0);                                          // and gone again: the old one plays on
  const auto out = Render(bus, 0.6);
  EXPECT_NEAR(Peak(out, kChannels * 2205, kChannels * 13230), 0.5f * MixBus::kEffectsBus, 0.02f);
  EXPECT_EQ(Peak(out, kChannels * 19000), 0.0f) << "it ended with its sound";
}

}  // namespace
