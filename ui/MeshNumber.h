#pragma once
// A number drawn from digit meshes sharing one material colour: the 3D twin of SpriteNumber.
// Each drawn slot is offset by half its own extent along the chosen axis, the running sum of
// extents + Spacing growing to + (or to - with ReverseDirection); CENTER shifts the row back
// by half its length. Every SetNumber redraws; the sign of a negative value is not drawn.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/Reflection.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace Orvane::UI {

class MeshNumber : public engine::Component {
 public:
  enum class ALIGNMENT { CENTER = 0, LEFT = 1 };
  enum class AXIS { X = 0, Y = 1, Z = 2 };
  enum class STATE { LIMBO = 0, READY = 1 };

  static void Describe(engine::FieldBuilder<MeshNumber>& f);

  void SetNumber(int number);
  int Value() const { return _value; }
  STATE State() const { return _state; }
  engine::MeshRenderer* Slot(std::size_t i) const { return i < _sprites.size() ? _sprites[i].Get() : nullptr; }

  std::shared_ptr<const engine::Mesh> Prefix;
  std::vector<std::shared_ptr<const engine::Mesh>> Numbers = std::vector<std::shared_ptr<const engine::Mesh>>(10);
  int MaxDigits = 10;
  engine::Vec3 Scale{1, 1, 1};
  engine::Color Material = engine::Color::White();  // the shared material's colour
  float Spacing = 0.1f;
  engine::Vec3 MeshRotation;  // Euler degrees; the side view turns about z only
  bool ReverseDirection = false;

  void OnCreate() override;
  void OnFrame() override;

 private:
  void BuildSlots();
  void Set();

  ALIGNMENT _alignment = ALIGNMENT::LEFT;
  AXIS _translationAxis = AXIS::X;
  std::vector<engine::Ref<engine::SceneObject>> _digits;
  std::vector<engine::Ref<engine::MeshRenderer>> _sprites;
  int _value = 0;
  STATE _state = STATE::LIMBO;
  bool _set = false;
};

}  // namespace Orvane::UI

BT_ENUM_NAMES(Orvane::UI::MeshNumber::ALIGNMENT, "CENTER", "LEFT");
BT_ENUM_NAMES(Orvane::UI::MeshNumber::AXIS, "X", "Y", "Z");
BT_ENUM_NAMES(Orvane::UI::MeshNumber::STATE, "LIMBO", "READY");
