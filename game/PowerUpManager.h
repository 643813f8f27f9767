#pragma once
// The play scene's power-up cards. A kill by the herd of a group-3 enemy requests a card at the
// victim's position; requests are served one at a time: while fewer than MaxPowerUps cards are
// held a card flies to the power-up bar and becomes a random kind when it lands, otherwise the
// player gets a few blocks instead. Using a slot pays the kind's cost in blocks and raises
// PowerUpUsed, which the game controller turns into the action on the herd.
#include <vector>

#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/Event.h"
#include "engine/FieldCodec.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/render/Sprite.h"
#include "game/Prices.h"

class PowerUpManager : public engine::Component {
 public:
  enum class POWER_UP { NONE = -1, BOOST = 0, FLAME_ON = 1, INCREASE_HORDE = 2, BERSERKER = 3, TOTAL = 4 };
  enum class STATE { LIMBO = 0, READY = 1, WAITING_FOR_CARD = 2 };
  static constexpr int kKinds = static_cast<int>(POWER_UP::TOTAL);

  static void Describe(engine::FieldBuilder<PowerUpManager>& f);

  // Appends position to the running manager's requests; nothing without one.
  static void RequestPowerUp(engine::Vec3 position);
  // Pays for and fires the card in slot on the running manager; false without one.
  static bool UsePowerUp(int slot);
  // The card in slot; NONE without a manager or for a slot at or beyond the cards held.
  static POWER_UP PowerUp(int slot);
  static int Cost(POWER_UP powerUp);  // 0 without a manager
  static std::shared_ptr<const engine::Sprite> Background(POWER_UP powerUp);  // none without a manager
  static PowerUpManager* Instance() { return _instance.Get(); }

  bool RemovePowerUp(int slot);
  bool HasBoost() const;
  // Serves one request: true when a card was thrown, false when blocks were given instead.
  bool AddPowerUp(engine::Vec3 position);
  void Arrived() { _arrived = true; }
  const std::vector<engine::Vec3>& Requests() const { return _powerUpRequest; }
  const std::vector<POWER_UP>& Held() const { return _powerUps; }
  STATE State() const { return _state; }

  void OnCreate() override;
  void OnFrame() override;
  void OnDestroyed() override;

  static inline engine::Event<POWER_UP> PowerUpUsed;
  static inline engine::Event<> OnPowerUpsChanged;

  int MaxPowerUps = 3;
  int MinCoinReward = 5;   // smallest block reward when the bar is full
  int MaxCoinReward = 10;  // exclusive bound of the block reward

 private:
  void UpdateReady();
  void UpdateWaitingForCard();

  static inline engine::Ref<PowerUpManager> _instance;
  std::vector<int> _cost{Prices::Get().PowerUps.begin(), Prices::Get().PowerUps.end()};  // blocks per kind, indexed by POWER_UP
  std::vector<engine::ResourceRef<engine::Sprite>> _background;  // slot picture per kind
  std::vector<POWER_UP> _powerUps;                 // held cards; index = slot
  std::vector<engine::Vec3> _powerUpRequest;       // oldest first
  STATE _state = STATE::LIMBO;
  bool _arrived = false;
  engine::Event<>::Token _arrivedToken = 0;
};

BT_ENUM_TABLE(PowerUpManager::POWER_UP, {PowerUpManager::POWER_UP::NONE, "NONE"},
              {PowerUpManager::POWER_UP::BOOST, "BOOST"}, {PowerUpManager::POWER_UP::FLAME_ON, "FLAME_ON"},
              {PowerUpManager::POWER_UP::INCREASE_HORDE, "INCREASE_HORDE"},
              {PowerUpManager::POWER_UP::BERSERKER, "BERSERKER"}, {PowerUpManager::POWER_UP::TOTAL, "TOTAL"});
BT_ENUM_NAMES(PowerUpManager::STATE, "LIMBO", "READY", "WAITING_FOR_CARD");
