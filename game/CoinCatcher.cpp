/*
 * Pays the reward of destroyed scenery as blocks, a coin flight and points, from the catcher's
 * creation until its destruction.
 */
#include "game/CoinCatcher.h"

#include "game/MoneyBlocks.h"
#include "game/ScoreCatcher.h"
#include "world/DestructableObject.h"

void CoinCatcher::ThrowCoins(int coins, engine::Vec3 position) {
  if (CoinCatcher* catcher = _instance.Get()) catcher->ThrowObject(coins, position);
}

void CoinCatcher::OnCreate() {
  _instance = this;
  _rewardToken = DestructableObject::OnReward.Subscribe(&CoinCatcher::PayReward);
}

void CoinCatcher::PayReward(int coins, engine::Vec3 position) {
  MoneyBlocks::AddBlocks(coins);
  ThrowCoins(coins, position);
  ScoreCatcher::AddCoinScore(coins, position);
}

void CoinCatcher::OnDestroyed() {
  DestructableObject::OnReward.Unsubscribe(_rewardToken);
  // Only the registered catcher clears _instance, so a newer one that replaced it stays.
  if (_instance.Get() == this) _instance.Reset();
}
