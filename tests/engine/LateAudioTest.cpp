#include "engine/LateAudio.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/AudioClip.h"
#include "engine/Time.h"

namespace {

using engine::AudioClip;
using engine::LateAudio;
using engine::RecordingAudio;

// A late backend over a recording one that opens when the test says the mixer is there.
struct Late {
  bool ready = false;
  bool canOpen = true;
  RecordingAudio* real = nullptr;
  LateAudio audio{[this] { return ready; },
                  [this]() -> std::unique_ptr<engine::AudioBackend> {
                    if (!canOpen) return nullptr;
                    auto backend = std::make_unique<RecordingAudio>();
                    real = backend.get();
                    return backend;
                  }};
};

class LateAudioTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Time::ResetAll(); }
  void Advance(float seconds) { engine::Time::BeginFrame(seconds); }
  const AudioClip music{"Music", "music.wav", 30.0f};
  const AudioClip click{"Click", "click.wav", 0.1f};
  const AudioClip roar{"Roar", "roar.wav", 2.0f};
};

// What was asked before the mixer came reaches it when it does: the channels (by the numbers
// the game holds), their levels and roles, the global volume, and the sounds still playing.
TEST_F(LateAudioTest, WhatPlaysBeforeTheMixerStartsWhenItComes) {
  Late late;
  const int a = late.audio.OpenChannel(), b = late.audio.OpenChannel(), c = late.audio.OpenChannel(),
            d = late.audio.OpenChannel();
  late.audio.CloseChannel(a);
  late.audio.SetVolume(0.5f);
  late.audio.SetChannelVolume(b, 0.8f);
  late.audio.SetChannelRole(b, engine::AudioRole::MUSIC);
  late.audio.SetChannelRole(d, engine::AudioRole::DUCKING_EFFECT);
  late.audio.Play(b, music, true);
  late.audio.Play(c, click, false);  // over before the mixer comes
  late.audio.Play(d, roar, false);   // still playing then
  EXPECT_TRUE(late.audio.IsPlaying(b));
  EXPECT_TRUE(late.audio.IsPlaying(d));
  late.audio.Update();
  EXPECT_EQ(late.real, nullptr);
  EXPECT_FALSE(late.audio.Opened());

  Advance(0.5f);
  EXPECT_FALSE(late.audio.IsPlaying(c));
  late.ready = true;
  late.audio.Update();
  ASSERT_NE(late.real, nullptr);
  EXPECT_EQ(late.real->Volume(), 0.5f);
  const auto& played = late.real->History();
  ASSERT_EQ(played.size(), 2u);
  EXPECT_EQ(played[0].clip, "Music");
  EXPECT_FLOAT_EQ(played[0].volume, 0.5f * 0.8f);
  EXPECT_EQ(played[0].role, engine::AudioRole::MUSIC);
  EXPECT_EQ(played[1].clip, "Roar");
  EXPECT_EQ(played[1].role, engine::AudioRole::DUCKING_EFFECT);
  EXPECT_TRUE(late.audio.IsPlaying(b));
  EXPECT_TRUE(late.audio.IsPlaying(d));

  // From now on calls go through, to the real channel behind each number.
  late.audio.Stop(b);
  EXPECT_FALSE(late.audio.IsPlaying(b));
  EXPECT_FALSE(late.real->IsPlaying(played[0].channel));
  late.audio.Play(c, click, false);
  ASSERT_EQ(played.size(), 3u);
  EXPECT_EQ(played[2].clip, "Click");
  EXPECT_NE(played[2].channel, played[0].channel);
  EXPECT_NE(played[2].channel, played[1].channel);
  const int e = late.audio.OpenChannel();
  EXPECT_EQ(e, a);  // the number closed before is free again
  late.audio.SetChannelVolume(e, 0.25f);
  late.audio.Play(e, click, false);
  EXPECT_FLOAT_EQ(late.real->History().back().volume, 0.5f * 0.25f);
}

// A stopped sound is not started when the mixer comes.
TEST_F(LateAudioTest, AStoppedSoundStaysStopped) {
  Late late;
  const int a = late.audio.OpenChannel();
  late.audio.Play(a, music, true);
  late.audio.Stop(a);
  EXPECT_FALSE(late.audio.IsPlaying(a));
  late.ready = true;
  late.audio.Update();
  ASSERT_NE(late.real, nullptr);
  EXPECT_TRUE(late.real->History().empty());
}

// Without a mixer the game plays silent: every call is taken, nothing plays.
TEST_F(LateAudioTest, WithoutTheMixerEverythingIsSilent) {
  Late late;
  late.canOpen = false;
  const int a = late.audio.OpenChannel();
  late.audio.Play(a, music, true);
  late.ready = true;
  late.audio.Update();
  EXPECT_TRUE(late.audio.Opened());
  EXPECT_FALSE(late.audio.IsPlaying(a));
  late.audio.Play(a, music, true);
  late.audio.SetChannelVolume(a, 0.3f);
  late.audio.SetVolume(0.2f);
  EXPECT_FALSE(late.audio.IsPlaying(a));
  EXPECT_EQ(late.audio.Volume(), 0.2f);
  EXPECT_NE(late.audio.OpenChannel(), a);
  late.audio.CloseChannel(a);
  late.audio.Update();
}

}  // namespace
