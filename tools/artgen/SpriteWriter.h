#pragma once
// Draws a sprite job and writes it as "<path>.png", with a "<path>.sprite.json" sidecar
// whenever its pivot is not the picture's centre.
#include <filesystem>
#include <string>

#include "tools/artgen/ArtSet.h"

namespace artgen {

class SpriteWriter {
 public:
  explicit SpriteWriter(std::filesystem::path root) : root_(std::move(root)) {}
  // False (with a message in error) when the picture came out empty or could not be written.
  bool write(const SpriteJob& job, std::string& error) const;

 private:
  std::filesystem::path root_;
};

}  // namespace artgen
