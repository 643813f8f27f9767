#pragma once
// What a humanoid figure (zombie or pirate) wears and carries.
#include <cstdint>
#include <optional>

#include "tools/artgen/Colour.h"

namespace artgen {

enum class Build { Normal, Big, Small };
enum class HeadShape { Human, Zombie, Pumpkin };
enum class Hat { None, Hair, ShortHair, Tricorn, Bandana, Cap, FeatherHat, Jester, Santa };
enum class Weapon { None, Sword, Pistol, Musket, CandyCane };

struct FigureStyle {
  Build build = Build::Normal;
  HeadShape head = HeadShape::Zombie;
  bool undead = true;  // torn clothes, claws, zombie eyes

  Paint skin;
  Paint shirt;
  std::optional<Paint> stripes;    // horizontal stripes on the shirt
  std::optional<Paint> harlequin;  // diamond pattern on shirt and trousers (jester)
  std::optional<Paint> coat;       // long coat over the shirt
  std::optional<Paint> vest;
  std::optional<Paint> trim;       // buttons and coat edging
  bool bareArms = false;           // sleeveless top
  bool fur = false;                // white fur edging (winter suit)
  Paint trousers;
  bool shortTrousers = false;
  Paint shoes;
  bool barefoot = false;
  std::optional<Paint> belt;

  Hat hat = Hat::None;
  Paint hatPaint;
  Paint hatTrim;
  std::optional<Paint> beard;
  bool eyePatch = false;
  bool tattoos = false;

  Weapon weapon = Weapon::None;
  bool club = false;  // firearm held by the barrel and swung

  // Costume extras of the zombie skins.
  bool seaweed = false;
  bool moss = false;
  bool bandages = false;
  bool bubble = false;
  bool ruff = false;  // collar with bells
  std::optional<Paint> emblem;  // round badge on the chest

  std::uint32_t seed = 1;  // varies tears and patches between looks
};

}  // namespace artgen
