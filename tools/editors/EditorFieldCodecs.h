#pragma once
// Registered fields of the editor components hold levels, hazard sets and the difficulty
// table; in templates and dumps they take the same JSON form as the content sources.
#include <nlohmann/json.hpp>

#include "engine/FieldCodec.h"
#include "game/Difficulty.h"
#include "game/HazardSet.h"
#include "game/Level.h"
#include "tools/editors/DifficultyJson.h"
#include "tools/editors/HazardSetJson.h"
#include "tools/editors/LevelJson.h"

template <>
struct engine::FieldCodec<Level> {
  static void Read(const Json& j, Level& v, ReadContext& ctx) { v = LevelJson::FromJson(j, ctx); }
  static Json Write(const Level& v) { return LevelJson::ToJson(v); }
};

template <>
struct engine::FieldCodec<HazardSet> {
  static void Read(const Json& j, HazardSet& v, ReadContext& ctx) { v = HazardSetJson::FromJson(j, ctx); }
  static Json Write(const HazardSet& v) { return HazardSetJson::ToJson(v); }
};

// The difficulty table is class-wide: a Difficulty field reads and shows that one table.
template <>
struct engine::FieldCodec<Difficulty> {
  static void Read(const Json& j, Difficulty&, ReadContext& ctx) {
    auto durations = DifficultyJson::FileFromJson(j, ctx);
    if (!ctx.Failed()) Difficulty::SetDurations(std::move(durations));
  }
  static Json Write(const Difficulty&) { return DifficultyJson::FileToJson(Difficulty::Durations()); }
};
