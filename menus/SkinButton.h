#pragma once
// One entry of the skin grid: its button raises OnClick with the skin's index; SetMode shows it
// locked (the locked text and the price) or free to choose, and marks the chosen skin with its
// text ("CHOSEN") and a ring; a skin just bought throws a burst, so a purchase is seen to happen.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "ui/SpriteNumber.h"
#include "ui/Touch.h"

class SkinButton : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<SkinButton>& f);

  void SetMode(bool locked, int cost, bool chosen = false);
  bool Locked() const { return _locked; }

  int SkinIndex = 0;
  engine::Event<int> OnClick;  // with SkinIndex

  void OnCreate() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  engine::Ref<engine::SceneObject> _startText;   // the chosen skin's mark; may be absent
  engine::Ref<engine::SceneObject> _lockedText;  // may be absent
  engine::Ref<Orvane::UI::Touch> _button;
  engine::Ref<Orvane::UI::SpriteNumber> _cost;  // may be absent
  engine::Ref<engine::SceneObject> _chosenMark;  // shown while this skin is the chosen one; may be absent
  engine::ResourceRef<engine::Template> _boughtEffect;  // thrown when the skin is bought; may be absent
  bool _modeSet = false;  // SetMode has been called once: a later unlock is a purchase
  engine::Event<int>::Token _upToken = 0;
  bool _locked = false;
};
