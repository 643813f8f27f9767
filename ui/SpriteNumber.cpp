/*
 * Draws an integer with a row of child sprite objects. The slots are made at creation, and
 * SetNumber only stores the value and sets a flag; the next OnFrame in READY spends that flag on
 * Set, which asks DigitSlots for a glyph per slot, swaps the sprites and lays out the used ones. A
 * pending recolour waits for a frame without a redraw. If the object has no world at creation, no
 * slots are made and the state is left as it was.
 */
#include "ui/SpriteNumber.h"

#include <string>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "ui/DigitSlots.h"

namespace Orvane::UI {

void SpriteNumber::Describe(engine::FieldBuilder<SpriteNumber>& f) {
  f.Field("Prefix", &SpriteNumber::Prefix)
      .Field("Numbers", &SpriteNumber::Numbers)  // images of 0 to 9
      .Field("MaxDigits", &SpriteNumber::MaxDigits)
      .Field("Scale", &SpriteNumber::Scale)
      .Field("Spacing", &SpriteNumber::Spacing)  // world units before Scale
      .Field("Colour", &SpriteNumber::Colour)
      .Field("_alignment", &SpriteNumber::_alignment)
      .State("_value", &SpriteNumber::_value)
      .Field("_orderInLayer", &SpriteNumber::_orderInLayer)
      .State("_state", &SpriteNumber::_state)
      .State("_set", &SpriteNumber::_set)
      .State("_updateColour", &SpriteNumber::_updateColour);
}

void SpriteNumber::SetNumber(int number) {
  // An equal number is dropped, so a change to Prefix, Numbers or Spacing alone is not drawn until
  // something else causes a redraw.
  if (number == _value) return;
  _value = number;
  _set = true;
}

void SpriteNumber::OnCreate() { BuildSlots(); }

void SpriteNumber::BuildSlots() {
  engine::SceneObject& self = Object();
  engine::World* world = self.OwnerWorld();
  if (!world) return;
  for (int i = 0; i < MaxDigits; ++i) {
    engine::SceneObject* slot = world->CreateObject(std::to_string(i));
    slot->SetLayer(self.Layer());
    auto* sprite = slot->AddComponent<engine::SpriteRenderer>();
    sprite->SetSortingOrder(_orderInLayer);
    slot->SetPosition(self.Position());
    slot->SetRotation(self.Rotation());
    slot->SetLocalScale(Scale);
    slot->SetParent(&self, true);
    // Both lists are filled in step, so one index names the same slot in each.
    _digits.push_back(slot);
    _sprites.push_back(sprite);
  }
  // Asks for the first draw here, since SetNumber ignores a number equal to the starting value.
  _set = true;
  _state = STATE::READY;
}

void SpriteNumber::OnFrame() {
  switch (_state) {
    case STATE::LIMBO:
      break;
    case STATE::READY:
      if (_set) {
        _set = false;
        Set();
      } else if (_updateColour) {
        _updateColour = false;
        UpdateColor();
      }
      break;
  }
}

void SpriteNumber::Set() {
  const std::vector<int> glyphs = DigitSlots::Glyphs(_value, Prefix != nullptr, _sprites.size());
  std::vector<engine::SceneObject*> drawn;
  std::vector<float> widths;
  for (std::size_t i = 0; i < _sprites.size(); ++i) {
    engine::SpriteRenderer* sprite = _sprites[i].Get();
    engine::SceneObject* slot = _digits[i].Get();
    if (!sprite || !slot) continue;
    sprite->SetColor(Colour);
    const int glyph = glyphs[i];
    // An empty slot loses its sprite and adds nothing to widths or drawn, so the layout sees only
    // the glyphs in use.
    if (glyph == DigitSlots::kEmpty) {
      sprite->SetSprite(std::shared_ptr<const engine::Sprite>());
      continue;
    }
    const auto digit = static_cast<std::size_t>(glyph);
    // A digit beyond the end of Numbers gets no sprite but still takes a place in the row, with
    // width 0.
    sprite->SetSprite(glyph == DigitSlots::kPrefix ? Prefix : digit < Numbers.size() ? Numbers[digit] : nullptr);
    widths.push_back(sprite->GetSprite() ? sprite->GetSprite()->Bounds().width : 0);
    drawn.push_back(slot);
  }
  const std::vector<float> at = DigitSlots::Positions(widths, Spacing, DigitSlots::SPACING::CENTRE_TO_CENTRE,
                                                      _alignment == ALIGNMENT::CENTER);
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    // Translate adds to where the slot stands, so each slot first returns to the parent's origin;
    // otherwise every redraw would push the row further along.
    drawn[i]->SetLocalPosition({});
    drawn[i]->Translate({at[i] * Scale.x, 0, 0});  // along the slot's own turn, in world units
  }
}

void SpriteNumber::UpdateColor() {
  for (const auto& sprite : _sprites)
    if (sprite) sprite->SetColor(Colour);
}

}  // namespace Orvane::UI
