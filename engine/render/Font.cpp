/*
 * Finds and opens font files through SDL_ttf and measures text with them. LoadResource opens one
 * face at a reference size, from which the height, line skip and line widths are taken as
 * multiples of the pixel size. Face opens other sizes when first asked for and keeps them until
 * the font is destroyed.
 */
#include "engine/render/Font.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/Log.h"

namespace engine {
namespace {
// SDL_ttf stays initialised for the rest of the run: fonts held by the resource cache close
// their faces at exit, after any shutdown code would have run.
bool EnsureTtf() {
  if (TTF_WasInit()) return true;
  if (TTF_Init() == 0) return true;
  LogOnce(std::string("Font: cannot initialise the font library: ") + TTF_GetError());
  return false;
}
}  // namespace

std::optional<std::filesystem::path> Font::FindFile(const std::string& path) {
  // The first extension in kExtensions that has a file wins.
  for (const char* extension : kExtensions)
    if (auto file = Resources::Find(path, extension)) return file;
  return std::nullopt;
}

std::shared_ptr<const Font> Font::LoadResource(const std::string& path) {
  const auto file = FindFile(path);
  if (!file) {
    Resources::ReportMissing(path, " (.ttf, .ttc or .otf)");
    return nullptr;
  }
  if (!EnsureTtf()) return nullptr;
  TTF_Font* reference = TTF_OpenFont(file->c_str(), kReferencePixels);
  if (!reference) {
    Log("Font: cannot open \"" + file->string() + "\": " + TTF_GetError());
    return nullptr;
  }
  return std::make_shared<const Font>(path, file->string(), reference);
}

Font::Font(std::string path, std::string file, TTF_Font* reference)
    : _path(std::move(path)),
      _file(std::move(file)),
      _reference(reference),
      _height(static_cast<float>(TTF_FontHeight(reference)) / kReferencePixels),
      _lineSkip(static_cast<float>(TTF_FontLineSkip(reference)) / kReferencePixels) {
  // Kept among the faces, the reference face is closed once, by the destructor's loop.
  _faces[kReferencePixels] = reference;
}

Font::~Font() {
  for (auto& [size, face] : _faces)
    if (face) TTF_CloseFont(face);
}

TTF_Font* Font::Face(int pixelSize) const {
  // A size of 0 gives the 1 pixel face and 900 the 512 pixel one.
  pixelSize = std::clamp(pixelSize, 1, 512);
  if (auto it = _faces.find(pixelSize); it != _faces.end()) return it->second;
  TTF_Font* face = TTF_OpenFont(_file.c_str(), pixelSize);
  if (!face) LogOnce("Font: cannot open \"" + _file + "\" at " + std::to_string(pixelSize) + " px: " + TTF_GetError());
  // A failed size is stored as null, so later calls return null without opening the file again.
  _faces[pixelSize] = face;
  return face;
}

float Font::LineWidth(const std::string& utf8) const {
  if (utf8.empty()) return 0;
  int width = 0, height = 0;
  if (TTF_SizeUTF8(_reference, utf8.c_str(), &width, &height) != 0) return 0;
  // A line half as wide as the reference size gives 0.5, which is 10 pixels at size 20. Text that
  // cannot be measured counts as 0 wide, like empty text.
  return static_cast<float>(width) / kReferencePixels;
}

}  // namespace engine
