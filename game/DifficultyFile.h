#pragma once
// The difficulty file "difficulty": a count, then that many durations in seconds (float32),
// one per difficulty level from level 0 upwards; bytes after them are ignored.
#include <optional>
#include <vector>

class BinaryReader;
class BinaryWriter;

class DifficultyFile {
 public:
  // The durations of a well-formed file (none for a count of 0 or less); none when it is
  // malformed, with the fault in reader.Error(). storedCount, when given, receives the count
  // as the file stores it, which may be 0 or negative.
  static std::optional<std::vector<float>> Read(BinaryReader& reader, int* storedCount = nullptr);
  static void Write(BinaryWriter& writer, const std::vector<float>& durations);
};
