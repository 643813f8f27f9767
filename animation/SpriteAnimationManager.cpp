/*
 * Steps once per frame from a static load request to a filled static table of animations. The
 * request flag, the state, the names and the table are shared by all instances, while the list
 * position and the next state belong to one instance. A name is read only when its slot's turn
 * comes, so an override must arrive before that. Lookups may be made at any time but find only
 * slots already filled.
 */
#include "animation/SpriteAnimationManager.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"

BT_ENUM_NAMES(Orvane::Animation::SpriteAnimationManager::STATE, "LIMBO", "IDLE", "LOADING", "DONE");

namespace Orvane::Animation {

const std::string SpriteAnimationManager::PrefabPath = "Animations/";
std::vector<std::shared_ptr<engine::SceneObject>> SpriteAnimationManager::_animations;
bool SpriteAnimationManager::_load = false;
SpriteAnimationManager::STATE SpriteAnimationManager::_state = STATE::LIMBO;

void SpriteAnimationManager::Describe(engine::FieldBuilder<SpriteAnimationManager>& f) {
  f.Field("AnimationSet", &SpriteAnimationManager::AnimationSet)
      .State("_total", &SpriteAnimationManager::_total)
      .State("_currentAnimation", &SpriteAnimationManager::_currentAnimation)
      .State("_nextState", &SpriteAnimationManager::_nextState);
}

// The table is built on first use, so names can be overridden before any manager exists. Overrides
// then stay for the rest of the process.
std::array<std::string, kAnimationCount>& SpriteAnimationManager::PrefabName() {
  static std::array<std::string, kAnimationCount> names = [] {
    std::array<std::string, kAnimationCount> n;
    for (int i = 0; i < kAnimationCount; ++i) n[static_cast<std::size_t>(i)] = DefaultResourceName(static_cast<ANIMATION_ID>(i));
    return n;
  }();
  return names;
}

SpriteAnimation* SpriteAnimationManager::GetAnimation(ANIMATION_ID id) {
  SpriteAnimation* found = nullptr;
  // Slots are null before their turn and stay null after a failed load.
  for (const auto& slot : _animations)
    if (slot)
      if (auto* a = slot->GetComponent<SpriteAnimation>(); a && a->ID == id) found = a;
  return found;
}

void SpriteAnimationManager::OverrideAnimation(const SpriteAnimationSet& set) {
  OverrideAnimation(set.Animations, set.PrefabStrings);
}

void SpriteAnimationManager::OverrideAnimation(const std::vector<ANIMATION_ID>& idList,
                                               const std::vector<std::string>& prefabStrings) {
  // The shorter list sets the number of overrides, and ids such as NONE or TOTAL are skipped
  // because they have no entry.
  for (std::size_t i = 0; i < idList.size() && i < prefabStrings.size(); ++i) {
    const int id = static_cast<int>(idList[i]);
    if (id >= 0 && id < kAnimationCount) PrefabName()[static_cast<std::size_t>(id)] = prefabStrings[i];
  }
}

void SpriteAnimationManager::OnFrame() {
  // The state chosen last frame takes effect here, so IsReady() turns true one frame after the
  // final LoadOne().
  _state = _nextState;
  switch (_state) {
    case STATE::LIMBO:
      _nextState = STATE::IDLE;
      break;
    case STATE::IDLE:
      if (_load) {
        _load = false;
        PrepareLoad();
        _nextState = STATE::LOADING;
      }
      break;
    case STATE::LOADING:
      if (LoadOne()) _nextState = STATE::DONE;
      break;
    case STATE::DONE:
      break;
  }
}

void SpriteAnimationManager::PrepareLoad() {
  if (AnimationSet.empty()) {
    for (int i = 0; i < kAnimationCount; ++i) AnimationSet.push_back(static_cast<ANIMATION_ID>(i));
  }
  _total = static_cast<int>(AnimationSet.size());
  // Releases the trees of an earlier load, which ends the library's ownership of their animations.
  _animations.assign(static_cast<std::size_t>(_total), nullptr);
  _currentAnimation = 0;
}

bool SpriteAnimationManager::LoadOne() {
  const int i = _currentAnimation;
  if (i >= _total) return true;
  const int id = static_cast<int>(AnimationSet[static_cast<std::size_t>(i)]);
  const std::string name = id >= 0 && id < kAnimationCount ? PrefabName()[static_cast<std::size_t>(id)] : "";
  std::shared_ptr<engine::SceneObject> tree;
  if (auto tmpl = engine::Template::Load(PrefabPath + name)) tree = tmpl->BuildDetached();
  if (tree && tree->GetComponent<SpriteAnimation>())
    _animations[static_cast<std::size_t>(i)] = std::move(tree);
  else
    engine::LogDebug("failed:" + std::to_string(i) + PrefabPath + name);
  // A failed slot advances like a loaded one, so a missing resource cannot hold up DONE. With
  // _total 3, the calls handle 0, 1 and 2, and the third returns true.
  if (i >= _total - 1) return true;
  _currentAnimation = i + 1;
  return false;
}

}  // namespace Orvane::Animation
