#pragma once
// The difficulty file "difficulty": a count, then that many durations in seconds (float32),
// one per difficulty level from level 0 upwards, and nothing more.
#include <optional>
#include <vector>

class BinaryReader;
class BinaryWriter;

class DifficultyFile {
 public:
  // The durations of a well-formed file (none for a count of 0); none when it is malformed,
  // with the fault in reader.Error().
  static std::optional<std::vector<float>> Read(BinaryReader& reader);
  static void Write(BinaryWriter& writer, const std::vector<float>& durations);
};
