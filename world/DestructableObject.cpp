/*
 * Turns sword and claw contacts into lost health and, once that runs out, into a payout, an effect
 * and the removal of the parent object. The volume callback only subtracts health and sets a flag;
 * the state machine in OnFrame reads both, so hits between two frames add up. The damage
 * multiplier and the reward event are static and shared by all instances.
 */
#include "world/DestructableObject.h"

#include <algorithm>

#include "core/SoundManager.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/volumes/TriggerVolume.h"
#include "herd/Cell.h"

namespace {
constexpr int kSwordSound = 4;
constexpr int kClawSound = 9;
}  // namespace

void DestructableObject::Describe(engine::FieldBuilder<DestructableObject>& f) {
  f.Field("_health", &DestructableObject::_health)  // hit points; a hit takes mass x multiplier / 20
      .Field("OverallRewardChance", &DestructableObject::OverallRewardChance)  // 0 to 1
      .Field("Reward", &DestructableObject::Reward)
      .Field("ChanceForRewaRD", &DestructableObject::ChanceForRewaRD)
      .Field("DestroyEffect", &DestructableObject::DestroyEffect)
      .State("_state", &DestructableObject::_state)
      .Field("_animation", &DestructableObject::_animation)
      .State("_hit", &DestructableObject::_hit);
}

void DestructableObject::SetHerdDamageMultiplier(int herdSize) {
  // A herd of 11 gives 1 + 10 x 0.1 = 2, so a cell of mass 10 then takes 10 x 2 / 20 = 1 health
  // per hit, or 2 when burning.
  HerdDamageMultiplier = 1 + static_cast<float>(herdSize - 1) * 0.1f;
}

void DestructableObject::OnVolumeBegin(engine::TriggerVolume& other) {
  const engine::SceneObject& hitter = other.Object();
  if (hitter.Layer() == kSwordLayer && hitter.CompareTag(kSwordTag))
    Orvane::Core::SoundManager::PlaySound(kSwordSound, false);
  else if (hitter.Layer() == kClawLayer)
    Orvane::Core::SoundManager::PlaySound(kClawSound, false);
  else
    return;
  const Cell* cell = hitter.GetComponentInParent<Cell>();
  // The sound has already played here, so a hitter without a cell is heard but does no damage.
  if (!cell) return;
  TakeHit(HitDamage(cell->Mass(), cell->Burning()));
}

void DestructableObject::TakeHit(float damage) {
  _hit = true;
  _health -= damage;
}

void DestructableObject::OnFrame() {
  switch (_state) {
    case STATE::IDLE:
      if (_health <= 0) {
        Destroy();
      } else if (_hit) {
        _hit = false;
        if (engine::ClipPlayer* animation = _animation.Get()) animation->Play();
        _state = STATE::TAKING_DAMAGE;
      }
      break;
    case STATE::TAKING_DAMAGE:
      if (_health <= 0) {
        Destroy();
      } else if (!_animation || !_animation->IsPlaying()) {
        _state = STATE::IDLE;
        // Hits during the animation cost health, but their flag is dropped here so they do not
        // replay it.
        _hit = false;
      }
      break;
    case STATE::DESTROYED:
      break;
  }
}

void DestructableObject::Destroy() {
  // Runs first because it reads the position and the parent of the holder removed below.
  Explode();
  _state = STATE::DESTROYED;
  if (engine::SceneObject* holder = Object().Parent()) engine::Destroy(holder);
}

int DestructableObject::RewardForRoll(float r) const {
  float sum = 0;
  const std::size_t slots = std::min(Reward.size(), ChanceForRewaRD.size());
  for (std::size_t i = 0; i < slots; ++i) {
    sum += ChanceForRewaRD[i];
    // With the default chances the sums run 0.65, 0.9, 1, so a roll of 0.7 pays 3. A slot worth 0
    // is passed over in favour of the next non-zero one.
    if (r < sum && Reward[i] != 0) return Reward[i];
  }
  return 0;
}

void DestructableObject::Explode() {
  const engine::Vec3 position = Object().Position();
  if (OverallRewardChance > 0 && engine::Random::Value() <= OverallRewardChance) {
    const int coins = RewardForRoll(engine::Random::Value());
    if (coins > 0) OnReward.Raise(coins, position);
  }
  engine::SceneObject* holder = Object().Parent();
  engine::SceneObject* effectParent = holder ? holder->Parent() : nullptr;
  EffectManager::RequestSpawn(DestroyEffect, position, effectParent);
}
