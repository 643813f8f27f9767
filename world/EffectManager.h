#pragma once
// The play scene's effects (death puff, splinters, broken shield, coins), requested by kind,
// position and parent. The kind's sound plays at the request; the effect object is created at
// the manager's next update by the kind's pool, a ring of at most 10 live objects each
// destroyed 10 seconds after its creation. The pools are made one per frame after the
// manager's first update; requests before that, or without a live manager, are dropped.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "world/EffectPool.h"

class EffectManager : public engine::Component {
 public:
  enum class EFFECT { COIN = 0, DEATH = 1, ROCK_HIT = 2, WOOD_HIT = 3, SHIELD_DESTROYED = 4, TOTAL = 5 };
  enum class STATE { LIMBO = 0, LOADING = 1, READY = 2 };
  static constexpr int kKinds = static_cast<int>(EFFECT::TOTAL);
  static const std::array<std::string, kKinds> _prefab;
  static constexpr int kNoSound = -1;
  static const std::array<int, kKinds> kSounds;  // clip played on request, by kind

  static void Describe(engine::FieldBuilder<EffectManager>& f);

  // Spawn on the live manager; nothing without one.
  static void RequestSpawn(EFFECT effect, engine::Vec3 position, engine::SceneObject* parent);
  static EffectManager* Instance() { return _instance.Get(); }

  void Spawn(EFFECT effect, engine::Vec3 position, engine::SceneObject* parent);
  const EffectPool* Pool(EFFECT effect) const;

  void OnFrame() override;
  void OnDestroyed() override;

 private:
  static constexpr std::size_t kRequestLogSize = 32;
  void Record(EFFECT effect, engine::Vec3 position);

  static inline engine::Ref<EffectManager> _instance;
  std::vector<std::unique_ptr<EffectPool>> _effects;
  int _currentLoadIndex = 0;
  STATE _state = STATE::LIMBO;
  std::vector<EFFECT> _requestedEffects;          // the latest queued requests, oldest first
  std::vector<engine::Vec3> _requestedPositions;  // world units, parallel to _requestedEffects
};

BT_ENUM_NAMES(EffectManager::EFFECT, "COIN", "DEATH", "ROCK_HIT", "WOOD_HIT", "SHIELD_DESTROYED", "TOTAL");
BT_ENUM_NAMES(EffectManager::STATE, "LIMBO", "LOADING", "READY");
