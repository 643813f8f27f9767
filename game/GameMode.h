#pragma once
// The kinds of game; every game the main menu starts is EAT: level by level, reach the target
// herd size, then storm the beach.
#include "engine/EnumNames.h"

enum class GAME_MODE { EAT = 0, GIGANTICUS = 1, SURVIVAL = 2, GOLD_RUSH = 3 };

BT_ENUM_NAMES(GAME_MODE, "EAT", "GIGANTICUS", "SURVIVAL", "GOLD_RUSH");
