// The music and effects volumes: a source marked as music plays at the music volume, any other
// at the effects volume, a change reaches sources already playing, and a hand-edited store
// cannot push a volume out of 0..1.
#include "engine/SoundMix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/AudioBackend.h"
#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/SettingsStore.h"
#include "engine/Template.h"
#include "tests/support/GameWorldTest.h"

namespace {

class SoundMixTest : public GameWorldTest {
 protected:
  void SetUp() override {
    GameWorldTest::SetUp();
    engine::Settings::Store().DeleteAll();
    engine::SetAudioBackend(&audio);
  }
  void TearDown() override {
    GameWorldTest::TearDown();
    engine::SetAudioBackend(nullptr);
    engine::Settings::Store().DeleteAll();
  }
  // A source built the way scenes build it; its channel number (the recording backend numbers them in order).
  int Channel(bool music) {
    const nlohmann::json object = {{"name", music ? "Music" : "Effect"},
                                   {"components", {{{"type", "AudioSource"}, {"music", music}}}}};
    auto tmpl = engine::Template::FromJson(object, "Source.json");
    EXPECT_TRUE(tmpl);
    if (tmpl) tmpl->Instantiate({0, 0, 0});
    return static_cast<int>(++opened) - 1;
  }
  engine::RecordingAudio audio;
  unsigned opened = 0;
};

TEST_F(SoundMixTest, EachSourceFollowsItsOwnVolume) {
  engine::SoundMix::SetMusicVolume(0.3f);
  engine::SoundMix::SetEffectsVolume(0.6f);
  const int effect = Channel(false);
  const int music = Channel(true);
  EXPECT_FLOAT_EQ(audio.ChannelVolume(effect), 0.6f);
  EXPECT_FLOAT_EQ(audio.ChannelVolume(music), 0.3f);
  engine::SoundMix::SetEffectsVolume(0.2f);  // while it exists
  EXPECT_FLOAT_EQ(audio.ChannelVolume(effect), 0.2f);
  EXPECT_FLOAT_EQ(audio.ChannelVolume(music), 0.3f);
  EXPECT_FLOAT_EQ(engine::Settings::GetFloat(engine::SoundMix::EFFECTS_VOLUME, -1), 0.2f);
  EXPECT_FLOAT_EQ(engine::Settings::GetFloat(engine::SoundMix::MUSIC_VOLUME, -1), 0.3f);
}

TEST_F(SoundMixTest, StoredVolumesOutsideTheRangeAreHeldToIt) {
  struct Case {
    float stored;
    float read;
  };
  for (const Case c : {Case{2.5f, 1.0f}, Case{-1.0f, 0.0f}, Case{std::numeric_limits<float>::quiet_NaN(), 1.0f}}) {
    engine::Settings::SetFloat(engine::SoundMix::MUSIC_VOLUME, c.stored);
    EXPECT_FLOAT_EQ(engine::SoundMix::MusicVolume(), c.read) << c.stored;
  }
  engine::SoundMix::SetMusicVolume(7);
  EXPECT_FLOAT_EQ(engine::Settings::GetFloat(engine::SoundMix::MUSIC_VOLUME, -1), 1.0f);
}

// Switching a music source's object off fades its loop out, and on again plays it again; an
// effect switched off is left to finish. Sources take their role in the mix from "music".
TEST_F(SoundMixTest, AMusicSourceSwitchedOffFadesAndComesBackOnEffectsPlayOn) {
  engine::SceneObject* objects[2] = {};
  for (bool music : {true, false}) {
    const nlohmann::json object = {{"name", music ? "Music" : "Effect"},
                                   {"components", {{{"type", "AudioSource"}, {"music", music}, {"loop", true}, {"playOnStart", true},
                                                    {"clip", {{"resource", "Audio/Sfx/09_squelch_hit"}}}}}}};
    auto tmpl = engine::Template::FromJson(object, "Source.json");
    ASSERT_TRUE(tmpl);
    objects[music ? 0 : 1] = tmpl->Instantiate({0, 0, 0});
  }
  world.RunFrame(0.02f);
  ASSERT_EQ(audio.History().size(), 2u);
  EXPECT_EQ(audio.History()[0].role, engine::AudioRole::MUSIC);
  EXPECT_EQ(audio.History()[1].role, engine::AudioRole::EFFECT);
  const int music = audio.History()[0].channel, effect = audio.History()[1].channel;
  for (engine::SceneObject* o : objects) o->SetActive(false);
  EXPECT_FALSE(audio.IsPlaying(music));
  EXPECT_TRUE(audio.IsPlaying(effect));
  for (engine::SceneObject* o : objects) o->SetActive(true);
  world.RunFrame(0.02f);
  ASSERT_EQ(audio.History().size(), 3u);
  EXPECT_EQ(audio.History()[2].channel, music);
}

}  // namespace

namespace {

// Without an audio device the recording backend stands in for hours: it keeps the latest plays
// for tests, not every play of the run.
TEST(RecordingAudioTest, KeepsTheLatestPlaysAndCountsThemAll) {
  engine::RecordingAudio audio;
  const int channel = audio.OpenChannel();
  const engine::AudioClip a("Audio/Sfx/a", "a.wav", 0.1f), b("Audio/Sfx/b", "b.wav", 0.1f);
  const std::size_t plays = engine::RecordingAudio::kKeptPlays * 3;
  for (std::size_t i = 0; i + 1 < plays; ++i) audio.Play(channel, a, false);
  audio.Play(channel, b, false);
  EXPECT_EQ(audio.PlayCount(), plays);
  EXPECT_EQ(audio.History().size(), engine::RecordingAudio::kKeptPlays);
  EXPECT_EQ(audio.History().back().clip, "Audio/Sfx/b");
}

}  // namespace
