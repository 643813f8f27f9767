/*
 * Builds a fixed row of child objects once, then reuses them to show whatever number was set last.
 * SetNumber only stores the value and raises _set; the next OnFrame in the READY state calls Set,
 * which assigns meshes and then lays out the slots that show something. Slot contents and offsets
 * come from DigitSlots, and the two slot lists are filled side by side so that one index serves
 * both.
 */
#include "ui/MeshNumber.h"

#include <string>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "ui/DigitSlots.h"

namespace Orvane::UI {
namespace {
float Along(engine::Vec3 v, MeshNumber::AXIS axis) {
  return axis == MeshNumber::AXIS::X ? v.x : axis == MeshNumber::AXIS::Y ? v.y : v.z;
}
engine::Vec3 OnAxis(float d, MeshNumber::AXIS axis) {
  return axis == MeshNumber::AXIS::X ? engine::Vec3{d, 0, 0}
         : axis == MeshNumber::AXIS::Y ? engine::Vec3{0, d, 0}
                                       : engine::Vec3{0, 0, d};
}
// A quad's size along an axis; it has no depth.
float Extent(const engine::Mesh* mesh, MeshNumber::AXIS axis) {
  // A slot without a mesh measures 0 but still takes up Spacing in the row.
  if (!mesh) return 0;
  const engine::Rect b = mesh->Bounds();
  return axis == MeshNumber::AXIS::X ? b.width : axis == MeshNumber::AXIS::Y ? b.height : 0;
}
}  // namespace

void MeshNumber::Describe(engine::FieldBuilder<MeshNumber>& f) {
  f.Field("Prefix", &MeshNumber::Prefix)
      .Field("Numbers", &MeshNumber::Numbers)  // meshes of 0 to 9
      .Field("MaxDigits", &MeshNumber::MaxDigits)
      .Field("Scale", &MeshNumber::Scale)
      .Field("Material", &MeshNumber::Material)
      .Field("Spacing", &MeshNumber::Spacing)            // world units before Scale
      .Field("MeshRotation", &MeshNumber::MeshRotation)  // degrees
      .Field("ReverseDirection", &MeshNumber::ReverseDirection)
      .Field("_alignment", &MeshNumber::_alignment)
      .Field("_translationAxis", &MeshNumber::_translationAxis)
      .State("_value", &MeshNumber::_value)
      .State("_state", &MeshNumber::_state)
      .State("_set", &MeshNumber::_set);
}

void MeshNumber::SetNumber(int number) {
  _value = number;
  // Several calls before the next frame lead to one redraw, with the last value.
  _set = true;
}

void MeshNumber::OnCreate() { BuildSlots(); }

void MeshNumber::BuildSlots() {
  engine::SceneObject& self = Object();
  engine::World* world = self.OwnerWorld();
  // Without a world the state stays LIMBO, so OnFrame never draws.
  if (!world) return;
  for (int i = 0; i < MaxDigits; ++i) {
    engine::SceneObject* slot = world->CreateObject(std::to_string(i));
    slot->SetLayer(self.Layer());
    auto* mesh = slot->AddComponent<engine::MeshRenderer>();
    mesh->SetMaterialColor(Material);
    slot->SetPosition(self.Position());
    slot->SetRotation(self.Rotation());
    slot->SetLocalScale(Scale);
    slot->SetParent(&self, true);
    // Replaces the rotation copied from this object above, so it has to come after that step.
    slot->SetRotation(MeshRotation.z);
    _digits.push_back(slot);
    _sprites.push_back(mesh);
  }
  // Forces a first draw even if SetNumber was never called, which shows 0. A number set before
  // creation is kept.
  _set = true;
  _state = STATE::READY;
}

void MeshNumber::OnFrame() {
  switch (_state) {
    case STATE::LIMBO:
      break;
    case STATE::READY:
      if (_set) {
        _set = false;
        Set();
      }
      break;
  }
}

void MeshNumber::Set() {
  // The prefix uses up a slot, so 10 slots with a prefix show at most 9 digits.
  const std::vector<int> glyphs = DigitSlots::Glyphs(_value, Prefix != nullptr, _sprites.size());
  const float s = Along(Scale, _translationAxis);
  std::vector<engine::SceneObject*> drawn;
  std::vector<float> widths;
  for (std::size_t i = 0; i < _sprites.size(); ++i) {
    engine::MeshRenderer* renderer = _sprites[i].Get();
    engine::SceneObject* slot = _digits[i].Get();
    if (!renderer || !slot) continue;
    const int glyph = glyphs[i];
    if (glyph == DigitSlots::kEmpty) {
      renderer->SetMesh(nullptr);
      continue;
    }
    const auto digit = static_cast<std::size_t>(glyph);
    // kPrefix is negative and turns into a huge index in digit, so it is tested before Numbers is
    // indexed. A digit beyond the end of Numbers gets no mesh.
    renderer->SetMesh(glyph == DigitSlots::kPrefix ? Prefix : digit < Numbers.size() ? Numbers[digit] : nullptr);
    widths.push_back(Extent(renderer->GetMesh(), _translationAxis));
    // Pushed together with its width, so entry i of the positions belongs to drawn[i] even when
    // slots were skipped.
    drawn.push_back(slot);
  }
  const std::vector<float> at = DigitSlots::Positions(widths, Spacing, DigitSlots::SPACING::HALF_EXTENT,
                                                      _alignment == ALIGNMENT::CENTER, ReverseDirection);
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    // Translate adds to the current position, so without this reset the offsets would pile up with
    // each redraw. For 42 with widths of 1, Spacing 0.1, Scale 2 and no centring, the slots move
    // by -1.1 and 1.1.
    drawn[i]->SetLocalPosition({});
    drawn[i]->Translate(OnAxis(at[i] * s, _translationAxis));  // along the slot's own turn, in world units
  }
}

}  // namespace Orvane::UI
