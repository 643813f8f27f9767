/*
 * Pairs each effect name with its recipe and renders effects on demand. RenderEffect hashes the
 * name into a seed, hands the recipe a fresh generator, then finishes the sound it returns. No
 * generator is shared between calls, so the order of rendering does not matter.
 */
#include "tools/sfxgen/EffectTable.h"

#include "tools/sfxgen/Mix.h"
#include "tools/sfxgen/Recipes.h"

namespace sfxgen {
namespace {

// The name also sets the seed, so renaming an entry changes the sound of a recipe that draws
// random numbers.
constexpr Effect kEffects[] = {
    {"00_ui_click", UiClick},
    {"01_stone_knock_coin", StoneKnockCoin},
    {"02_wood_hit", WoodHit},
    {"03_gun_shot", GunShot},
    {"04_sword_on_wood", SwordOnWood},
    {"05_attack_swipe", AttackSwipe},
    {"06_enemy_grunt", EnemyGrunt},
    {"07_soft_thud", SoftThud},
    {"08_splash", Splash},
    {"09_squelch_hit", SquelchHit},
    {"10_sizzle", Sizzle},
    {"11_coin", Coin},
    {"12_bomb_boom", BombBoom},
    {"13_pirate_argh", PirateArgh},
    {"14_zombie_groan", ZombieGroan},
    {"15_chicken_cluck", ChickenCluck},
    {"16_card_whoosh", CardWhoosh},
    {"17_coin_cascade", CoinCascade},
    {"18_boost_whoosh_up", BoostWhooshUp},
    {"19_berserker_roar", BerserkerRoar},
    {"20_pop_plus_one", PopPlusOne},
    {"21_game_over", GameOver},
    {"22_target_reached", TargetReached},
    {"23_level_complete", LevelComplete},
    {"24_zombie_rises", ZombieRises},
    {"button_press", ButtonPress},
    {"button_release", ButtonRelease},
    {"card_catch", CardCatch},
};

// FNV-1a: a stable seed from the effect's name.
std::uint32_t SeedOf(const char* name) {
  std::uint32_t h = 2166136261u;
  // The cast keeps bytes above 127 from being sign-extended where char is signed; the unsigned
  // product wraps modulo 2^32.
  for (const char* c = name; *c != '\0'; ++c) h = (h ^ static_cast<unsigned char>(*c)) * 16777619u;
  return h;
}

}  // namespace

// The span views a static array, so it stays valid for the whole program.
std::span<const Effect> Effects() { return kEffects; }

Sound RenderEffect(const Effect& effect) {
  Random rng(SeedOf(effect.name));
  Sound sound = effect.recipe(rng);
  FinishEffect(sound);
  return sound;
}

}  // namespace sfxgen
