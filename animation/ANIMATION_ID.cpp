/*
 * Turns animation ids into text: the enumerator names, the default resource names derived from
 * them, and the pairs of id and name handed out through engine::EnumNames. All of it rests on one
 * name table indexed by the id's number, so the spelling of an enumerator decides which resource
 * is loaded for it by default. NONE and TOTAL lie outside the table and are handled apart.
 */
#include "animation/ANIMATION_ID.h"

#include <cctype>

namespace Orvane::Animation {
namespace {
// Indexed by the enum value, so the order must match ANIMATION_ID: ZOMBIE1_1_IDLE is 7 and stands
// at index 7. A name left out would shift the ones after it and leave a null pointer at the end,
// which DefaultResourceName would pass to a std::string.
const char* const kNames[kAnimationCount] = {
    "CHICKEN_WALK",
    "CHICKEN_DIE",
    "CHICKEN_IDLE",
    "CAMPFIRE",
    "PIG_WALK",
    "PIG_DIE",
    "PIG_IDLE",
    "ZOMBIE1_1_IDLE",
    "ZOMBIE1_1_WALK",
    "ZOMBIE1_1_ATTACK",
    "ZOMBIE1_1_DIE",
    "ZOMBIE1_2_IDLE",
    "ZOMBIE1_2_WALK",
    "ZOMBIE1_2_ATTACK",
    "ZOMBIE1_2_DIE",
    "ZOMBIE1_3_IDLE",
    "ZOMBIE1_3_WALK",
    "ZOMBIE1_3_ATTACK",
    "ZOMBIE1_3_DIE",
    "ZOMBIE1_4_IDLE",
    "ZOMBIE1_4_WALK",
    "ZOMBIE1_4_ATTACK",
    "ZOMBIE1_4_DIE",
    "ZOMBIE1_5_IDLE",
    "ZOMBIE1_5_WALK",
    "ZOMBIE1_5_ATTACK",
    "ZOMBIE1_5_DIE",
    "ZOMBIE1_6_IDLE",
    "ZOMBIE1_6_WALK",
    "ZOMBIE1_6_ATTACK",
    "ZOMBIE1_6_DIE",
    "ZOMBIE1_7_IDLE",
    "ZOMBIE1_7_WALK",
    "ZOMBIE1_7_ATTACK",
    "ZOMBIE1_8_IDLE",
    "ZOMBIE1_8_WALK",
    "ZOMBIE1_8_ATTACK",
    "ZOMBIE1_9_IDLE",
    "ZOMBIE1_9_WALK",
    "ZOMBIE1_9_ATTACK",
    "ZOMBIE1_9_DIE",
    "PIRATE_1_IDLE",
    "PIRATE_1_WALK",
    "PIRATE_1_DIE",
    "PIRATE_1_SWIM",
    "PIRATE_1_STILL",
    "PIRATE_1_SWORD_IDLE",
    "PIRATE_1_SWORD_WALK",
    "PIRATE_1_SWORD_ATTACK",
    "PIRATE_1_SWORD_STILL",
    "PIRATE_2_IDLE",
    "PIRATE_2_WALK",
    "PIRATE_2_DIE",
    "PIRATE_2_SWIM",
    "PIRATE_2_STILL",
    "PIRATE_2_SWORD_IDLE",
    "PIRATE_2_SWORD_WALK",
    "PIRATE_2_SWORD_ATTACK",
    "PIRATE_2_SWORD_STILL",
    "PIRATE_3_IDLE",
    "PIRATE_3_WALK",
    "PIRATE_3_DIE",
    "PIRATE_3_SWIM",
    "PIRATE_3_STILL",
    "PIRATE_4_IDLE",
    "PIRATE_4_WALK",
    "PIRATE_4_DIE",
    "PIRATE_4_SWIM",
    "PIRATE_4_STILL",
    "PIRATE_5_IDLE",
    "PIRATE_5_WALK",
    "PIRATE_5_DIE",
    "PIRATE_5_SWIM",
    "PIRATE_5_STILL",
    "PIRATE_5_SWORD_IDLE",
    "PIRATE_5_SWORD_WALK",
    "PIRATE_5_SWORD_ATTACK",
    "PIRATE_5_SWORD_STILL",
    "PIRATE_6_IDLE",
    "PIRATE_6_WALK",
    "PIRATE_6_DIE",
    "PIRATE_6_SWIM",
    "PIRATE_6_STILL",
};

// "WALK" -> "Walk"
std::string Capitalised(const std::string& word) {
  std::string out = word;
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] = static_cast<char>(i == 0 ? std::toupper(out[i]) : std::tolower(out[i]));
  return out;
}
}  // namespace

