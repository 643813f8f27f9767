#pragma once
// A sprite resource: the PNG at "<path>.png" and an optional sidecar "<path>.sprite.json"
//   { "pivot": [0.5, 0.5], "pixelsPerUnit": 128 }
// The pivot is normalised from the bottom-left of the image; it is where the object's position
// sits. Only the PNG header is read here, so headless runs never decode images.
#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/render/SharedResourceCodec.h"

namespace engine {

class Sprite {
 public:
  static constexpr const char* kExtension = ".png";
  static constexpr const char* kSidecarExtension = ".sprite.json";
  static constexpr float kDefaultPixelsPerUnit = 128;
  static std::shared_ptr<const Sprite> LoadResource(const std::string& path);

  Sprite(std::string path, std::string file, int pixelWidth, int pixelHeight, Vec2 pivot = {0.5f, 0.5f},
         float pixelsPerUnit = kDefaultPixelsPerUnit);

  const std::string& Path() const { return _path; }  // resource path
  const std::string& File() const { return _file; }  // PNG file on disk
  int PixelWidth() const { return _pixelWidth; }
  int PixelHeight() const { return _pixelHeight; }
  Vec2 Pivot() const { return _pivot; }
  float PixelsPerUnit() const { return _pixelsPerUnit; }
  // Size in world units at scale 1.
  Vec2 WorldSize() const;
  // The image's rectangle in the object's local units, the pivot at the origin.
  Rect Bounds() const;

 private:
  std::string _path, _file;
  int _pixelWidth, _pixelHeight;
  Vec2 _pivot;
  float _pixelsPerUnit;
};

template <>
struct FieldCodec<std::shared_ptr<const Sprite>> : SharedResourceCodec<Sprite> {};

}  // namespace engine
