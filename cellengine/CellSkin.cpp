/*
 * Puts one sprite of a list on a renderer, chosen by number: with three sprites 0 to 2 work, while
 * 3 or a missing renderer changes nothing.
 */
#include "cellengine/CellSkin.h"

namespace Orvane::CellEngine {

void CellSkin::Describe(engine::FieldBuilder<CellSkin>& f) {
  f.Field("_skins", &CellSkin::_skins)  // sprites by skin number
      .Field("_renderer", &CellSkin::_renderer);
}

void CellSkin::SetSkin(int skin) {
  engine::SpriteRenderer* renderer = _renderer.Get();
  if (!renderer || skin < 0 || skin >= static_cast<int>(_skins.size())) return;
  renderer->SetSprite(_skins[static_cast<std::size_t>(skin)]);
}

}  // namespace Orvane::CellEngine
