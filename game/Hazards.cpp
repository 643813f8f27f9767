/*
 * Holds the tile templates and the weighted hazard sets for the whole program. Initialize reads
 * the sets and then the templates; after that a level part can draw a hazard with GetRandomHazard
 * and turn it into a template with GetHazard. The two tables are independent, so a fault in one
 * leaves the other usable.
 */
#include "game/Hazards.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "game/BinaryReader.h"
#include "game/HazardSet.h"
#include "game/HazardSetFile.h"

// The position is the HAZARD number, so the order must match the enum, not the file names: place
// 12 is OUTRO_1, and HAZARD_12 stands at 15.
const std::array<std::string, Hazards::kHazardCount> Hazards::_prefabStrings = {
    "Prefabs/Bonetide/LevelTiles/Hazard0",         "Prefabs/Bonetide/LevelTiles/Hazard1",
    "Prefabs/Bonetide/LevelTiles/Hazard2",         "Prefabs/Bonetide/LevelTiles/Hazard3",
    "Prefabs/Bonetide/LevelTiles/Hazard4",         "Prefabs/Bonetide/LevelTiles/Hazard5",
    "Prefabs/Bonetide/LevelTiles/Hazard6",         "Prefabs/Bonetide/LevelTiles/Hazard7",
    "Prefabs/Bonetide/LevelTiles/Hazard8",         "Prefabs/Bonetide/LevelTiles/Hazard9",
    "Prefabs/Bonetide/LevelTiles/Hazard10",        "Prefabs/Bonetide/LevelTiles/Hazard11",
    "Prefabs/Bonetide/LevelTiles/OutroAnimation1", "Prefabs/Bonetide/LevelTiles/IntroAnimation1",
    "Prefabs/Bonetide/LevelTiles/IntroAnimation2", "Prefabs/Bonetide/LevelTiles/Hazard12",
    "Prefabs/Bonetide/LevelTiles/Hazard13",        "Prefabs/Bonetide/LevelTiles/Hazard14",
    "Prefabs/Bonetide/LevelTiles/Hazard15",
};
std::vector<std::shared_ptr<const engine::Template>> Hazards::_prefabs;
std::vector<HazardSet> Hazards::_sets;

void Hazards::Initialize() {
  Load();
  // Every place starts as null and stays so if its template is missing or is a scene, so the later
  // hazards keep their positions.
  _prefabs.assign(_prefabStrings.size(), nullptr);
  for (std::size_t i = 0; i < _prefabStrings.size(); ++i) {
    auto tmpl = engine::Template::Load(_prefabStrings[i]);
    if (tmpl && !tmpl->IsScene()) _prefabs[i] = std::move(tmpl);
  }
}

void Hazards::Load() {
  auto bytes = engine::Resources::LoadBytes(kResource);
  if (bytes) Load(*bytes, std::string(kResource) + ".bytes");
}

// Parses into a separate list and replaces _sets only on success. A well-formed file without sets
// returns true but also keeps the previous ones.
bool Hazards::Load(std::span<const std::uint8_t> bytes, const std::string& source) {
  BinaryReader reader(bytes, source);
  auto sets = HazardSetFile::Read(reader);
  if (!sets) {
    engine::Log("Hazards: " + reader.Error() + "; the previous hazard sets stay");
    return false;
  }
  if (!sets->empty()) _sets = std::move(*sets);
  return true;
}

// The pointer is borrowed from _prefabs, which Initialize refills. HAZARD_NONE is -1 and fails the
// range check, as does any number before Initialize has run.
const engine::Template* Hazards::GetHazard(HAZARD hazard) {
  const int index = static_cast<int>(hazard);
  if (index < 0 || index >= static_cast<int>(_prefabs.size())) return nullptr;
  return _prefabs[static_cast<std::size_t>(index)].get();
}

Hazards::HAZARD Hazards::GetRandomHazard(int set, int difficulty) {
  if (set < 0 || set >= static_cast<int>(_sets.size())) {
    engine::LogOnce("Hazards: no hazard set " + std::to_string(set) + " (" + std::to_string(_sets.size()) +
                    " loaded); the tile gets no hazard");
    return HAZARD::HAZARD_NONE;
  }
  return _sets[static_cast<std::size_t>(set)].GetRandomHazard(difficulty);
}
