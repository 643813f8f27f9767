/*
 * Draws one random value on creation and turns on the hint object that belongs to it. Pick never
 * turns a hint off, so the three must start hidden for one to show alone.
 */
#include "menus/RandomHint.h"

#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "game/Loadout.h"

namespace Orvane::UI::Menu {

namespace {
constexpr int kSkinWithItsOwnHint = 6;
void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
  if (engine::SceneObject* o = object.Get()) o->SetActive(active);
}
}  // namespace

void RandomHint::Describe(engine::FieldBuilder<RandomHint>& f) {
  f.Field("Hint1", &RandomHint::Hint1)
      .Field("Hint2", &RandomHint::Hint2)
      .Field("Hint3", &RandomHint::Hint3)
      .Field("LoadingText", &RandomHint::LoadingText);
}

void RandomHint::OnCreate() { Pick(engine::Random::Value()); }

void RandomHint::Pick(float v) {
  // With another skin, 0.7 shows Hint2, 0.5 shows Hint1 and 0.2 shows Hint3.
  if (Loadout::Skin() == kSkinWithItsOwnHint || v > 0.66f) {
    SetActive(Hint2, true);
    SetActive(LoadingText, false);
  } else if (v > 0.33f) {
    SetActive(Hint1, true);
  } else {
    SetActive(Hint3, true);
  }
}

}  // namespace Orvane::UI::Menu
