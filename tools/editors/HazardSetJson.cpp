/*
 * Converts hazard sets to and from JSON on three levels: the file object, a set and a weighted
 * entry. Each level checks its own keys and passes its list to the level below, with errors
 * gathered in the shared ctx. The keys written here and those read back must stay the same.
 */
#include "tools/editors/HazardSetJson.h"

#include "tools/editors/ContentJson.h"

using engine::ReadContext;
using Json = HazardSetJson::Json;

Json HazardSetJson::FileToJson(const std::vector<HazardSet>& sets) {
  Json list = Json::array();
  for (const auto& set : sets) list.push_back(ToJson(set));
  return Json{{"sets", list}};
}

std::vector<HazardSet> HazardSetJson::FileFromJson(const Json& j, ReadContext& ctx) {
  // An empty result can mean a bad record or an empty list; ctx tells which.
  if (!ContentJson::CheckRecord(j, {"sets"}, ctx)) return {};
  return ContentJson::ReadList<HazardSet>(j, "sets", ctx, FromJson);
}

Json HazardSetJson::ToJson(const HazardSet& set) {
  Json entries = Json::array();
  for (const auto& entry : set.Hazard)
    entries.push_back(Json{{"Hazard", ContentJson::FromEnum(entry.Hazard)},
                           {"SpawnChance", ContentJson::FromFloats(entry.SpawnChance)}});
  // The key "Hazard" appears twice in the nesting: here it holds the list of entries, inside an
  // entry the hazard itself.
  return Json{{"Hazard", entries}};
}

HazardSet HazardSetJson::FromJson(const Json& j, ReadContext& ctx) {
  if (!ContentJson::CheckRecord(j, {"Hazard"}, ctx)) return HazardSet();
  return HazardSet(ContentJson::ReadList<HazardSpawnChance>(j, "Hazard", ctx, EntryFromJson));
}

HazardSpawnChance HazardSetJson::EntryFromJson(const Json& j, ReadContext& ctx) {
  HazardSpawnChance entry;
  if (!ContentJson::CheckRecord(j, {"Hazard", "SpawnChance"}, ctx)) return entry;
  ContentJson::ReadEnum(j, "Hazard", entry.Hazard, ctx);
  ContentJson::ReadFloats(j, "SpawnChance", entry.SpawnChance, ctx);
  return entry;
}
