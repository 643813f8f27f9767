#pragma once
// One level: its target herd size, the range of the difficulty ramp it allows and its
// sequences in play order; the last sequence is the final one (storming the beach).
#include <optional>
#include <vector>

#include "game/LevelSequence.h"
#include "game/SequencePart.h"

class BinaryReader;
class BinaryWriter;

class Level {
 public:
  static constexpr std::size_t kMinRecordBytes = 16;  // target, sequence count, difficulty range

  Level() = default;
  explicit Level(int targetHerdSize) : TargetHerdSize(targetHerdSize) {}

  void Start();
  bool Done() const;  // every sequence has run
  // The next tile's content; moves past the running sequence once it is done (at most one
  // sequence per call). None when the level is done or the sequence has nothing to give.
  std::optional<SequencePart> GetNextPart(int difficulty);
  void GoToNextSequence();
  // Jumps to the final sequence and starts it, even when it is already running.
  void GoToLastSequence();

  void Save(BinaryWriter& writer) const;
  void Load(BinaryReader& reader);

  int TargetHerdSize = 0;
  int DifficultyLevelStart = 1;  // counted from 1
  int DifficultyLevelFinal = 5;  // counted from 1
  std::vector<LevelSequence> Sequences;

 private:
  int _currentSequence = 0;  // equal to the count once the level is done
};
