#pragma once
// The JSON form of the difficulty table, the source designers edit:
//   {"_difficultyDuration": [45, 60, 75, 90, 120, 180]}
// seconds spent at each difficulty level, from level 0 upwards.
#include <vector>

#include "engine/FieldCodec.h"

class DifficultyJson {
 public:
  using Json = engine::Json;

  static Json FileToJson(const std::vector<float>& durations);
  static std::vector<float> FileFromJson(const Json& j, engine::ReadContext& ctx);
};
