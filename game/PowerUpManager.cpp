/*
 * Turns queued positions into held cards or block rewards, and held cards into paid actions. The
 * static calls reach the running component through _instance and fall back to a neutral result
 * without one. OnFrame drives a small state machine: it subscribes to card arrivals first, then
 * takes the oldest request, and after throwing a card it serves nothing more until the arrival
 * flag is set. The list of held cards doubles as the slot numbering, so taking one out renumbers
 * those after it.
 */
#include "game/PowerUpManager.h"

#include "engine/Random.h"
#include "game/CardCatcher.h"
#include "game/CoinCatcher.h"
#include "game/MoneyBlocks.h"
#include "game/ScoreCatcher.h"

void PowerUpManager::Describe(engine::FieldBuilder<PowerUpManager>& f) {
  f.Field("_cost", &PowerUpManager::_cost)              // blocks per kind: BOOST, FLAME_ON, INCREASE_HORDE, BERSERKER
      .Field("_background", &PowerUpManager::_background)  // slot picture per kind
      .Field("MaxPowerUps", &PowerUpManager::MaxPowerUps)
      .Field("MinCoinReward", &PowerUpManager::MinCoinReward)
      .Field("MaxCoinReward", &PowerUpManager::MaxCoinReward)
      .State("_powerUps", &PowerUpManager::_powerUps)
      .State("_powerUpRequest", &PowerUpManager::_powerUpRequest)
      .State("_state", &PowerUpManager::_state)
      .State("_arrived", &PowerUpManager::_arrived);
}

void PowerUpManager::RequestPowerUp(engine::Vec3 position) {
  if (PowerUpManager* manager = _instance.Get()) manager->_powerUpRequest.push_back(position);
}

bool PowerUpManager::UsePowerUp(int slot) {
  PowerUpManager* manager = _instance.Get();
  return manager && manager->RemovePowerUp(slot);
}

PowerUpManager::POWER_UP PowerUpManager::PowerUp(int slot) {
  const PowerUpManager* manager = _instance.Get();
  if (!manager || slot < 0 || slot >= static_cast<int>(manager->_powerUps.size())) return POWER_UP::NONE;
  return manager->_powerUps[static_cast<std::size_t>(slot)];
}

// NONE (-1) and kinds past the table, such as TOTAL (4) with the four default costs, give 0.
int PowerUpManager::Cost(POWER_UP powerUp) {
  const PowerUpManager* manager = _instance.Get();
  const int kind = static_cast<int>(powerUp);
  if (!manager || kind < 0 || kind >= static_cast<int>(manager->_cost.size())) return 0;
  return manager->_cost[static_cast<std::size_t>(kind)];
}

std::shared_ptr<const engine::Sprite> PowerUpManager::Background(POWER_UP powerUp) {
  const PowerUpManager* manager = _instance.Get();
  const int kind = static_cast<int>(powerUp);
  if (!manager || kind < 0 || kind >= static_cast<int>(manager->_background.size())) return nullptr;
  return manager->_background[static_cast<std::size_t>(kind)].Shared();
}

bool PowerUpManager::HasBoost() const {
  for (POWER_UP p : _powerUps)
    if (p == POWER_UP::BOOST) return true;
  return false;
}

void PowerUpManager::OnCreate() { _instance = this; }

void PowerUpManager::OnDestroyed() {
  // The subscribed lambda captures this, so it must be gone before the component is.
  CardCatcher::OnCardArrived.Unsubscribe(_arrivedToken);
  // Cleared only while it still points here, so a manager that has since taken over stays
  // reachable.
  if (_instance.Get() == this) _instance.Reset();
}

void PowerUpManager::OnFrame() {
  switch (_state) {
    case STATE::LIMBO:
      // The callback just sets _arrived; the card is added in a later OnFrame, not inside the
      // event.
      _arrivedToken = CardCatcher::OnCardArrived.Subscribe([this] { Arrived(); });
      _instance = this;
      _state = STATE::READY;
      break;
    case STATE::READY:
      UpdateReady();
      break;
    case STATE::WAITING_FOR_CARD:
      UpdateWaitingForCard();
      break;
  }
}

// One request per frame; later ones wait until the card in flight has landed.
void PowerUpManager::UpdateReady() {
  if (_powerUpRequest.empty()) return;
  const engine::Vec3 position = _powerUpRequest.front();
  const bool thrown = AddPowerUp(position);
  // Removed whether a card or blocks came of it. After blocks the state stays READY, so the next
  // request is served on the next frame.
  _powerUpRequest.erase(_powerUpRequest.begin());
  if (thrown) _state = STATE::WAITING_FOR_CARD;
}

void PowerUpManager::UpdateWaitingForCard() {
  if (!_arrived) return;
  _arrived = false;
  // The upper bound is exclusive, so the draw is 0 to 3, BOOST to BERSERKER, and TOTAL cannot come
  // up.
  _powerUps.push_back(static_cast<POWER_UP>(engine::Random::Range(0, kKinds)));
  OnPowerUpsChanged.Raise();
  _state = STATE::READY;
}

bool PowerUpManager::AddPowerUp(engine::Vec3 position) {
  if (static_cast<int>(_powerUps.size()) < MaxPowerUps) {
    CardCatcher::ThrowCard(1, position);
    return true;
  }
  // One draw feeds the block balance, the coins thrown and the score, so the three agree. The
  // defaults 5 and 10 give 5 to 9.
  const int blocks = engine::Random::Range(MinCoinReward, MaxCoinReward);
  MoneyBlocks::AddBlocks(blocks);
  CoinCatcher::ThrowCoins(blocks, position);
  ScoreCatcher::AddCoinScore(blocks, position);
  return false;
}

bool PowerUpManager::RemovePowerUp(int slot) {
  bool used = false;
  if (slot >= 0 && slot < static_cast<int>(_powerUps.size())) {
    const POWER_UP p = _powerUps[static_cast<std::size_t>(slot)];
    const int kind = static_cast<int>(p);
    const int cost = kind >= 0 && kind < static_cast<int>(_cost.size()) ? _cost[static_cast<std::size_t>(kind)] : 0;
    // If the blocks cannot be spent, the card stays in its slot and PowerUpUsed is not raised.
    if (MoneyBlocks::SpendBlocks(cost)) {
      // Later cards move down one slot: using slot 0 of BOOST, BERSERKER leaves BERSERKER in slot
      // 0. The kind was copied to p beforehand because the event still needs it.
      _powerUps.erase(_powerUps.begin() + slot);
      PowerUpUsed.Raise(p);
      used = true;
    }
  }
  // Raised after a refused or out-of-range use too, so listeners must not read it as proof that a
  // card was used.
  OnPowerUpsChanged.Raise();
  return used;
}
