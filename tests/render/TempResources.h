#pragma once
// A resources root of its own for a test: a fresh temporary folder searched before the usual
// roots (so the copied fonts stay reachable), with helpers that write small files into it.
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Resources.h"

class TempResources {
 public:
  TempResources() : _saved(engine::Resources::Roots()) {
    static int counter = 0;
    _root = std::filesystem::temp_directory_path() /
            ("bt_render_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::create_directories(_root);
    std::vector<std::filesystem::path> roots{_root};
    roots.insert(roots.end(), _saved.begin(), _saved.end());
    engine::Resources::SetRoots(roots);
  }
  ~TempResources() {
    engine::Resources::SetRoots(_saved);
    std::error_code ec;
    std::filesystem::remove_all(_root, ec);
  }
  TempResources(const TempResources&) = delete;
  TempResources& operator=(const TempResources&) = delete;

  const std::filesystem::path& Root() const { return _root; }

  // A PNG at "<path>.png": its left half in one colour, its right half in another.
  void WritePng(const std::string& path, int width, int height, SDL_Color left, SDL_Color right) const {
    const auto file = _root / (path + ".png");
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    const SDL_Rect leftHalf{0, 0, width / 2, height}, rightHalf{width / 2, 0, width - width / 2, height};
    SDL_FillRect(s, &leftHalf, SDL_MapRGBA(s->format, left.r, left.g, left.b, left.a));
    SDL_FillRect(s, &rightHalf, SDL_MapRGBA(s->format, right.r, right.g, right.b, right.a));
    IMG_SavePNG(s, file.c_str());
    SDL_FreeSurface(s);
  }
  void WritePng(const std::string& path, int width, int height, SDL_Color colour) const {
    WritePng(path, width, height, colour, colour);
  }
  void WriteText(const std::string& relative, const std::string& text) const {
    const auto file = _root / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }

 private:
  std::vector<std::filesystem::path> _saved;
  std::filesystem::path _root;
};
