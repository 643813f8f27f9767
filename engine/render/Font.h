#pragma once
// A font resource: "Fonts/<name>" with the extension .ttf, .ttc (first face) or .otf. Faces are
// opened per pixel size on first use and kept; measurements are in ems (the font's nominal
// size), so callers scale them by the em size they draw at.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/SharedResourceCodec.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Font {
 public:
  static constexpr const char* kExtension = ".ttf";
  static constexpr const char* kExtensions[] = {".ttf", ".ttc", ".otf"};
  static std::optional<std::filesystem::path> FindFile(const std::string& path);
  static std::shared_ptr<const Font> LoadResource(const std::string& path);

  Font(std::string path, std::string file, TTF_Font* reference);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& Path() const { return _path; }
  const std::string& File() const { return _file; }
  // The face at an em size in pixels (clamped to 1..512); null when the file cannot be opened.
  TTF_Font* Face(int pixelSize) const;
  // Advance width of one line of UTF-8 text, kerning included, in ems.
  float LineWidth(const std::string& utf8) const;
  float Height() const { return _height; }      // ascent + descent, in ems
  float LineSkip() const { return _lineSkip; }  // baseline to baseline, in ems

 private:
  static constexpr int kReferencePixels = 64;  // em size at which measurements are taken
  std::string _path, _file;
  TTF_Font* _reference;
  float _height, _lineSkip;
  mutable std::map<int, TTF_Font*> _faces;
};

template <>
struct FieldCodec<std::shared_ptr<const Font>> : SharedResourceCodec<Font> {};

}  // namespace engine
