// The power-up manager: one card in flight at a time, a full bar paying blocks instead, slots
// that cost blocks to use, and the neutral answers without a running manager.
#include "game/PowerUpManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Random.h"
#include "engine/SettingsStore.h"
#include "game/CardCatcher.h"
#include "game/MoneyBlocks.h"
#include "tests/support/GameWorldTest.h"

namespace {

using POWER_UP = PowerUpManager::POWER_UP;

// Drives a real PowerUpManager in the test world through its static calls and class-wide events. A
// request goes in, a frame puts one card in flight, and the test raises the card's arrival itself
// instead of waiting for a flight. The frame after that draws the kind, and injected random values
// decide what is drawn. The two subscriptions record used kinds and bar changes for the
// expectations.
class PowerUpManagerTest : public GameWorldTest {
 protected:
  void SetUp() override {
    GameWorldTest::SetUp();
    // Block counts start from the default of 25 because no saved value is left, which the sum 25 +
    // 5 further down relies on.
    engine::Settings::Store().DeleteAll();
    manager = world.CreateObject("PowerUps")->AddComponent<PowerUpManager>();
    usedToken = PowerUpManager::PowerUpUsed.Subscribe([this](POWER_UP p) { used.push_back(p); });
    changedToken = PowerUpManager::OnPowerUpsChanged.Subscribe([this] { ++changes; });
    Frame();  // LIMBO -> READY
  }
  void TearDown() override {
    // Both handlers capture this fixture, and the events outlive it, so they must be gone before
    // the next test raises them.
    PowerUpManager::PowerUpUsed.Unsubscribe(usedToken);
    PowerUpManager::OnPowerUpsChanged.Unsubscribe(changedToken);
    engine::Settings::Store().DeleteAll();
    GameWorldTest::TearDown();
  }
  void Frame() { world.RunFrame(0.02f); }
  // A card lands; the next frame turns it into the kind the injected draw picks.
  void Land(POWER_UP kind) {
    // Aims at the middle of the kind's quarter of the draw, so rounding cannot tip it into a
    // neighbour: a kind of value 2 gives 2.5 / 4 = 0.625.
    engine::Random::InjectValues({(static_cast<float>(kind) + 0.5f) / 4});
    CardCatcher::OnCardArrived.Raise();
    Frame();
  }
  // Fills the bar without flights.
  void Hold(std::vector<POWER_UP> kinds) {
    for (POWER_UP k : kinds) {
      PowerUpManager::RequestPowerUp({});
      // The card has to be in flight before it can land, so this frame stands between the request
      // and the arrival.
      Frame();
      Land(k);
    }
  }

