#pragma once
// The JSON form of the hazard sets, the source designers edit:
//   {"sets": [{"Hazard": [{"Hazard": "HAZARD_3", "SpawnChance": [0.5, 0.4, 0.3]}]}]}
// Set i is the one a level part names with "HazardSet": i.
#include <vector>

#include "engine/FieldCodec.h"
#include "game/HazardSet.h"

class HazardSetJson {
 public:
  using Json = engine::Json;

  static Json FileToJson(const std::vector<HazardSet>& sets);
  static std::vector<HazardSet> FileFromJson(const Json& j, engine::ReadContext& ctx);
  static Json ToJson(const HazardSet& set);
  static HazardSet FromJson(const Json& j, engine::ReadContext& ctx);

 private:
  static HazardSpawnChance EntryFromJson(const Json& j, engine::ReadContext& ctx);
};
