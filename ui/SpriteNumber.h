#pragma once
// A number drawn from digit sprites: MaxDigits child slots built once on creation, each with a
// sprite renderer; SetNumber marks a redraw done in the next per-frame update (skipped when the
// value is unchanged), UpdateColour a recolouring. Slots are laid out centre to centre along
// the number's x axis, the row starting on the anchor (LEFT) or centred on it (CENTER); slots
// past the text stay empty. Negative values show their digits without a sign.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/Reflection.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace Orvane::UI {

class SpriteNumber : public engine::Component {
 public:
  enum class ALIGNMENT { CENTER = 0, LEFT = 1 };
  enum class STATE { LIMBO = 0, READY = 1 };

  static void Describe(engine::FieldBuilder<SpriteNumber>& f);

  void SetNumber(int number);
  void UpdateColour() { _updateColour = true; }
  int Value() const { return _value; }
  STATE State() const { return _state; }
  // The sprite renderer of slot i; none out of range or before the slots exist.
  engine::SpriteRenderer* Slot(std::size_t i) const { return i < _sprites.size() ? _sprites[i].Get() : nullptr; }

  std::shared_ptr<const engine::Sprite> Prefix;
  std::vector<std::shared_ptr<const engine::Sprite>> Numbers = std::vector<std::shared_ptr<const engine::Sprite>>(10);
  int MaxDigits = 10;
  engine::Vec3 Scale{1, 1, 1};
  float Spacing = 0;  // world units before Scale
  engine::Color Colour = engine::Color::White();

  void OnCreate() override;
  void OnFrame() override;

 private:
  void BuildSlots();
  void Set();
  void UpdateColor();

  ALIGNMENT _alignment = ALIGNMENT::CENTER;
  std::vector<engine::Ref<engine::SceneObject>> _digits;
  std::vector<engine::Ref<engine::SpriteRenderer>> _sprites;
  int _value = 0;
  int _orderInLayer = 0;
  STATE _state = STATE::LIMBO;
  bool _set = false;
  bool _updateColour = false;
};

}  // namespace Orvane::UI

BT_ENUM_NAMES(Orvane::UI::SpriteNumber::ALIGNMENT, "CENTER", "LEFT");
BT_ENUM_NAMES(Orvane::UI::SpriteNumber::STATE, "LIMBO", "READY");
