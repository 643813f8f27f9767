/*
 * Works out which resource each zombie id uses under each skin. The name is built from the skin's
 * folder number and the variant and kind read out of the id's own name; the finished lists are
 * built once per skin, parallel to the id list, so the two can be passed together as an override.
 */
#include "animation/SkinAnimationSets.h"

namespace Orvane::Animation {
namespace {
// Skins 5 and 6 are crossed: skin 5 uses folder 7 and skin 6 folder 6.
constexpr int kFolderOfSkin[SkinAnimationSets::kSkins] = {1, 2, 3, 4, 5, 7, 6, 8};

// Variant n (1..9) and kind word of a zombie id.
bool ZombieParts(ANIMATION_ID id, int& variant, std::string& kind) {
  const std::string name = AnimationIdName(id);  // ZOMBIE1_n_KIND
  // The prefix fills indices 0 to 7, the variant digit is at 8 and the kind starts at 10, so
  // substr needs at least 10 characters. Only one-digit variants can be read.
  if (name.rfind("ZOMBIE1_", 0) != 0 || name.size() < 10) return false;
  variant = name[8] - '0';
  const std::string k = name.substr(10);
  kind = k == "IDLE" ? "Idle" : k == "WALK" ? "Walk" : k == "ATTACK" ? "Attack" : k == "DIE" ? "Die" : "";
  return variant >= 1 && variant <= 9 && !kind.empty();
}
}  // namespace

const std::vector<ANIMATION_ID>& SkinAnimationSets::_animationID() {
  static const std::vector<ANIMATION_ID> ids = [] {
    std::vector<ANIMATION_ID> v;
    for (int i = static_cast<int>(ANIMATION_ID::ZOMBIE1_1_IDLE); i <= static_cast<int>(ANIMATION_ID::ZOMBIE1_9_DIE); ++i)
      v.push_back(static_cast<ANIMATION_ID>(i));
    return v;
  }();
  return ids;
}

// Only the folder carries the skin's number; the part after the slash keeps Zombie1. Skin 5 with
// ZOMBIE1_3_IDLE gives Zombie7_3/Zombie1_3Idle, and skin 7 with ZOMBIE1_5_WALK gives
// Zombie8_5/Zombie1_1Walk.
std::string SkinAnimationSets::ResourceName(int skin, ANIMATION_ID id) {
  int n = 0;
  std::string kind;
  if (skin < 0 || skin >= kSkins || !ZombieParts(id, n, kind)) return DefaultResourceName(id);
  const int folder = kFolderOfSkin[skin];
  int m = n;
  if (folder == 8) {  // the Santa skin has two looks, reused across the variants
    if (n == 3 || n == 9) m = 2;
    else if (n >= 4 && n <= 8) m = 1;
  }
  return "Zombie" + std::to_string(folder) + "_" + std::to_string(n) + "/Zombie1_" + std::to_string(m) + kind;
}

const std::vector<std::string>& SkinAnimationSets::_prefabStrings(int skin) {
  static const std::array<std::vector<std::string>, kSkins> table = [] {
    std::array<std::vector<std::string>, kSkins> t;
    for (int s = 0; s < kSkins; ++s)
      for (ANIMATION_ID id : _animationID()) t[static_cast<std::size_t>(s)].push_back(ResourceName(s, id));
    return t;
  }();
  // Skin 0 has folder 1, whose names equal the default ones, so it serves as the fallback.
  return table[static_cast<std::size_t>(skin >= 0 && skin < kSkins ? skin : 0)];
}

}  // namespace Orvane::Animation
