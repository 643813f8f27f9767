#pragma once
// Draws a sprite at its object's position (the sprite's pivot there), turned and scaled with
// the object, tinted by a colour and optionally mirrored. Disabling it stops the drawing.
#include <memory>

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Drawable {
 public:
  static void Describe(FieldBuilder<SpriteRenderer>& f);
  SpriteRenderer() : Drawable(Kind::Sprite) {}

  const Sprite* GetSprite() const { return _sprite.get(); }
  std::shared_ptr<const Sprite> SharedSprite() const { return _sprite; }
  void SetSprite(std::shared_ptr<const Sprite> sprite) { _sprite = std::move(sprite); }
  void SetSprite(const ResourceRef<Sprite>& sprite) { _sprite = sprite.Shared(); }
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  bool FlipX() const { return _flipX; }
  void SetFlipX(bool flip) { _flipX = flip; }
  bool FlipY() const { return _flipY; }
  void SetFlipY(bool flip) { _flipY = flip; }

  // The sprite's bounds, mirrored about the pivot by the flips.
  Rect LocalRect() const override;

 private:
  std::shared_ptr<const Sprite> _sprite;
  Color _color = Color::White();
  bool _flipX = false;
  bool _flipY = false;
};

}  // namespace engine
