// The compressed music's way into the game: written by the generator, found and measured as a
// clip resource, decoded and played by the mixer.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/sdlaudio/MixerAudio.h"
#include "tools/sfxgen/OggWriter.h"

namespace {

namespace fs = std::filesystem;

// Each test gets a folder of its own as the only resource root and collects every line logged
// meanwhile. Roots, log sink and cache outlive a test, so they are saved or cleared here and put
// back in TearDown.
class OggClip : public testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("bt_ogg_" + std::to_string(::getpid()));
    fs::create_directories(root / "Audio");
    roots = engine::Resources::Roots();
    engine::Resources::SetRoots({root});
    // Lookups cached under the former roots must not answer for this one.
    engine::Resources::ClearCache();
    previous = engine::SetLogSink([this](std::string_view line) { logged.emplace_back(line); });
  }
  void TearDown() override {
    // The sink captures this fixture, so it has to be replaced before the fixture is destroyed.
    engine::SetLogSink(previous);
    engine::Resources::SetRoots(roots);
    engine::Resources::ClearCache();
    fs::remove_all(root);
  }
  // A tone of `seconds`, an odd number of samples long, as Ogg Vorbis.
  void WriteTone(const std::string& name, double seconds) {
    // Setting the lowest bit makes an even count odd: 1000 becomes 1001, while 1001 stays.
    sfxgen::Sound tone(static_cast<std::size_t>(seconds * sfxgen::kSampleRate) | 1);
    for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = 0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * 330 * i / sfxgen::kSampleRate));
    ASSERT_TRUE(sfxgen::WriteOgg(root / "Audio" / (name + ".ogg"), tone));
    samples = tone.size();
  }

  fs::path root;
  std::vector<fs::path> roots;
  engine::LogSink previous;
  std::vector<std::string> logged;
  std::size_t samples = 0;
};

TEST_F(OggClip, IsFoundBeforeAWavAndKnowsItsExactLength) {
  WriteTone("tone", 1.5);
  std::ofstream(root / "Audio" / "tone.wav") << "an older build's file";
  EXPECT_TRUE(engine::AudioClip::Exists("Audio/tone"));
  const auto clip = engine::AudioClip::LoadResource("Audio/tone");
  ASSERT_TRUE(clip);
  EXPECT_EQ(fs::path(clip->File()).extension(), ".ogg");
  EXPECT_FLOAT_EQ(clip->Length(), static_cast<float>(samples) / sfxgen::kSampleRate);
  // At two bytes a sample, 16-bit PCM would take samples * 2 bytes; the file must stay under a
  // fifth of that.
  EXPECT_LT(fs::file_size(clip->File()), samples * 2 / 5) << "not compressed";
  EXPECT_TRUE(logged.empty());
}

TEST_F(OggClip, ABrokenFileIsReportedAndLoadsNothing) {
  WriteTone("tone", 0.5);
  const fs::path file = root / "Audio" / "tone.ogg";
  // The order matters: 20 bytes keep a piece of the real header, whereas growing the file from 0
  // to 20 would fill it with zeros.
  for (std::uintmax_t size : {std::uintmax_t{20}, std::uintmax_t{0}}) {
    fs::resize_file(file, size);
    // Without this the second size could be answered from the cache; clearing the log makes the
    // count below hold for one load.
    engine::Resources::ClearCache();
    logged.clear();
    EXPECT_FALSE(engine::AudioClip::LoadResource("Audio/tone")) << size;
    ASSERT_EQ(logged.size(), 1u) << size;
    EXPECT_NE(logged.front().find("Ogg Vorbis"), std::string::npos) << logged.front();
  }
  EXPECT_FALSE(engine::AudioClip::Exists("Audio/none"));
}

TEST_F(OggClip, TheMixerDecodesAndPlaysIt) {
  // The final 0 keeps a driver already chosen in the environment.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  WriteTone("tone", 1.0);
  auto audio = engine::CreateMixerAudio();
  if (!audio) GTEST_SKIP() << "no audio device can be opened here";
  const auto clip = engine::AudioClip::LoadResource("Audio/tone");
  ASSERT_TRUE(clip);
  const int channel = audio->OpenChannel();
  audio->Play(channel, *clip, true);
  EXPECT_TRUE(audio->IsPlaying(channel));
  // Closing the mixer first lets the log check cover its shutdown too, and ends playback while the
  // clip still exists.
  audio.reset();
  EXPECT_TRUE(logged.empty()) << logged.front();
}

}  // namespace
