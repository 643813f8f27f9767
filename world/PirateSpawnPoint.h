#pragma once
// Where a level part's pirates, animals and fires come from: an area centred on the object and,
// per difficulty step, the chance that anything spawns and the candidate pirate kinds. This
// holds the configuration only; creating the pirates comes with the pirates themselves.
#include <vector>

#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/FieldCodec.h"
#include "engine/Reflection.h"

// The keys that spawn points name.
class PirateProperties {
 public:
  enum class NAME {
    SWORD_PIR_STAY_LOW = 0,
    SWORD_PIR_BESER_LOW = 1,
    SWORD_PIR_SHIELD_LOW = 2,
    SWORD_PIR_BESER_SHIELD_LOW = 3,
    BOMB_PIR_LOW = 4,
    BOMB_PIR_SHIELD_LOW = 5,
    SWORD_PIR_STAY_HIGH = 6,
    SWORD_PIR_BESER_HIGH = 7,
    ANIMALS_SET1 = 8,
    FIRE_SET1 = 9,
    GUN_PIRATE_STAY_LOW = 10,
    GUN_PIRATE_BESER_HIGH = 11,
    GUN_PIRATE_DIFF_2 = 12,
    GUN_PIRATE_DIFF_3 = 13,
    GUN_PIRATE_DIFF_4 = 14,
    GUN_PIRATE_DIFF_5 = 15,
    GUN_PIRATE_DIFF_6 = 16,
    GUN_PIRATE_DIFF_7 = 17,
    GUN_PIRATE_DIFF_8 = 18,
    GUN_PIRATE_DIFF_9 = 19,
    UNARMED_PIRATE_RUNAWAY = 20,
    UNARMED_PIRATE_DIFF_1 = 21,
    UNARMED_PIRATE_DIFF_2 = 22,
    UNARMED_PIRATE_DIFF_3 = 23,
    UNARMED_PIRATE_DIFF_4 = 24,
    UNARMED_PIRATE_DIFF_5 = 25,
    UNARMED_PIRATE_DIFF_6 = 26,
    UNARMED_PIRATE_DIFF_7 = 27,
    UNARMED_PIRATE_DIFF_8 = 28,
    UNARMED_PIRATE_DIFF_9 = 29
  };
};

BT_ENUM_NAMES(PirateProperties::NAME, "SWORD_PIR_STAY_LOW", "SWORD_PIR_BESER_LOW", "SWORD_PIR_SHIELD_LOW",
              "SWORD_PIR_BESER_SHIELD_LOW", "BOMB_PIR_LOW", "BOMB_PIR_SHIELD_LOW", "SWORD_PIR_STAY_HIGH",
              "SWORD_PIR_BESER_HIGH", "ANIMALS_SET1", "FIRE_SET1", "GUN_PIRATE_STAY_LOW", "GUN_PIRATE_BESER_HIGH",
              "GUN_PIRATE_DIFF_2", "GUN_PIRATE_DIFF_3", "GUN_PIRATE_DIFF_4", "GUN_PIRATE_DIFF_5", "GUN_PIRATE_DIFF_6",
              "GUN_PIRATE_DIFF_7", "GUN_PIRATE_DIFF_8", "GUN_PIRATE_DIFF_9", "UNARMED_PIRATE_RUNAWAY",
              "UNARMED_PIRATE_DIFF_1", "UNARMED_PIRATE_DIFF_2", "UNARMED_PIRATE_DIFF_3", "UNARMED_PIRATE_DIFF_4",
              "UNARMED_PIRATE_DIFF_5", "UNARMED_PIRATE_DIFF_6", "UNARMED_PIRATE_DIFF_7", "UNARMED_PIRATE_DIFF_8",
              "UNARMED_PIRATE_DIFF_9");

class PirateSpawnPoint : public engine::Component {
 public:
  struct SpawnProps {
    float ChanceToSpawnAtAll = 0;                // 0 to 1
    std::vector<float> ChanceForPirateType;      // parallel to Pirate
    std::vector<PirateProperties::NAME> Pirate;  // candidate kinds
  };

  static void Describe(engine::FieldBuilder<PirateSpawnPoint>& f);

  float AreaWidth = 0;                    // units, centred on the object
  float AreaHeight = 0;                   // units
  std::vector<SpawnProps> SpawnSettings;  // by difficulty step
};

template <>
struct engine::FieldCodec<PirateSpawnPoint::SpawnProps> {
  static void Read(const Json& j, PirateSpawnPoint::SpawnProps& v, ReadContext& ctx);
  static Json Write(const PirateSpawnPoint::SpawnProps& v);
};
