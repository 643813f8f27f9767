/*
 * Passes a release of the entry's button on as OnClick with the skin's index, and shows the lock,
 * price and texts it is given through SetMode, which has to be called again when they change. The
 * ring alone is refreshed each frame, from the current loadout.
 */
#include "menus/SkinButton.h"

#include "engine/SceneObject.h"
#include "game/Loadout.h"

void SkinButton::Describe(engine::FieldBuilder<SkinButton>& f) {
  f.Field("SkinIndex", &SkinButton::SkinIndex)  // index into the skin catalogue
      .Range(0, 1000)
      .Field("_startText", &SkinButton::_startText)
      .Field("_lockedText", &SkinButton::_lockedText)
      .Field("_button", &SkinButton::_button)
      .Field("_cost", &SkinButton::_cost)
      .Field("_chosenMark", &SkinButton::_chosenMark)
      .Field("_boughtEffect", &SkinButton::_boughtEffect)
      .State("_locked", &SkinButton::_locked);
}

void SkinButton::OnCreate() {
  if (Orvane::UI::Touch* button = _button.Get()) {
    // Holds a reference rather than a bare pointer, so a release that comes after this entry is
    // gone raises nothing.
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

void SkinButton::OnFrame() {
  engine::SceneObject* mark = _chosenMark.Get();
  if (!mark) return;
  const bool chosen = !_locked && Loadout::Skin() == SkinIndex;
  if (mark->ActiveSelf() != chosen) mark->SetActive(chosen);
}

void SkinButton::SetMode(bool locked, int cost, bool chosen) {
  // Reads the old _locked, so it has to stay above the assignment: only a change from locked to
  // free throws the burst.
  if (_modeSet && _locked && !locked && _boughtEffect) _boughtEffect->Instantiate(Object().Position());
  _modeSet = true;
  _locked = locked;
  if (engine::SceneObject* text = _lockedText.Get()) text->SetActive(locked);
  if (engine::SceneObject* text = _startText.Get()) text->SetActive(!locked && chosen);
  if (Orvane::UI::SpriteNumber* price = _cost.Get()) {
    price->Object().SetActive(locked);
    if (locked) price->SetNumber(cost);
  }
}
