#pragma once
// Something the zombies smash (a rock, a crate, a pirate's shield), on a child of the object it
// destroys. A sword or claw volume that starts overlapping its trigger takes health by the
// hitting cell's mass; the hit animation plays, and once the health is gone the payout is
// rolled, the destroy effect spawns beside the holder and the holder is removed.
#include <vector>

#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/anim/ClipPlayer.h"
#include "world/EffectManager.h"

class DestructableObject : public engine::Component {
 public:
  enum class STATE { IDLE = 0, TAKING_DAMAGE = 1, DESTROYED = 2 };
  static constexpr int kSwordLayer = 13;
  static constexpr int kClawLayer = 21;
  static inline const char* kSwordTag = "ZOMBIE_SWORD";

  static void Describe(engine::FieldBuilder<DestructableObject>& f);

  static inline float HerdDamageMultiplier = 1;
  // 1 for a herd of one, plus a tenth for every further zombie.
  static void SetHerdDamageMultiplier(int herdSize);
  // Coins paid by a destroyed object, with its position: the play scene hands them to the coin
  // display, the score and the money store.
  static inline engine::Event<int, engine::Vec3> OnReward;

  void OnVolumeBegin(engine::TriggerVolume& other) override;
  void OnFrame() override;

  // Damage of one hit by a cell of this mass.
  static float HitDamage(float mass, bool burning) { return mass * HerdDamageMultiplier / 20 * (burning ? 2 : 1); }
  // The coins a roll r in [0, 1] pays from the reward table; 0 when it falls past every slot.
  int RewardForRoll(float r) const;
  void TakeHit(float damage);
  float Health() const { return _health; }
  STATE State() const { return _state; }

  float OverallRewardChance = 0.33f;
  std::vector<int> Reward = {2, 3, 5};                        // coin amounts
  std::vector<float> ChanceForRewaRD = {0.65f, 0.25f, 0.1f};  // chance of each amount, parallel to Reward
  EffectManager::EFFECT DestroyEffect = EffectManager::EFFECT::ROCK_HIT;

 private:
  void Destroy();
  void Explode();

  float _health = 10;
  STATE _state = STATE::IDLE;
  engine::Ref<engine::ClipPlayer> _animation;
  bool _hit = false;
};

BT_ENUM_NAMES(DestructableObject::STATE, "IDLE", "TAKING_DAMAGE", "DESTROYED");
