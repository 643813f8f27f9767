#pragma once
// One row of the pirate-kind table: how a kind moves and fights, whether it keeps its shield or
// throws bombs, and the shapes from which one is drawn per spawn. Rows come from scene data.
// In templates: {"PirateName": "GUN_PIRATE_DIFF_2", "Behaviour": "STATIONARY_RUN_AWAY",
// "ChargeSpeed": {"Min": 0.5, "Max": 1}, ..., "Pirates": ["PIRATE_3_GUN"]}.
#include <vector>

#include "core/FloatRange.h"
#include "engine/EnumNames.h"
#include "engine/FieldCodec.h"
#include "herd/CellAI.h"
#include "herd/CellShapeList.h"

struct PirateProperties {
  enum class NAME {
    SWORD_PIR_STAY_LOW = 0,
    SWORD_PIR_BESER_LOW,
    SWORD_PIR_SHIELD_LOW,
    SWORD_PIR_BESER_SHIELD_LOW,
    BOMB_PIR_LOW,
    BOMB_PIR_SHIELD_LOW,
    SWORD_PIR_STAY_HIGH,
    SWORD_PIR_BESER_HIGH,
    ANIMALS_SET1,
    FIRE_SET1,
    GUN_PIRATE_STAY_LOW,
    GUN_PIRATE_BESER_HIGH,
    GUN_PIRATE_DIFF_2,
    GUN_PIRATE_DIFF_3,
    GUN_PIRATE_DIFF_4,
    GUN_PIRATE_DIFF_5,
    GUN_PIRATE_DIFF_6,
    GUN_PIRATE_DIFF_7,
    GUN_PIRATE_DIFF_8,
    GUN_PIRATE_DIFF_9,
    UNARMED_PIRATE_RUNAWAY,
    UNARMED_PIRATE_DIFF_1,
    UNARMED_PIRATE_DIFF_2,
    UNARMED_PIRATE_DIFF_3,
    UNARMED_PIRATE_DIFF_4,
    UNARMED_PIRATE_DIFF_5,
    UNARMED_PIRATE_DIFF_6,
    UNARMED_PIRATE_DIFF_7,
    UNARMED_PIRATE_DIFF_8,
    UNARMED_PIRATE_DIFF_9
  };
  using SHAPE = CellShapeList::SHAPE;

  PirateProperties() = default;
  PirateProperties(NAME name, const std::vector<SHAPE>& shapes, float intervalMin, float intervalMax,
                   float durationMin, float durationMax, float runAwaySpeed);

  NAME PirateName = NAME::SWORD_PIR_STAY_LOW;
  CellAI::BEHAVIOUR Behaviour = CellAI::BEHAVIOUR::STATIONARY_RUN_AWAY;
  float RunAwaySpeed = 0.5f;                 // units per second
  Orvane::Core::FloatRange ChargeSpeed;      // units per second
  Orvane::Core::FloatRange AttackInterval;   // seconds between attacks and between shots
  Orvane::Core::FloatRange AttackDuration;   // seconds a stroke lasts
  bool Shield = false;
  float ShieldHealth = 10;
  bool Bomb = false;
  std::vector<SHAPE> Pirates;
};

BT_ENUM_NAMES(PirateProperties::NAME, "SWORD_PIR_STAY_LOW", "SWORD_PIR_BESER_LOW", "SWORD_PIR_SHIELD_LOW",
              "SWORD_PIR_BESER_SHIELD_LOW", "BOMB_PIR_LOW", "BOMB_PIR_SHIELD_LOW", "SWORD_PIR_STAY_HIGH",
              "SWORD_PIR_BESER_HIGH", "ANIMALS_SET1", "FIRE_SET1", "GUN_PIRATE_STAY_LOW", "GUN_PIRATE_BESER_HIGH",
              "GUN_PIRATE_DIFF_2", "GUN_PIRATE_DIFF_3", "GUN_PIRATE_DIFF_4", "GUN_PIRATE_DIFF_5", "GUN_PIRATE_DIFF_6",
              "GUN_PIRATE_DIFF_7", "GUN_PIRATE_DIFF_8", "GUN_PIRATE_DIFF_9", "UNARMED_PIRATE_RUNAWAY",
              "UNARMED_PIRATE_DIFF_1", "UNARMED_PIRATE_DIFF_2", "UNARMED_PIRATE_DIFF_3", "UNARMED_PIRATE_DIFF_4",
              "UNARMED_PIRATE_DIFF_5", "UNARMED_PIRATE_DIFF_6", "UNARMED_PIRATE_DIFF_7", "UNARMED_PIRATE_DIFF_8",
              "UNARMED_PIRATE_DIFF_9");

template <>
struct engine::FieldCodec<PirateProperties> {
  static void Read(const Json& j, PirateProperties& v, ReadContext& ctx);
  static Json Write(const PirateProperties& v);
};
