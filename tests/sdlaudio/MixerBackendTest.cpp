/*
 * Plays generated WAV files through the SDL_mixer backend and checks what it reports back. The
 * fixture writes one playable and one broken file, then redirects the engine log into a vector
 * before it creates the backend, so messages logged while opening are caught too. Tests judge
 * results only by channel numbers, IsPlaying, Volume and those captured lines, so no sound needs
 * to be heard.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/Log.h"
#include "engine/sdlaudio/MixerAudio.h"
#include "engine/sdlaudio/MixerLibrary.h"

namespace {

namespace fs = std::filesystem;

// A mono 16-bit WAV of a quiet tone.
void WriteWav(const fs::path& file, float seconds) {
  // Two bytes per mono sample: 2 s gives 88200 samples and 176400 bytes.
  const std::uint32_t rate = 44100, samples = static_cast<std::uint32_t>(seconds * rate), bytes = samples * 2;
  std::ofstream out(file, std::ios::binary);
  // WAV fields are little-endian, so the low byte goes out first whatever the host's order.
  auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) out.put(static_cast<char>(v >> (8 * i))); };
  auto u16 = [&](std::uint16_t v) { out.put(static_cast<char>(v)); out.put(static_cast<char>(v >> 8)); };
  out << "RIFF";
  // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the format chunk and 8
  // for the data header make 36.
  u32(36 + bytes);
  out << "WAVEfmt ";
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  out << "data";
  u32(bytes);
  // The cast goes through the signed type because converting a negative floating-point value
  // straight to unsigned is undefined.
  for (std::uint32_t i = 0; i < samples; ++i) u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(1000 * std::sin(i * 0.06))));
}

class MixerBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // headless; an explicit choice is kept
    // The process id keeps test processes running side by side out of each other's folder.
    folder = fs::temp_directory_path() / ("bt_mixer_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    WriteWav(folder / "tone.wav", 2.0f);
    std::ofstream(folder / "broken.wav") << "not a sound";
    previous = engine::SetLogSink([this](std::string_view line) { logged.emplace_back(line); });
    audio = engine::CreateMixerAudio();
    // A skip here bypasses the test body, but TearDown still runs, with audio null.
    if (!audio) GTEST_SKIP() << "no audio device can be opened here";
  }
  void TearDown() override {
    // The backend goes first, while its log sink and sound files still exist.
    audio.reset();
    engine::SetLogSink(previous);
    fs::remove_all(folder);
  }
  engine::AudioClip Clip(const std::string& name) { return {name, (folder / (name + ".wav")).string(), 2.0f}; }

  fs::path folder;
  engine::LogSink previous;
  std::vector<std::string> logged;
  std::unique_ptr<engine::AudioBackend> audio;
};

TEST_F(MixerBackendTest, ChannelsGrowOnDemandAndPlayCutsTheLastSound) {
  std::vector<int> channels;
  for (int i = 0; i < 20; ++i) channels.push_back(audio->OpenChannel());  // more than the mixer starts with
  for (int i = 0; i < 20; ++i) EXPECT_EQ(channels[static_cast<std::size_t>(i)], i);
  const int last = channels.back();
  const auto tone = Clip("tone");
  EXPECT_FALSE(audio->IsPlaying(last));
  audio->Play(last, tone, false);
  EXPECT_TRUE(audio->IsPlaying(last));
  EXPECT_FALSE(audio->IsPlaying(channels.front()));
  audio->Play(last, tone, true);  // replaces the sound on the same channel
  EXPECT_TRUE(audio->IsPlaying(last));
  audio->Stop(last);
  EXPECT_FALSE(audio->IsPlaying(last));
  audio->Play(last, tone, false);
  audio->CloseChannel(last);
  EXPECT_FALSE(audio->IsPlaying(last));
  EXPECT_EQ(audio->OpenChannel(), last);  // a closed channel is handed out again
  // Channel 99 was never opened; asking about it answers false and logs nothing.
  EXPECT_FALSE(audio->IsPlaying(99));
  EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(MixerBackendTest, UnreadableFilesAreReportedOnceAndPlayNothing) {
  const int channel = audio->OpenChannel();
  for (const char* name : {"broken", "missing"}) {
    // Cleared per name, so the two Play calls below must add exactly one line between them.
    logged.clear();
    const auto clip = Clip(name);
    audio->Play(channel, clip, false);
    audio->Play(channel, clip, true);
    EXPECT_FALSE(audio->IsPlaying(channel)) << name;
    ASSERT_EQ(logged.size(), 1u) << name;
    EXPECT_NE(logged.front().find(name), std::string::npos) << logged.front();
  }
}

TEST_F(MixerBackendTest, GlobalVolumeIsHeldToZeroToOne) {
  EXPECT_EQ(audio->Volume(), 1.0f);
  audio->SetVolume(0.5f);
  EXPECT_EQ(audio->Volume(), 0.5f);
  audio->SetVolume(3);
  EXPECT_EQ(audio->Volume(), 1.0f);
  audio->SetVolume(-1);
  EXPECT_EQ(audio->Volume(), 0.0f);
}

}  // namespace
