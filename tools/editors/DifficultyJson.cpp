/*
 * Converts between the list of durations and a JSON object with one key.
 */
#include "tools/editors/DifficultyJson.h"

#include "tools/editors/ContentJson.h"

DifficultyJson::Json DifficultyJson::FileToJson(const std::vector<float>& durations) {
  return Json{{"_difficultyDuration", ContentJson::FromFloats(durations)}};
}

std::vector<float> DifficultyJson::FileFromJson(const Json& j, engine::ReadContext& ctx) {
  std::vector<float> durations;
  // A record that fails the check gives an empty list; callers tell it from an empty table through
  // ctx.
  if (ContentJson::CheckRecord(j, {"_difficultyDuration"}, ctx))
    ContentJson::ReadFloats(j, "_difficultyDuration", durations, ctx);
  return durations;
}
