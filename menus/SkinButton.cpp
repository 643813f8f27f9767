#include "menus/SkinButton.h"

#include "engine/SceneObject.h"

void SkinButton::Describe(engine::FieldBuilder<SkinButton>& f) {
  f.Field("SkinIndex", &SkinButton::SkinIndex)  // index into the skin catalogue
      .Range(0, 1000)
      .Field("_startText", &SkinButton::_startText)
      .Field("_lockedText", &SkinButton::_lockedText)
      .Field("_button", &SkinButton::_button)
      .Field("_cost", &SkinButton::_cost)
      .State("_locked", &SkinButton::_locked);
}

void SkinButton::OnCreate() {
  if (Orvane::UI::Touch* button = _button.Get()) {
    engine::Ref<SkinButton> self(this);
    _upToken = button->OnUp.Subscribe([self](int) {
      if (SkinButton* b = self.Get()) b->OnClick.Raise(b->SkinIndex);
    });
  }
}

void SkinButton::OnDestroyed() {
  if (Orvane::UI::Touch* button = _button.Get(); button && _upToken) button->OnUp.Unsubscribe(_upToken);
  _upToken = 0;
}

void SkinButton::SetMode(bool locked, int cost, bool chosen) {
  _locked = locked;
  if (engine::SceneObject* text = _lockedText.Get()) text->SetActive(locked);
  if (engine::SceneObject* text = _startText.Get()) text->SetActive(!locked && chosen);
  if (Orvane::UI::SpriteNumber* price = _cost.Get()) {
    price->Object().SetActive(locked);
    if (locked) price->SetNumber(cost);
  }
}
