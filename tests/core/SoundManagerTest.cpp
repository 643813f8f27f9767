/*
 * Checks the sound manager by what reaches a recording audio backend and what ends up in the
 * settings store. Each test starts without a manager; Start instantiates its template, and from
 * then on the static calls reach that instance. Backend and settings are global, so the fixture
 * installs or resets them before a test and again after it. Played clips collect in the recorder's
 * history, where clip, channel and role show which source was chosen and how the music should
 * react.
 */
#include "core/SoundManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/bonetide/GameSetup.h"
#include "core/CoreTypes.h"
#include "engine/App.h"
#include "engine/AudioBackend.h"
#include "engine/SettingsStore.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "tests/support/GameWorldTest.h"

using Orvane::Core::SoundManager;

namespace {

// The game's sound manager template (25 clips) in a fresh world, on a recording mixer and an
// empty in-memory settings store.
class SoundManagerTest : public GameWorldTest {
 protected:
  // Settings from an earlier test are dropped and the recorder is installed before any manager
  // starts, since starting already reads the switch and sets the volume.
  void SetUp() override {
    GameWorldTest::SetUp();
    engine::Settings::Close();
    engine::SetAudioBackend(&audio);
  }
  // The base goes first, so whatever it tears down still finds the recorder. The backend pointer
  // is cleared afterwards because the recorder dies with the fixture.
  void TearDown() override {
    GameWorldTest::TearDown();
    engine::SetAudioBackend(nullptr);
    engine::Settings::Close();
  }
  // Returns null if the template cannot be loaded or has no manager on its root object.
  SoundManager* Start() {
    auto tmpl = engine::Template::Load("Prefabs/Core/SoundManager");
    if (!tmpl) return nullptr;
    engine::SceneObject* object = tmpl->Instantiate(engine::Vec3{});
    return object ? object->GetComponent<SoundManager>() : nullptr;
  }
  std::vector<std::string> PlayedClips() const {
    std::vector<std::string> out;
    for (const auto& p : audio.History()) out.push_back(p.clip);
    return out;
  }
  engine::RecordingAudio audio;
};

}  // namespace

TEST_F(SoundManagerTest, FirstStartHasSoundOnAtFullVolume) {
  // A volume other than full beforehand proves that starting the manager sets it to 1.
  audio.SetVolume(0.3f);
  ASSERT_NE(Start(), nullptr);
  EXPECT_TRUE(SoundManager::IsSoundOn());
  EXPECT_EQ(audio.Volume(), 1.0f);
  // The fallback of -1 tells a stored 1 apart from a missing entry: the first start writes its
  // default.
  EXPECT_EQ(engine::Settings::GetInt(SoundManager::SOUND_STATUS, -1), 1);
}

TEST_F(SoundManagerTest, StoredSwitchIsAppliedWhenTheManagerStarts) {
  // The key is spelled out to pin the name under which players' settings are stored. It must be
  // set before Start.
  engine::Settings::SetInt("ORVANE_SOUND", 0);
  Start();
  EXPECT_EQ(audio.Volume(), 0.0f);
  engine::Settings::SetInt("ORVANE_SOUND", 2);  // anything but 1 is off
  EXPECT_FALSE(SoundManager::IsSoundOn());
}

TEST_F(SoundManagerTest, SwitchActsOnTheVolumeAtOnceAndIsStored) {
  Start();
  SoundManager::SetSound(false);
  EXPECT_EQ(audio.Volume(), 0.0f);
  EXPECT_EQ(engine::Settings::GetInt("ORVANE_SOUND", -1), 0);
  // Toggling returns the new state, not the old one.
  EXPECT_TRUE(SoundManager::ToggleSound());
  EXPECT_EQ(audio.Volume(), 1.0f);
  EXPECT_FALSE(SoundManager::ToggleSound());
  // Sound is off at this point, so this also shows that the music switch is independent of it.
  EXPECT_TRUE(SoundManager::IsMusicOn());
  SoundManager::SetMusic(false);
  EXPECT_FALSE(SoundManager::IsMusicOn());
  EXPECT_EQ(engine::Settings::GetInt("ORVANE_MUSIC", -1), 0);
}

