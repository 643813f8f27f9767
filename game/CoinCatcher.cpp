#include "game/CoinCatcher.h"

void CoinCatcher::ThrowCoins(int coins, engine::Vec3 position) {
  if (CoinCatcher* catcher = _instance.Get()) catcher->ThrowObject(coins, position);
}

void CoinCatcher::OnDestroyed() {
  if (_instance.Get() == this) _instance.Reset();
}
