// Names and timing of the generated animation templates: the game finds every animation by
// these names, so a wrong folder, variant or event frame leaves a character without frames.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tools/artgen/AnimationClip.h"
#include "tools/artgen/AnimationNames.h"
#include "tools/artgen/CharacterClips.h"

using namespace artgen;

// The folder number follows the skin, but not in step with it: skin 4 gives 5, skin 5 gives 7,
// skin 6 gives 6 and skin 7 gives 8. The folder keeps the variant. The file part begins with
// Zombie1 and keeps the variant too, except for skin 7, where the cases show only 1 or 2: variant
// 3 becomes 2 and variant 8 becomes 1.
TEST(ArtgenSkinNames, FollowTheSkinFolderAndVariantRule) {
  struct Case {
    int skin, variant;
    Kind kind;
    const char* name;
  };
  const Case cases[] = {
      {0, 1, Kind::Idle, "Zombie1_1/Zombie1_1Idle"},   {0, 9, Kind::Die, "Zombie1_9/Zombie1_9Die"},
      {5, 2, Kind::Walk, "Zombie7_2/Zombie1_2Walk"},   {5, 1, Kind::Idle, "Zombie7_1/Zombie1_1Idle"},
      {6, 9, Kind::Die, "Zombie6_9/Zombie1_9Die"},     {6, 1, Kind::Idle, "Zombie6_1/Zombie1_1Idle"},
      {7, 3, Kind::Attack, "Zombie8_3/Zombie1_2Attack"}, {7, 8, Kind::Idle, "Zombie8_8/Zombie1_1Idle"},
      {7, 6, Kind::Walk, "Zombie8_6/Zombie1_1Walk"},   {7, 9, Kind::Die, "Zombie8_9/Zombie1_2Die"},
      {7, 2, Kind::Idle, "Zombie8_2/Zombie1_2Idle"},   {7, 1, Kind::Die, "Zombie8_1/Zombie1_1Die"},
      {4, 4, Kind::Attack, "Zombie5_4/Zombie1_4Attack"}};
  for (const Case& c : cases) {
    EXPECT_EQ(zombieResourceName(c.skin, c.variant, c.kind), c.name) << "skin " << c.skin;
  }
  // The id carries no skin, so all skins share one set of ids.
  EXPECT_EQ(zombieIdName(3, Kind::Attack), "ZOMBIE1_3_ATTACK");
}

// Two clips that got the same name would overwrite each other. The set drops duplicates while ids
// counts each clip, so a clash makes the set smaller than 34. That number fits nine variants of
// four kinds, 36, less the Die clips that variants 7 and 8 lack.
TEST(ArtgenSkinNames, EverySkinNamesThirtyFourDistinctFiles) {
  for (int skin = 0; skin < kSkinCount; ++skin) {
    std::set<std::string> names;
    int ids = 0;
    for (int variant = 1; variant <= kZombieVariants; ++variant) {
      for (Kind kind : {Kind::Idle, Kind::Walk, Kind::Attack, Kind::Die}) {
        if (!zombieHasKind(variant, kind)) continue;
        ++ids;
        names.insert(zombieResourceName(skin, variant, kind));
      }
    }
    EXPECT_EQ(ids, 34);
    EXPECT_EQ(names.size(), 34u) << "skin " << skin;
  }
  EXPECT_FALSE(zombieHasKind(7, Kind::Die));
  EXPECT_FALSE(zombieHasKind(8, Kind::Die));
  EXPECT_TRUE(zombieHasKind(9, Kind::Die));
}

// With a sword the underscore before the kind disappears from the file name, "Pirate5_SwordAttack"
// against "Pirate1_Idle", while the id keeps its underscores in both forms.
TEST(ArtgenPirateNames, PlainAndSwordVariants) {
  EXPECT_EQ(pirateResourceName(1, false, Kind::Idle), "Pirate1/Pirate1_Idle");
  EXPECT_EQ(pirateResourceName(6, false, Kind::Still), "Pirate6/Pirate6_Still");
  EXPECT_EQ(pirateResourceName(5, true, Kind::Attack), "Pirate5_Sword/Pirate5_SwordAttack");
  EXPECT_EQ(pirateIdName(5, true, Kind::Attack), "PIRATE_5_SWORD_ATTACK");
  EXPECT_EQ(pirateIdName(2, false, Kind::Swim), "PIRATE_2_SWIM");
}

// Attack and Die play once and the other kinds loop. Frame names are the given prefix plus an
// index from 0, so four frames end in "_3".
TEST(ArtgenCharacterClips, LoopingAndBlowsFollowTheKind) {
  const AnimationClip attack =
      characterClip("Zombie1_1/Zombie1_1Attack", "ZOMBIE1_1_ATTACK", "Sprites/Anim/Zombie1_1/Zombie1_1Attack",
                    Kind::Attack, 4, kZombieHitFrame);
  EXPECT_FALSE(attack.loop);
  EXPECT_EQ(attack.eventFrame, 2);
  ASSERT_EQ(attack.frames.size(), 4u);
  EXPECT_EQ(attack.frames[3], "Sprites/Anim/Zombie1_1/Zombie1_1Attack_3");

  const AnimationClip die = characterClip("Pirate1/Pirate1_Die", "PIRATE_1_DIE", "p", Kind::Die, 5, -1);
  EXPECT_FALSE(die.loop);
  ASSERT_EQ(die.durations.size(), 5u);
  // The last frame of a death is held longer than the first.
  EXPECT_DOUBLE_EQ(die.durations.back(), 0.3);
  EXPECT_LT(die.durations.front(), 0.2);

  for (Kind kind : {Kind::Idle, Kind::Walk, Kind::Swim, Kind::Still}) {
    EXPECT_TRUE(characterClip("a/b", "X", "p", kind, 4, -1).loop);
  }
}

// The template's name is only the part after the last slash. Id and frame paths are copied as
// given and need not match the resource name: here a Zombie8_4 clip shows the frames of Zombie8_1.
// Loop and EventFrame are not set, so their expected values are the clip's defaults.
TEST(ArtgenAnimationClip, TemplateHoldsOneSpriteAnimation) {
  AnimationClip clip;
  clip.resourceName = "Zombie8_4/Zombie1_1Walk";
  clip.id = "ZOMBIE1_4_WALK";
  clip.frames = {"Sprites/Anim/Zombie8_1/Zombie1_1Walk_0", "Sprites/Anim/Zombie8_1/Zombie1_1Walk_1"};
  clip.durations = {0.1, 0.1};
  const auto doc = clip.toTemplate();
  EXPECT_EQ(doc["name"], "Zombie1_1Walk");
  ASSERT_EQ(doc["components"].size(), 1u);
  const auto& component = doc["components"][0];
  EXPECT_EQ(component["type"], "SpriteAnimation");
  EXPECT_EQ(component["ID"], "ZOMBIE1_4_WALK");
  ASSERT_EQ(component["Frames"].size(), 2u);
  EXPECT_EQ(component["Frames"][1]["resource"], "Sprites/Anim/Zombie8_1/Zombie1_1Walk_1");
  EXPECT_EQ(component["Duration"].size(), 2u);
  EXPECT_EQ(component["Loop"], true);
  EXPECT_EQ(component["EventFrame"], -1);
}
