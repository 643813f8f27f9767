#pragma once
// Resource names and id names of the character animations, including the rule by which
// each zombie skin names its files. Pure string rules, shared by the generator and its tests.
#include <string>

namespace artgen {

enum class Kind { Idle, Walk, Attack, Die, Swim, Still };

// "Idle", "Walk", ...: the word used in resource names.
std::string kindWord(Kind kind);
// "IDLE", "WALK", ...: the word used in animation id names.
std::string kindUpper(Kind kind);

constexpr int kSkinCount = 8;
constexpr int kZombieVariants = 9;

// Zombie variants 7 and 8 have no death animation.
bool zombieHasKind(int variant, Kind kind);
// Folder number F of a skin index (0..7).
int skinFolder(int skin);
// Variant m whose drawings a skin's folder n holds (skin 7 reuses variants 1 and 2).
int skinSourceVariant(int skin, int variant);
// "Zombie{F}_{n}/Zombie1_{m}{Kind}".
std::string zombieResourceName(int skin, int variant, Kind kind);
// "ZOMBIE1_{n}_{KIND}".
std::string zombieIdName(int variant, Kind kind);

// "Pirate{n}/Pirate{n}_{Kind}" or, armed with a sword, "Pirate{n}_Sword/Pirate{n}_Sword{Kind}".
std::string pirateResourceName(int pirate, bool sword, Kind kind);
// "PIRATE_{n}_{KIND}" or "PIRATE_{n}_SWORD_{KIND}".
std::string pirateIdName(int pirate, bool sword, Kind kind);

// The part of a resource name after its last '/'.
std::string baseName(const std::string& resourceName);

}  // namespace artgen
