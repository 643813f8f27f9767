#pragma once
// The play scene's effects (death puff, splinters, broken shield, coins), requested by kind,
// position and parent. So far the manager keeps the requests it is given; without a live
// manager a request does nothing.
#include <vector>

#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"

class EffectManager : public engine::Component {
 public:
  enum class EFFECT { COIN = 0, DEATH = 1, ROCK_HIT = 2, WOOD_HIT = 3, SHIELD_DESTROYED = 4, TOTAL = 5 };

  static void Describe(engine::FieldBuilder<EffectManager>& f);

  // Spawn on the live manager; nothing without one.
  static void RequestSpawn(EFFECT effect, engine::Vec3 position, engine::SceneObject* parent);
  static EffectManager* Instance() { return _instance.Get(); }

  void Spawn(EFFECT effect, engine::Vec3 position, engine::SceneObject* parent);

  void OnFirstFrame() override;
  void OnDestroyed() override;

 private:
  static inline engine::Ref<EffectManager> _instance;
  std::vector<EFFECT> _requestedEffects;          // in request order
  std::vector<engine::Vec3> _requestedPositions;  // world units, parallel to _requestedEffects
};

BT_ENUM_NAMES(EffectManager::EFFECT, "COIN", "DEATH", "ROCK_HIT", "WOOD_HIT", "SHIELD_DESTROYED", "TOTAL");
