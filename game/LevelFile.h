#pragma once
// The level file "levels": a level count, then each level's record; bytes after it are ignored.
#include <optional>
#include <vector>

#include "game/Level.h"

class BinaryReader;
class BinaryWriter;

class LevelFile {
 public:
  static constexpr const char* kResource = "levels";

  // Every level of a well-formed file (none for a count of 0 or less); none when the file is
  // malformed, with the fault in reader.Error().
  static std::optional<std::vector<Level>> Read(BinaryReader& reader);
  static void Write(BinaryWriter& writer, const std::vector<Level>& levels);
};
