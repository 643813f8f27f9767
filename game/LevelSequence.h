#pragma once
// A run of tiles within a level: a fixed list of parts handed out in order (PREDEFINED), or
// parts drawn at random, weighted by the difficulty, until its duration is over (RANDOM).
#include <optional>
#include <vector>

#include "engine/EnumNames.h"
#include "game/LevelPart.h"
#include "game/SequencePart.h"

class BinaryReader;
class BinaryWriter;

class LevelSequence {
 public:
  enum class SEQUENCE : int { RANDOM = 0, PREDEFINED = 1 };
  static constexpr std::size_t kMinRecordBytes = 16;  // mode, duration, two counts

  LevelSequence() = default;
  LevelSequence(SEQUENCE mode, std::vector<SequencePart> predefinedParts, std::vector<LevelPart> randomParts,
                float duration);

  void Start();
  // RANDOM: its time is up (never with a duration of 0 or less); PREDEFINED: every fixed part
  // has been handed out; any other mode: never.
  bool Done() const;
  // PREDEFINED: the next fixed part; RANDOM: a drawn candidate's background with a hazard
  // drawn from its hazard set; none when there is nothing to hand out.
  std::optional<SequencePart> GetNextPart(int difficulty);
  // Weighted choice: r in [0, 1], the running sum of the weights at `difficulty`; the first
  // candidate with r < sum, else the first candidate. None without candidates.
  const LevelPart* GetRandomPart(int difficulty) const;

  void Save(BinaryWriter& writer) const;
  void Load(BinaryReader& reader);

  const std::vector<SequencePart>& PredefinedParts() const { return _predefinedParts; }
  const std::vector<LevelPart>& RandomParts() const { return _randomParts; }

  SEQUENCE Mode = SEQUENCE::RANDOM;
  float Duration = -1;  // seconds of a RANDOM sequence; 0 or less: no time limit

 private:
  std::vector<SequencePart> _predefinedParts;  // the fixed list
  std::vector<LevelPart> _randomParts;         // the candidates
  int _currentPart = 0;                        // next fixed part to hand out
  float _timeToStop = 0;                       // scene time a RANDOM sequence ends
};

BT_ENUM_NAMES(LevelSequence::SEQUENCE, "RANDOM", "PREDEFINED");
