#pragma once
// The designers' palette: every tile of a set laid out in rows of 16, 0.7 units apart, as
// children named "Sprite<i>"; then the painter shrinks to three quarters and moves to (-10, 5).
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/render/SpriteRenderer.h"
#include "tools/tilepainter/TileSet.h"

class TilePainter : public engine::Component {
 public:
  static constexpr int kColumns = 16;
  static constexpr float kSpacing = 0.7f;

  static void Describe(engine::FieldBuilder<TilePainter>& f);
  void OnCreate() override { InitPallet(); }
  void InitPallet();

  // Where tile i of the palette sits, before the painter's own scale and position.
  static engine::Vec3 PalettePosition(int i) {
    return {kSpacing * static_cast<float>(i % kColumns), -kSpacing * static_cast<float>(i / kColumns), 0};
  }

 private:
  engine::Ref<TileSet> Tiles;
  std::vector<engine::Ref<engine::SpriteRenderer>> _sprites;
};
