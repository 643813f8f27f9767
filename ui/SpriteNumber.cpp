#include "ui/SpriteNumber.h"

#include <string>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "ui/NumberText.h"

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
    _digits.push_back(slot);
    _sprites.push_back(sprite);
  }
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
  const std::string text = NumberText(_value);
  std::size_t k = 0;
  float sum = 0, offset = 0, last = 0;
  std::vector<engine::SceneObject*> drawn;
  for (std::size_t i = 0; i < _sprites.size(); ++i) {
    engine::SpriteRenderer* sprite = _sprites[i].Get();
    engine::SceneObject* slot = _digits[i].Get();
    if (!sprite || !slot) continue;
    sprite->SetColor(Colour);
    if (k >= text.size()) {
      sprite->SetSprite(std::shared_ptr<const engine::Sprite>());
      continue;
    }
    if (i == 0 && Prefix) {
      sprite->SetSprite(Prefix);
    } else {
      const auto digit = static_cast<std::size_t>(text[k] - '0');
      sprite->SetSprite(digit < Numbers.size() ? Numbers[digit] : nullptr);
      ++k;
    }
    slot->SetLocalPosition({});
    const float width = sprite->GetSprite() ? sprite->GetSprite()->Bounds().width : 0;
    last = width + Spacing;
    if (i == 0) {
      sum += last;
    } else {
      const engine::SpriteRenderer* previous = _sprites[i - 1].Get();
      const engine::Sprite* before = previous ? previous->GetSprite() : nullptr;
      const float gap = (last + (before ? before->Bounds().width : 0) + Spacing) / 2;
      offset += gap;
      slot->Translate({offset * Scale.x, 0, 0});
      sum += gap;
    }
    drawn.push_back(slot);
  }
  if (_alignment == ALIGNMENT::CENTER)
    for (engine::SceneObject* slot : drawn) slot->Translate({-(sum - last) / 2 * Scale.x, 0, 0});
}

void SpriteNumber::UpdateColor() {
  for (const auto& sprite : _sprites)
    if (sprite) sprite->SetColor(Colour);
}

}  // namespace Orvane::UI
