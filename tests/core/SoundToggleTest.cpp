/*
 * Checks a button that shows one of two looks and switches the sound. Toggle() only notes a press;
 * the next world frame acts on it, changing the state, the renderers, the stored setting and the
 * mixer volume together. The very first frame is spent on choosing the look from the stored
 * setting, so a press made before it waits one frame longer.
 */
#include <nlohmann/json.hpp>

#include "core/SoundToggle.h"

#include <gtest/gtest.h>

#include "apps/bonetide/GameSetup.h"
#include "core/CoreTypes.h"
#include "core/SoundManager.h"
#include "engine/App.h"
#include "engine/AudioBackend.h"
#include "engine/SettingsStore.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/GameWorldTest.h"

using Orvane::Core::SoundManager;
using Orvane::Core::SoundToggle;
using STATE = SoundToggle::STATE;

namespace {

// A toggle button with one renderer per look, in a fresh world on an in-memory store.
class SoundToggleTest : public GameWorldTest {
 protected:
  void SetUp() override {
    GameWorldTest::SetUp();
    engine::Settings::Close();
    engine::SetAudioBackend(&audio);
  }
  void TearDown() override {
    GameWorldTest::TearDown();
    engine::SetAudioBackend(nullptr);
    engine::Settings::Close();
  }
  SoundToggle* Start() {
    // The references name a child and a component type, so the child names On and Off must match
    // them. Shown() looks the children up by the same names.
    auto tmpl = engine::Template::FromJson(nlohmann::json::parse(R"({
      "name": "Toggle",
      "components": [ { "type": "SoundToggle", "_on": [ { "ref": "On:SpriteRenderer" } ],
                        "_off": [ { "ref": "Off:SpriteRenderer" } ] } ],
      "children": [ { "name": "On", "components": [ { "type": "SpriteRenderer" } ] },
                    { "name": "Off", "components": [ { "type": "SpriteRenderer" } ] } ] })"),
                                           "toggle.json");
    if (!tmpl) return nullptr;
    root = tmpl->Instantiate(engine::Vec3{});
    return root->GetComponent<SoundToggle>();
  }
  bool Shown(const char* look) const {
    // Reads the renderer's own switch, as both child objects exist whichever look is shown.
    return root->FindChild(look)->GetComponent<engine::SpriteRenderer>()->Enabled();
  }
  void ExpectLook(bool on) const {
    EXPECT_EQ(Shown("On"), on);
    EXPECT_EQ(Shown("Off"), !on);
  }
  engine::RecordingAudio audio;
  engine::SceneObject* root = nullptr;
};

}  // namespace

TEST_F(SoundToggleTest, StartingWhileOffShowsOffAndTheFirstPressTurnsSoundOn) {
  engine::Settings::SetInt(SoundManager::SOUND_STATUS, 0);
  // Matches the mixer to the stored 0 by hand, so the full volume at the end shows the effect of
  // the press.
  audio.SetVolume(0);
  SoundToggle* toggle = Start();
  ASSERT_NE(toggle, nullptr);
  // This frame takes the first look from the store; without it the button hasn't settled on OFF
  // yet.
  world.RunFrame(0.02f);
  EXPECT_EQ(toggle->State(), STATE::OFF);
  ExpectLook(false);
  toggle->Toggle();
  world.RunFrame(0.02f);
  EXPECT_EQ(toggle->State(), STATE::ON);
  ExpectLook(true);
  EXPECT_TRUE(SoundManager::IsSoundOn());
  EXPECT_EQ(audio.Volume(), 1.0f);
}

TEST_F(SoundToggleTest, EachPressFlipsOnceAndOnlyOnTheNextFrame) {
  SoundToggle* toggle = Start();
  ASSERT_NE(toggle, nullptr);
  toggle->Toggle();  // pending while the button decides its first look
  world.RunFrame(0.02f);
  EXPECT_EQ(toggle->State(), STATE::ON);
  ExpectLook(true);
  // Now the waiting press is carried out: look, volume and stored switch all go to off.
  world.RunFrame(0.02f);
  EXPECT_EQ(toggle->State(), STATE::OFF);
  ExpectLook(false);
  EXPECT_EQ(audio.Volume(), 0.0f);
  EXPECT_EQ(engine::Settings::GetInt(SoundManager::SOUND_STATUS, -1), 0);
  // The press was used up by the frame before, so another frame must not flip the button back.
  world.RunFrame(0.02f);
  EXPECT_EQ(toggle->State(), STATE::OFF);
}
