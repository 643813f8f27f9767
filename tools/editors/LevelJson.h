#pragma once
// The JSON form of the level catalogue, the source designers edit:
//   {"levels": [{"TargetHerdSize": 5, "DifficultyLevelStart": 1, "DifficultyLevelFinal": 3,
//     "Sequences": [{"Mode": "PREDEFINED", "Duration": -1,
//                    "_predefinedParts": [{"BackgroundIndex": 0, "Hazard": "INTRO_1"}],
//                    "_randomParts": [{"SpawnChance": [0.5, 0.5], "BackgroundIndex": 1, "HazardSet": 0}]}]}]}
// Missing keys take the defaults of a new level, sequence or part.
#include <vector>

#include "engine/FieldCodec.h"
#include "game/Level.h"

class LevelJson {
 public:
  using Json = engine::Json;

  static Json FileToJson(const std::vector<Level>& levels);
  static std::vector<Level> FileFromJson(const Json& j, engine::ReadContext& ctx);
  static Json ToJson(const Level& level);
  static Level FromJson(const Json& j, engine::ReadContext& ctx);

 private:
  static Json SequenceToJson(const LevelSequence& sequence);
  static LevelSequence SequenceFromJson(const Json& j, engine::ReadContext& ctx);
  static Json PartToJson(const SequencePart& part);
  static SequencePart PartFromJson(const Json& j, engine::ReadContext& ctx);
  static Json CandidateToJson(const LevelPart& part);
  static LevelPart CandidateFromJson(const Json& j, engine::ReadContext& ctx);
};
