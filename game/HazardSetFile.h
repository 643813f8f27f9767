#pragma once
// The hazard-set file "hazardsets": a set count, then each set's record; bytes after it are ignored.
#include <optional>
#include <vector>

#include "game/HazardSet.h"

class BinaryReader;
class BinaryWriter;

class HazardSetFile {
 public:
  // Every set of a well-formed file (none for a count of 0 or less); none when the file is malformed,
  // with the fault in reader.Error().
  static std::optional<std::vector<HazardSet>> Read(BinaryReader& reader);
  static void Write(BinaryWriter& writer, const std::vector<HazardSet>& sets);
};