// TOTAL equals kAnimationCount, one past the table, and NONE is -1, so both are answered before
// the range check. Other numbers outside the table give an empty string, not null.
const char* AnimationIdName(ANIMATION_ID id) {
  if (id == ANIMATION_ID::NONE) return "NONE";
  if (id == ANIMATION_ID::TOTAL) return "TOTAL";
  const int i = static_cast<int>(id);
  return i >= 0 && i < kAnimationCount ? kNames[i] : "";
}

// Splits the name at its underscores and joins the parts again by a rule for each family:
// ZOMBIE1_7_WALK becomes Zombie1_7/Zombie1_7Walk, PIRATE_3_SWIM becomes Pirate3/Pirate3_Swim. NONE
// and TOTAL give an empty name.
std::string DefaultResourceName(ANIMATION_ID id) {
  const int i = static_cast<int>(id);
  if (i < 0 || i >= kAnimationCount) return "";
  const std::string name = kNames[i];
  std::string parts[4];
  int count = 0;
  for (std::size_t start = 0; count < 4;) {
    const auto end = name.find('_', start);
    // For the last part end is npos, and substr cuts the oversized length down to what is left.
    parts[count++] = name.substr(start, end - start);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  if (parts[0] == "ZOMBIE1")  // ZOMBIE1_n_KIND -> Zombie1_n/Zombie1_nKind
    return "Zombie1_" + parts[1] + "/Zombie1_" + parts[1] + Capitalised(parts[2]);
  // Must be tested before the plain PIRATE rule, which would also match and lose the kind:
  // PIRATE_1_SWORD_WALK would end as Pirate1/Pirate1_Sword.
  if (parts[0] == "PIRATE" && parts[2] == "SWORD")  // PIRATE_n_SWORD_KIND -> Piraten_Sword/Piraten_SwordKind
    return "Pirate" + parts[1] + "_Sword/Pirate" + parts[1] + "_Sword" + Capitalised(parts[3]);
  if (parts[0] == "PIRATE")  // PIRATE_n_KIND -> Piraten/Piraten_Kind
    return "Pirate" + parts[1] + "/Pirate" + parts[1] + "_" + Capitalised(parts[2]);
  std::string out;  // CHICKEN_WALK -> ChickenWalk
  for (int p = 0; p < count; ++p) out += Capitalised(parts[p]);
  return out;
}

}  // namespace Orvane::Animation

const std::vector<std::pair<Orvane::Animation::ANIMATION_ID, std::string>>&
engine::EnumNames<Orvane::Animation::ANIMATION_ID>::Values() {
  using Orvane::Animation::ANIMATION_ID;
  // Built on the first call and kept. NONE comes first, so id i stands at position i + 1.
  static const std::vector<std::pair<ANIMATION_ID, std::string>> values = [] {
    std::vector<std::pair<ANIMATION_ID, std::string>> v{{ANIMATION_ID::NONE, "NONE"}};
    for (int i = 0; i < Orvane::Animation::kAnimationCount; ++i)
      v.emplace_back(static_cast<ANIMATION_ID>(i), Orvane::Animation::AnimationIdName(static_cast<ANIMATION_ID>(i)));
    v.emplace_back(ANIMATION_ID::TOTAL, "TOTAL");
    return v;
  }();
  return values;
}
