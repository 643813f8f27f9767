// The effect manager: a request plays its kind's sound at once and is created at the next
// update; each kind's ring keeps at most ten live effects, the eleventh destroying the oldest;
// every effect is gone ten seconds after its creation; no manager or no pool drops requests.
#include "world/EffectManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SoundManager.h"
#include "engine/AudioBackend.h"
#include "engine/SettingsStore.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "tests/support/GameWorldTest.h"

namespace {

constexpr float kDt = engine::Time::kPhysicsStep;

class EffectManagerTest : public GameWorldTest {
 protected:
  void SetUp() override {
    GameWorldTest::SetUp();
    engine::Settings::Close();
    engine::SetAudioBackend(&audio);
    engine::Template::Load("Prefabs/Core/SoundManager")->Instantiate(engine::Vec3{});
    manager = world.CreateObject("Effects")->AddComponent<EffectManager>();
  }
  void TearDown() override {
    GameWorldTest::TearDown();
    engine::SetAudioBackend(nullptr);
    engine::Settings::Close();
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) world.RunFrame(kDt);
  }
  int Live(EffectManager::EFFECT effect) const { return manager->Pool(effect)->LiveEffects(); }
  std::size_t RootsNamed(const std::string& name) const {
    std::size_t n = 0;
    for (engine::SceneObject* o : world.Roots())
      if (o->Name() == name && !o->IsDestroyed()) ++n;
    return n;
  }

  engine::RecordingAudio audio;
  EffectManager* manager = nullptr;
};

}  // namespace

TEST_F(EffectManagerTest, RequestsBeforeThePoolsExistAreDropped) {
  EffectManager::RequestSpawn(EffectManager::EFFECT::ROCK_HIT, {}, nullptr);  // no live manager yet
  Run(1);
  EffectManager::RequestSpawn(EffectManager::EFFECT::ROCK_HIT, {}, nullptr);  // live, pool not made
  Run(10);
  EXPECT_EQ(Live(EffectManager::EFFECT::ROCK_HIT), 0);
  EXPECT_EQ(RootsNamed("RockHit"), 0u);
}

TEST_F(EffectManagerTest, TheEleventhSpawnOfAKindDestroysTheOldestAtOnce) {
  Run(7);
  const std::size_t soundsBefore = audio.History().size();
  for (int i = 0; i < 11; ++i) EffectManager::RequestSpawn(EffectManager::EFFECT::ROCK_HIT, {float(i), 0, 0}, nullptr);
  EXPECT_EQ(audio.History().size() - soundsBefore, 11u);  // each request plays its clip at once
  Run(1);
  EXPECT_EQ(Live(EffectManager::EFFECT::ROCK_HIT), 10);
  Run(1);
  EXPECT_EQ(RootsNamed("RockHit"), 10u);
  for (engine::SceneObject* o : world.Roots()) {
    if (o->Name() != "RockHit") continue;
    EXPECT_NE(o->Position().x, 0) << "the first effect should be gone";
  }
}

TEST_F(EffectManagerTest, AnEffectLeftAloneIsGoneTenSecondsAfterItsCreation) {
  Run(7);
  EffectManager::RequestSpawn(EffectManager::EFFECT::DEATH, {5.5f, 1, 0}, nullptr);
  Run(1);
  ASSERT_EQ(RootsNamed("ZombieDeath"), 1u);
  Run(490);  // 9.8 s
  EXPECT_EQ(RootsNamed("ZombieDeath"), 1u);
  Run(20);
  EXPECT_EQ(RootsNamed("ZombieDeath"), 0u);
  EXPECT_EQ(Live(EffectManager::EFFECT::DEATH), 0);
}

TEST_F(EffectManagerTest, AKindWithoutATemplateStillPlaysItsSound) {
  Run(7);
  EffectPool pool;
  pool.Initialize("Prefabs/Bonetide/NoSuchEffect");
  EXPECT_FALSE(pool.HasTemplate());
  pool.RequestSpawn({}, nullptr);
  pool.HanldeSpawnRequest();
  EXPECT_EQ(pool.LiveEffects(), 0);
  const std::size_t before = audio.History().size();
  manager->Spawn(EffectManager::EFFECT::WOOD_HIT, {}, nullptr);
  EXPECT_EQ(audio.History().size() - before, 1u);
  manager->Spawn(EffectManager::EFFECT::COIN, {}, nullptr);  // coins have no sound
  EXPECT_EQ(audio.History().size() - before, 1u);
}