  PowerUpManager* manager = nullptr;
  std::vector<POWER_UP> used;
  int changes = 0;
  engine::Event<POWER_UP>::Token usedToken = 0;
  engine::Event<>::Token changedToken = 0;
};

TEST_F(PowerUpManagerTest, FourKillsAtOnceAreServedOneCardAtATimeAndTheFourthPaysBlocks) {
  // The first frame takes one request and leaves three queued. Each later landing needs another
  // frame to send the next card.
  for (int i = 0; i < 4; ++i) PowerUpManager::RequestPowerUp({1.0f * i, 0, 0});
  Frame();
  EXPECT_EQ(manager->State(), PowerUpManager::STATE::WAITING_FOR_CARD);
  EXPECT_EQ(manager->Requests().size(), 3u);
  Frame();  // nothing landed: the others wait
  EXPECT_EQ(manager->Requests().size(), 3u);
  Land(POWER_UP::BOOST);
  Frame();
  Land(POWER_UP::FLAME_ON);
  Frame();
  Land(POWER_UP::BERSERKER);
  EXPECT_EQ(manager->Held(), (std::vector<POWER_UP>{POWER_UP::BOOST, POWER_UP::FLAME_ON, POWER_UP::BERSERKER}));
  // The fourth request meets a bar of three in the next frame, so this draw decides a reward of 5
  // and not a kind.
  engine::Random::InjectValues({0.0f});  // the smallest reward
  Frame();
  EXPECT_EQ(manager->State(), PowerUpManager::STATE::READY);
  EXPECT_TRUE(manager->Requests().empty());
  EXPECT_EQ(manager->Held().size(), 3u);
  EXPECT_EQ(MoneyBlocks::Blocks(), 25 + 5);
}

TEST_F(PowerUpManagerTest, AFullBarRewardsFiveToNineBlocks) {
  Hold({POWER_UP::BOOST, POWER_UP::BOOST, POWER_UP::BOOST});
  // The two ends of the draw show that the reward stays within its bounds, the highest draw
  // included.
  for (float draw : {0.0f, 0.999f}) {
    const int before = MoneyBlocks::Blocks();
    engine::Random::InjectValues({draw});
    EXPECT_FALSE(manager->AddPowerUp({}));
    const int reward = MoneyBlocks::Blocks() - before;
    EXPECT_GE(reward, 5);
    EXPECT_LE(reward, 9);
  }
}

TEST_F(PowerUpManagerTest, UsingASlotPaysItsCostAndMovesLaterCardsDown) {
  Hold({POWER_UP::BOOST, POWER_UP::FLAME_ON});
  // Set after the bar is filled: 12 blocks less the 10 that a boost costs leaves 2.
  engine::Settings::SetInt(MoneyBlocks::MONEY_BLOCKS, 12);
  // Filling the bar has raised changes too, so the count restarts here.
  changes = 0;
  EXPECT_TRUE(PowerUpManager::UsePowerUp(0));
  EXPECT_EQ(MoneyBlocks::Blocks(), 2);
  EXPECT_EQ(PowerUpManager::PowerUp(0), POWER_UP::FLAME_ON);
  EXPECT_EQ(used, (std::vector<POWER_UP>{POWER_UP::BOOST}));
  EXPECT_EQ(changes, 1);
}

TEST_F(PowerUpManagerTest, TooFewBlocksKeepTheCardAndOnlyRefreshTheBar) {
  Hold({POWER_UP::INCREASE_HORDE});
  // One block short of the 30 that this kind costs.
  engine::Settings::SetInt(MoneyBlocks::MONEY_BLOCKS, 29);
  changes = 0;
  EXPECT_FALSE(PowerUpManager::UsePowerUp(0));
  EXPECT_FALSE(PowerUpManager::UsePowerUp(2));  // an empty slot
  EXPECT_EQ(PowerUpManager::PowerUp(0), POWER_UP::INCREASE_HORDE);
  EXPECT_EQ(MoneyBlocks::Blocks(), 29);
  EXPECT_TRUE(used.empty());
  // Each of the two refused calls raises one refresh, the one on the empty slot included.
  EXPECT_EQ(changes, 2);
}

TEST_F(PowerUpManagerTest, QueriesAnswerNeutrallyOutOfRangeAndWithoutAManager) {
  Hold({POWER_UP::BERSERKER});
  EXPECT_EQ(PowerUpManager::PowerUp(5), POWER_UP::NONE);
  EXPECT_EQ(PowerUpManager::PowerUp(-1), POWER_UP::NONE);
  EXPECT_EQ(PowerUpManager::Cost(POWER_UP::INCREASE_HORDE), 30);
  EXPECT_TRUE(manager->HasBoost() == false);
  // The pointer in manager must not be used after this, so the remaining checks go through static
  // functions.
  world.Destroy(&manager->Object());
  Frame();
  // A cost of 0 here means that no manager answers, not that the card is free: using a slot still
  // fails.
  EXPECT_EQ(PowerUpManager::Cost(POWER_UP::BOOST), 0);
  EXPECT_EQ(PowerUpManager::PowerUp(0), POWER_UP::NONE);
  EXPECT_FALSE(PowerUpManager::UsePowerUp(0));
  EXPECT_EQ(PowerUpManager::Background(POWER_UP::BOOST), nullptr);
  PowerUpManager::RequestPowerUp({});  // does nothing
}

}  // namespace
