#pragma once
// A sprite resource: the PNG at "<path>.png" and an optional sidecar "<path>.sprite.json"
//   { "pivot": [0.5, 0.5], "pixelsPerUnit": 128 }
// The pivot is normalised from the bottom-left of the image; it is where the object's position
// sits. Only the PNG header is read here, so headless runs never decode images.
// A sprite may also be made at run time from pixels already in memory (a picture downloaded
// from the network): it gets a unique path of its own and the renderer uploads its pixels.
#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/render/SharedResourceCodec.h"

namespace engine {

struct Picture;

class Sprite {
 public:
  static constexpr const char* kExtension = ".png";
  static constexpr const char* kSidecarExtension = ".sprite.json";
  static constexpr float kDefaultPixelsPerUnit = 128;
  static std::shared_ptr<const Sprite> LoadResource(const std::string& path);
  // Paths of sprites made from pictures start with this; no file on disk has such a name.
  static constexpr const char* kPicturePrefix = "picture:";
  static bool IsPicturePath(const std::string& path) { return path.rfind(kPicturePrefix, 0) == 0; }
  // A sprite showing the picture's pixels; none for no picture or an empty one.
  static std::shared_ptr<const Sprite> FromPicture(std::shared_ptr<const Picture> picture, float pixelsPerUnit,
                                                   Vec2 pivot = {0.5f, 0.5f});
  // The picture behind a live sprite made by FromPicture, by its path; none once that sprite is gone.
  static std::shared_ptr<const Picture> FindPicture(const std::string& path);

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
  // The pixels of a sprite made at run time; none for one loaded from a file.
  const std::shared_ptr<const Picture>& GetPicture() const { return _picture; }

 private:
  std::string _path, _file;
  std::shared_ptr<const Picture> _picture;
  int _pixelWidth, _pixelHeight;
  Vec2 _pivot;
  float _pixelsPerUnit;
};

template <>
struct FieldCodec<std::shared_ptr<const Sprite>> : SharedResourceCodec<Sprite> {};

}  // namespace engine
