#pragma once
// Every animation of the game, by id. NONE marks an empty slot; TOTAL counts the animations.
#include <string>

#include "engine/EnumNames.h"

namespace Orvane::Animation {

enum class ANIMATION_ID : int {
  NONE = -1,
  CHICKEN_WALK = 0,
  CHICKEN_DIE,
  CHICKEN_IDLE,
  CAMPFIRE,
  PIG_WALK,
  PIG_DIE,
  PIG_IDLE,
  ZOMBIE1_1_IDLE,
  ZOMBIE1_1_WALK,
  ZOMBIE1_1_ATTACK,
  ZOMBIE1_1_DIE,
  ZOMBIE1_2_IDLE,
  ZOMBIE1_2_WALK,
  ZOMBIE1_2_ATTACK,
  ZOMBIE1_2_DIE,
  ZOMBIE1_3_IDLE,
  ZOMBIE1_3_WALK,
  ZOMBIE1_3_ATTACK,
  ZOMBIE1_3_DIE,
  ZOMBIE1_4_IDLE,
  ZOMBIE1_4_WALK,
  ZOMBIE1_4_ATTACK,
  ZOMBIE1_4_DIE,
  ZOMBIE1_5_IDLE,
  ZOMBIE1_5_WALK,
  ZOMBIE1_5_ATTACK,
  ZOMBIE1_5_DIE,
  ZOMBIE1_6_IDLE,
  ZOMBIE1_6_WALK,
  ZOMBIE1_6_ATTACK,
  ZOMBIE1_6_DIE,
  ZOMBIE1_7_IDLE,
  ZOMBIE1_7_WALK,
  ZOMBIE1_7_ATTACK,
  ZOMBIE1_8_IDLE,
  ZOMBIE1_8_WALK,
  ZOMBIE1_8_ATTACK,
  ZOMBIE1_9_IDLE,
  ZOMBIE1_9_WALK,
  ZOMBIE1_9_ATTACK,
  ZOMBIE1_9_DIE,
  PIRATE_1_IDLE,
  PIRATE_1_WALK,
  PIRATE_1_DIE,
  PIRATE_1_SWIM,
  PIRATE_1_STILL,
  PIRATE_1_SWORD_IDLE,
  PIRATE_1_SWORD_WALK,
  PIRATE_1_SWORD_ATTACK,
  PIRATE_1_SWORD_STILL,
  PIRATE_2_IDLE,
  PIRATE_2_WALK,
  PIRATE_2_DIE,
  PIRATE_2_SWIM,
  PIRATE_2_STILL,
  PIRATE_2_SWORD_IDLE,
  PIRATE_2_SWORD_WALK,
  PIRATE_2_SWORD_ATTACK,
  PIRATE_2_SWORD_STILL,
  PIRATE_3_IDLE,
  PIRATE_3_WALK,
  PIRATE_3_DIE,
  PIRATE_3_SWIM,
  PIRATE_3_STILL,
  PIRATE_4_IDLE,
  PIRATE_4_WALK,
  PIRATE_4_DIE,
  PIRATE_4_SWIM,
  PIRATE_4_STILL,
  PIRATE_5_IDLE,
  PIRATE_5_WALK,
  PIRATE_5_DIE,
  PIRATE_5_SWIM,
  PIRATE_5_STILL,
  PIRATE_5_SWORD_IDLE,
  PIRATE_5_SWORD_WALK,
  PIRATE_5_SWORD_ATTACK,
  PIRATE_5_SWORD_STILL,
  PIRATE_6_IDLE,
  PIRATE_6_WALK,
  PIRATE_6_DIE,
  PIRATE_6_SWIM,
  PIRATE_6_STILL,
  TOTAL
};

constexpr int kAnimationCount = static_cast<int>(ANIMATION_ID::TOTAL);

// The id's name as written above ("ZOMBIE1_1_IDLE"); "NONE" and "TOTAL" included.
const char* AnimationIdName(ANIMATION_ID id);
// The resource name the library loads for an id by default ("Zombie1_1/Zombie1_1Idle").
std::string DefaultResourceName(ANIMATION_ID id);

}  // namespace Orvane::Animation

template <>
struct engine::EnumNames<Orvane::Animation::ANIMATION_ID> {
  static const std::vector<std::pair<Orvane::Animation::ANIMATION_ID, std::string>>& Values();
};
