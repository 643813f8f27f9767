#pragma once
// Picks one of three hints for a loading screen when created: the second hint (with the
// loading text hidden) for the skin 6 or a third of the draws, else the first or the third.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"

namespace Orvane::UI::Menu {

class RandomHint : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<RandomHint>& f);
  // v in [0, 1]: shows the hint chosen for it.
  void Pick(float v);
  void OnCreate() override;

  engine::Ref<engine::SceneObject> Hint1, Hint2, Hint3, LoadingText;
};

}  // namespace Orvane::UI::Menu
