#pragma once
// Picks the look of a shape by skin number: each skin is one sprite of a list, put on the
// shape's sprite renderer (the sprite stands for the renderer's shared material).
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Reflection.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace Orvane::CellEngine {

class CellSkin : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<CellSkin>& f);

  // Shows skin number skin; a negative number or one past the list leaves the look unchanged.
  void SetSkin(int skin);
  int SkinCount() const { return static_cast<int>(_skins.size()); }

 private:
  std::vector<std::shared_ptr<const engine::Sprite>> _skins;  // one per skin number
  engine::Ref<engine::SpriteRenderer> _renderer;
};

}  // namespace Orvane::CellEngine