TEST_F(SoundManagerTest, ClipsPlayOnSourcesInRotation) {
  SoundManager* manager = Start();
  ASSERT_NE(manager, nullptr);
  ASSERT_EQ(manager->SourceCount(), 25);
  SoundManager::PlaySound(9, false);
  SoundManager::PlaySound(23, false);
  SoundManager::PlaySound(25, false);  // out of range: ignored
  SoundManager::PlaySound(-1, false);
  ASSERT_EQ(audio.History().size(), 2u);
  EXPECT_EQ(audio.History()[0].clip, "Audio/Sfx/09_squelch_hit");
  EXPECT_EQ(audio.History()[1].clip, "Audio/Sfx/23_level_complete");
  // Adjacent channels also show that the two ignored calls used up no source.
  EXPECT_EQ(audio.History()[1].channel, audio.History()[0].channel + 1);
  // A hit leaves the music alone; the level-complete stinger turns it down.
  EXPECT_EQ(audio.History()[0].role, engine::AudioRole::EFFECT);
  EXPECT_EQ(audio.History()[1].role, engine::AudioRole::DUCKING_EFFECT);
  // The first two plays used sources 0 and 1, these 23 use 2 to 24, and the next play wraps round
  // to source 0.
  for (int i = 0; i < 23; ++i) SoundManager::PlaySound(1, false);  // the pool is round: back to the first source
  SoundManager::PlaySound(3, false);
  EXPECT_EQ(audio.History().back().channel, audio.History()[0].channel);
}

// A play is skipped only when the source just before the next one is still playing the same clip.
TEST_F(SoundManagerTest, SkipIfStillPlayingLooksOnlyAtThePreviousSource) {
  struct Case {
    const char* name;
    int warmUp;  // plays before the pair, moving the rotation
    int first, second;
    bool skip;
    float pause;  // real seconds between the two plays
    std::size_t plays;
  };
  // In the last case 24 warm-up plays use sources 0 to 23, so the first play of the pair lands on
  // source 24 and the second on 0. The look back does not wrap from 0 to 24, so both play.
  const std::vector<Case> cases = {
      {"same clip still playing", 0, 5, 5, true, 0, 1},
      {"same clip without skip", 0, 5, 5, false, 0, 2},
      {"other clip", 0, 5, 6, true, 0, 2},
      {"first clip ended", 0, 5, 5, true, 30, 2},
      {"first play used the last source", 24, 5, 5, true, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new manager starts its rotation at source 0 again, which the warm-up counts rely on.
    world.Clear();
    SoundManager* manager = Start();
    ASSERT_NE(manager, nullptr);
    for (int i = 0; i < c.warmUp; ++i) manager->Play(0, false);
    // The history runs on through all cases, so each counts only what it added.
    const std::size_t before = audio.History().size();
    manager->Play(c.first, c.skip);
    // Moves the clock on by 30 seconds, long enough for the clip to have ended.
    if (c.pause > 0) engine::Time::BeginFrame(c.pause);
    manager->Play(c.second, c.skip);
    EXPECT_EQ(audio.History().size() - before, c.plays);
  }
}

// The index names a source, not a clip: clip 12 plays on source 0, so stopping 12 leaves it
// running and stopping 0 ends it. An index past the last source is ignored.
TEST_F(SoundManagerTest, StopSoundStopsTheSourceWithThatIndex) {
  SoundManager* manager = Start();
  ASSERT_NE(manager, nullptr);
  SoundManager::PlaySound(12, false);  // on source 0
  const int channel = audio.History().back().channel;
  EXPECT_TRUE(audio.IsPlaying(channel));
  SoundManager::StopSound(12);  // source 12 plays nothing
  EXPECT_TRUE(audio.IsPlaying(channel));
  SoundManager::StopSound(0);
  EXPECT_FALSE(audio.IsPlaying(channel));
  SoundManager::StopSound(99);
}

// Covers both times without a manager, before the first start and after the world is cleared.
// Clearing must also reset the instance pointer, or later calls would reach a destroyed object.
TEST_F(SoundManagerTest, NothingPlaysWithoutARunningManager) {
  SoundManager::PlaySound(1, false);
  Start();
  EXPECT_NE(SoundManager::Instance(), nullptr);
  world.Clear();
  EXPECT_EQ(SoundManager::Instance(), nullptr);
  SoundManager::PlaySound(1, false);
  SoundManager::StopSound(1);
  EXPECT_TRUE(PlayedClips().empty());
}
