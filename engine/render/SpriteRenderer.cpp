/*
 * Registers a sprite drawable's fields and derives its local rectangle from the sprite.
 */
#include "engine/render/SpriteRenderer.h"

namespace engine {

void SpriteRenderer::Describe(FieldBuilder<SpriteRenderer>& f) {
  f.Field("sprite", &SpriteRenderer::_sprite)
      .Field("color", &SpriteRenderer::_color)  // multiplies the image, alpha included
      .Field("flipX", &SpriteRenderer::_flipX)
      .Field("flipY", &SpriteRenderer::_flipY);
}

Rect SpriteRenderer::LocalRect() const {
  if (!_sprite) return {0, 0, 0, 0};
  Rect r = _sprite->Bounds();
  // The negated far edge becomes the new minimum: x -1, width 4 gives -3.
  if (_flipX) r.x = -(r.x + r.width);
  if (_flipY) r.y = -(r.y + r.height);
  return r;
}

}  // namespace engine
