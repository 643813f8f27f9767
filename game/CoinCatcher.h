#pragma once
// The object catcher that flies coins to the money display. The blocks themselves are added
// by whoever throws the coins; the flight only shows them. A destroyed piece of scenery pays
// its coins through here: blocks, the flight and the points.
#include "engine/Event.h"
#include "game/ObjectCatcher.h"

class CoinCatcher : public ObjectCatcher {
 public:
  // The running coin catcher queues coins throws; nothing without one.
  static void ThrowCoins(int coins, engine::Vec3 position);
  static CoinCatcher* Instance() { return _instance.Get(); }
  void ThrowCoin() { ThrowObject(3, {}); }  // test operation

  void OnCreate() override;
  void OnDestroyed() override;

 private:
  static void PayReward(int coins, engine::Vec3 position);

  static inline engine::Ref<CoinCatcher> _instance;
  engine::Event<int, engine::Vec3>::Token _rewardToken = 0;
};
