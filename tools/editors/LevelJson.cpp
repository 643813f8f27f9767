/*
 * Converts the level catalogue between memory and JSON by walking the same tree in both
 * directions: levels, their sequences, and for each sequence a fixed and a random list of parts.
 * The writers build an object from its inner lists outwards. The readers first pass the object and
 * its known keys to ContentJson::CheckRecord, then fill a default-constructed value, and they hand
 * one ReadContext down through the nested reads. A key is spelled out in its writer, in the
 * reader's key list and in the read call, so a rename has to touch all three.
 */
#include "tools/editors/LevelJson.h"

#include "tools/editors/ContentJson.h"

using engine::ReadContext;
using Json = LevelJson::Json;

Json LevelJson::FileToJson(const std::vector<Level>& levels) {
  Json list = Json::array();
  for (const auto& level : levels) list.push_back(ToJson(level));
  // The inner pair starts with a string, so the braces make an object with the key "levels", not
  // an array.
  return Json{{"levels", list}};
}

std::vector<Level> LevelJson::FileFromJson(const Json& j, ReadContext& ctx) {
  // A failed check gives an empty list, the same as a file whose "levels" is empty; the return
  // value alone does not tell the two apart.
  if (!ContentJson::CheckRecord(j, {"levels"}, ctx)) return {};
  return ContentJson::ReadList<Level>(j, "levels", ctx, FromJson);
}

Json LevelJson::ToJson(const Level& level) {
  Json sequences = Json::array();
  for (const auto& sequence : level.Sequences) sequences.push_back(SequenceToJson(sequence));
  return Json{{"TargetHerdSize", level.TargetHerdSize},
              {"DifficultyLevelStart", level.DifficultyLevelStart},
              {"DifficultyLevelFinal", level.DifficultyLevelFinal},
              {"Sequences", sequences}};
}

Level LevelJson::FromJson(const Json& j, ReadContext& ctx) {
  Level level;
  if (!ContentJson::CheckRecord(j, {"TargetHerdSize", "DifficultyLevelStart", "DifficultyLevelFinal", "Sequences"},
                                ctx))
    return level;
  // Each read gets the field that already holds its default, which is how a missing key ends up
  // with the default value.
  ContentJson::ReadInt(j, "TargetHerdSize", level.TargetHerdSize, ctx);
  ContentJson::ReadInt(j, "DifficultyLevelStart", level.DifficultyLevelStart, ctx);
  ContentJson::ReadInt(j, "DifficultyLevelFinal", level.DifficultyLevelFinal, ctx);
  level.Sequences = ContentJson::ReadList<LevelSequence>(j, "Sequences", ctx, SequenceFromJson);
  return level;
}

Json LevelJson::SequenceToJson(const LevelSequence& sequence) {
  Json fixed = Json::array();
  for (const auto& part : sequence.PredefinedParts()) fixed.push_back(PartToJson(part));
  Json candidates = Json::array();
  for (const auto& part : sequence.RandomParts()) candidates.push_back(CandidateToJson(part));
  // Both lists are written whatever Mode holds, so neither is lost when a sequence is saved.
  return Json{{"Mode", ContentJson::FromEnum(sequence.Mode)},
              {"Duration", ContentJson::FromFloat(sequence.Duration)},
              {"_predefinedParts", fixed},
              {"_randomParts", candidates}};
}

LevelSequence LevelJson::SequenceFromJson(const Json& j, ReadContext& ctx) {
  LevelSequence defaults;
  if (!ContentJson::CheckRecord(j, {"Mode", "Duration", "_predefinedParts", "_randomParts"}, ctx)) return defaults;
  // A sequence is put together through its constructor, so mode and duration are read into locals
  // first, seeded from a default sequence.
  auto mode = defaults.Mode;
  auto duration = defaults.Duration;
  ContentJson::ReadEnum(j, "Mode", mode, ctx);
  ContentJson::ReadFloat(j, "Duration", duration, ctx);
  // C++ leaves the order of these two ReadList calls open, as both are arguments of one call;
  // nothing may rely on the fixed parts being read first.
  return LevelSequence(mode, ContentJson::ReadList<SequencePart>(j, "_predefinedParts", ctx, PartFromJson),
                       ContentJson::ReadList<LevelPart>(j, "_randomParts", ctx, CandidateFromJson), duration);
}

Json LevelJson::PartToJson(const SequencePart& part) {
  return Json{{"BackgroundIndex", part.BackgroundIndex}, {"Hazard", ContentJson::FromEnum(part.Hazard)}};
}

SequencePart LevelJson::PartFromJson(const Json& j, ReadContext& ctx) {
  SequencePart part;
  if (!ContentJson::CheckRecord(j, {"BackgroundIndex", "Hazard"}, ctx)) return part;
  ContentJson::ReadInt(j, "BackgroundIndex", part.BackgroundIndex, ctx);
  ContentJson::ReadEnum(j, "Hazard", part.Hazard, ctx);
  return part;
}

Json LevelJson::CandidateToJson(const LevelPart& part) {
  // HazardSet is a plain integer here, while a fixed part stores its Hazard through the enum
  // conversion.
  return Json{{"SpawnChance", ContentJson::FromFloats(part.SpawnChance)},
              {"BackgroundIndex", part.BackgroundIndex},
              {"HazardSet", part.HazardSet}};
}

LevelPart LevelJson::CandidateFromJson(const Json& j, ReadContext& ctx) {
  LevelPart part;
  if (!ContentJson::CheckRecord(j, {"SpawnChance", "BackgroundIndex", "HazardSet"}, ctx)) return part;
  ContentJson::ReadFloats(j, "SpawnChance", part.SpawnChance, ctx);
  ContentJson::ReadInt(j, "BackgroundIndex", part.BackgroundIndex, ctx);
  ContentJson::ReadInt(j, "HazardSet", part.HazardSet, ctx);
  return part;
}
