/*
 * Builds the resource and id names of character animations by joining numbers, a word for the kind
 * and fixed separators. The zombie names pass through two lookups, first from skin to folder and
 * then from variant to the drawing reused, so files can be shared while ids stay independent of
 * the skin.
 */
#include "tools/artgen/AnimationNames.h"

namespace artgen {

std::string kindWord(Kind kind) {
  switch (kind) {
    case Kind::Idle: return "Idle";
    case Kind::Walk: return "Walk";
    case Kind::Attack: return "Attack";
    case Kind::Die: return "Die";
    case Kind::Swim: return "Swim";
    case Kind::Still: return "Still";
  }
  // Reached only by a value outside the enum.
  return "Idle";
}

std::string kindUpper(Kind kind) {
  std::string word = kindWord(kind);
  for (char& c : word) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return word;
}

bool zombieHasKind(int variant, Kind kind) {
  if (kind == Kind::Swim || kind == Kind::Still) return false;
  return !(kind == Kind::Die && (variant == 7 || variant == 8));
}

int skinFolder(int skin) {
  // Indices 5 and 6 are crossed: skin 5 uses folder 7 and skin 6 folder 6. Anything out of range
  // falls back to folder 1.
  static constexpr int kFolders[kSkinCount] = {1, 2, 3, 4, 5, 7, 6, 8};
  return (skin >= 0 && skin < kSkinCount) ? kFolders[skin] : 1;
}

int skinSourceVariant(int skin, int variant) {
  // Only skin 7 has folder 8; there variants 3 and 9 borrow from 2, and 4 to 8 from 1.
  if (skinFolder(skin) != 8) return variant;
  if (variant == 3 || variant == 9) return 2;
  if (variant >= 4 && variant <= 8) return 1;
  return variant;
}

std::string zombieResourceName(int skin, int variant, Kind kind) {
  // Skin 7, variant 5, walking gives "Zombie8_5/Zombie1_1Walk".
  return "Zombie" + std::to_string(skinFolder(skin)) + "_" + std::to_string(variant) + "/Zombie1_" +
         std::to_string(skinSourceVariant(skin, variant)) + kindWord(kind);
}

std::string zombieIdName(int variant, Kind kind) {
  return "ZOMBIE1_" + std::to_string(variant) + "_" + kindUpper(kind);
}

std::string pirateResourceName(int pirate, bool sword, Kind kind) {
  const std::string n = std::to_string(pirate);
  if (sword) return "Pirate" + n + "_Sword/Pirate" + n + "_Sword" + kindWord(kind);
  return "Pirate" + n + "/Pirate" + n + "_" + kindWord(kind);
}

std::string pirateIdName(int pirate, bool sword, Kind kind) {
  return "PIRATE_" + std::to_string(pirate) + (sword ? "_SWORD_" : "_") + kindUpper(kind);
}

std::string baseName(const std::string& resourceName) {
  const auto slash = resourceName.rfind('/');
  return slash == std::string::npos ? resourceName : resourceName.substr(slash + 1);
}

}  // namespace artgen
