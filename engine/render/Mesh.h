#pragma once
// A simple mesh: one textured quad, the whole sprite image stretched over a rectangle in the
// object's local units. Resource "<path>.mesh.json":
//   { "texture": "Sprites/Digits/Digit3", "bounds": [x, y, width, height] }
// Without "bounds" the quad takes the sprite's own bounds (its size and pivot).
#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/render/SharedResourceCodec.h"

namespace engine {

class Sprite;

class Mesh {
 public:
  static constexpr const char* kExtension = ".mesh.json";
  static std::shared_ptr<const Mesh> LoadResource(const std::string& path);
  // A quad showing a sprite at its own bounds; the mesh takes the sprite's path.
  static std::shared_ptr<const Mesh> FromSprite(std::shared_ptr<const Sprite> sprite);

  Mesh(std::string path, std::shared_ptr<const Sprite> texture, Rect bounds)
      : _path(std::move(path)), _texture(std::move(texture)), _bounds(bounds) {}
  const std::string& Path() const { return _path; }
  const Sprite* Texture() const { return _texture.get(); }
  Rect Bounds() const { return _bounds; }

 private:
  std::string _path;
  std::shared_ptr<const Sprite> _texture;
  Rect _bounds;
};

template <>
struct FieldCodec<std::shared_ptr<const Mesh>> : SharedResourceCodec<Mesh> {};

}  // namespace engine
