#pragma once
// The hazard tile templates placed on background tiles (obstacles, set pieces, and the intro
// and outro animation tiles) and the hazard sets, weighted lists from which a random level
// part draws its hazard at the current difficulty. Class-wide: both survive scene loads.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/EnumNames.h"

namespace engine {
class Template;
}
class HazardSet;

class Hazards {
 public:
  // The numbers are stored in the level and hazard-set files, so they never change.
  enum class HAZARD : int {
    HAZARD_NONE = -1,
    HAZARD_0 = 0,
    HAZARD_1 = 1,
    HAZARD_2 = 2,
    HAZARD_3 = 3,
    HAZARD_4 = 4,
    HAZARD_5 = 5,
    HAZARD_6 = 6,
    HAZARD_7 = 7,
    HAZARD_8 = 8,
    HAZARD_9 = 9,
    HAZARD_10 = 10,
    HAZARD_11 = 11,
    OUTRO_1 = 12,
    INTRO_1 = 13,
    INTRO_2 = 14,
    HAZARD_12 = 15,
    HAZARD_13 = 16,
    HAZARD_14 = 17,
    HAZARD_15 = 18,
  };
  static constexpr int kHazardCount = 19;
  static constexpr const char* kResource = "hazardsets";

  // Load(), then the 19 tile templates (the world scroller, when it initialises).
  static void Initialize();
  // Reads the resource "hazardsets" into the sets; a malformed file keeps the previous sets.
  static void Load();
  static bool Load(std::span<const std::uint8_t> bytes, const std::string& source);

  // The tile template of a hazard; none for HAZARD_NONE, a number beyond the list or a
  // template that did not load.
  static const engine::Template* GetHazard(HAZARD hazard);
  // A hazard drawn from set `set` at `difficulty`; HAZARD_NONE when there is no such set.
  static HAZARD GetRandomHazard(int set, int difficulty);

  static const std::array<std::string, kHazardCount>& PrefabStrings() { return _prefabStrings; }
  static const std::vector<HazardSet>& Sets() { return _sets; }

 private:
  static const std::array<std::string, kHazardCount> _prefabStrings;
  static std::vector<std::shared_ptr<const engine::Template>> _prefabs;
  static std::vector<HazardSet> _sets;
};

BT_ENUM_TABLE(Hazards::HAZARD, {Hazards::HAZARD::HAZARD_NONE, "HAZARD_NONE"}, {Hazards::HAZARD::HAZARD_0, "HAZARD_0"},
              {Hazards::HAZARD::HAZARD_1, "HAZARD_1"}, {Hazards::HAZARD::HAZARD_2, "HAZARD_2"},
              {Hazards::HAZARD::HAZARD_3, "HAZARD_3"}, {Hazards::HAZARD::HAZARD_4, "HAZARD_4"},
              {Hazards::HAZARD::HAZARD_5, "HAZARD_5"}, {Hazards::HAZARD::HAZARD_6, "HAZARD_6"},
              {Hazards::HAZARD::HAZARD_7, "HAZARD_7"}, {Hazards::HAZARD::HAZARD_8, "HAZARD_8"},
              {Hazards::HAZARD::HAZARD_9, "HAZARD_9"}, {Hazards::HAZARD::HAZARD_10, "HAZARD_10"},
              {Hazards::HAZARD::HAZARD_11, "HAZARD_11"}, {Hazards::HAZARD::OUTRO_1, "OUTRO_1"},
              {Hazards::HAZARD::INTRO_1, "INTRO_1"}, {Hazards::HAZARD::INTRO_2, "INTRO_2"},
              {Hazards::HAZARD::HAZARD_12, "HAZARD_12"}, {Hazards::HAZARD::HAZARD_13, "HAZARD_13"},
              {Hazards::HAZARD::HAZARD_14, "HAZARD_14"}, {Hazards::HAZARD::HAZARD_15, "HAZARD_15"});
