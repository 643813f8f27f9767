#pragma once
// The static library of every animation. Asked to load, the manager loads one animation per
// frame, in the order of its AnimationSet, through the resource loader; afterwards anyone can
// look an animation up by id. Before loading, the resource name of any id can be replaced
// (this is how a zombie skin swaps in its own animations).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "animation/ANIMATION_ID.h"
#include "animation/SpriteAnimation.h"
#include "animation/SpriteAnimationSet.h"
#include "engine/Component.h"
#include "engine/Reflection.h"

namespace Orvane::Animation {

class SpriteAnimationManager : public engine::Component {
 public:
  enum class STATE { LIMBO, IDLE, LOADING, DONE };
  static void Describe(engine::FieldBuilder<SpriteAnimationManager>& f);

  static const std::string PrefabPath;  // "Animations/"
  static std::array<std::string, kAnimationCount>& PrefabName();

  static void Load() { _load = true; }
  void TestLoad() { Load(); }
  static bool IsReady() { return _state == STATE::DONE; }
  // The library entry with this id (the one at the highest position when several match).
  static SpriteAnimation* GetAnimation(ANIMATION_ID id);
  static void OverrideAnimation(const SpriteAnimationSet& set);
  static void OverrideAnimation(const std::vector<ANIMATION_ID>& idList, const std::vector<std::string>& prefabStrings);
  static STATE State() { return _state; }

  std::vector<ANIMATION_ID> AnimationSet;  // the ids to load; all when empty

  void OnCreate() override { _state = STATE::LIMBO; }
  void OnDestroyed() override { _state = STATE::LIMBO; }
  void OnFrame() override;

 private:
  void PrepareLoad();
  bool LoadOne();  // true when it loaded the last one

  int _total = 0;
  int _currentAnimation = 0;
  STATE _nextState = STATE::LIMBO;
  // The loaded library: each slot owns the detached template tree its animation lives on.
  static std::vector<std::shared_ptr<engine::SceneObject>> _animations;
  static bool _load;
  static STATE _state;
};

}  // namespace Orvane::Animation
