/*
 * Checks how animation ids map to resource names, with and without a skin, and how a set pairs ids
 * with names. The expected strings and numbers are written out, so renaming a resource or moving
 * an id checked here fails a test. The skin test also ties skin 0 to the default names.
 */
#include <gtest/gtest.h>

#include "animation/ANIMATION_ID.h"
#include "animation/SkinAnimationSets.h"
#include "animation/SpriteAnimationSet.h"

using namespace Orvane::Animation;

TEST(AnimationNames, DefaultResourceNamesFollowTheIdNames) {
  // Zombies and pirates have a folder before the file name. A plain pirate keeps an underscore
  // before the action (Pirate1_Idle), a sword pirate does not (Pirate1_SwordIdle).
  const std::pair<ANIMATION_ID, const char*> cases[] = {
      {ANIMATION_ID::CHICKEN_WALK, "ChickenWalk"},
      {ANIMATION_ID::CAMPFIRE, "Campfire"},
      {ANIMATION_ID::PIG_IDLE, "PigIdle"},
      {ANIMATION_ID::ZOMBIE1_1_IDLE, "Zombie1_1/Zombie1_1Idle"},
      {ANIMATION_ID::ZOMBIE1_2_WALK, "Zombie1_2/Zombie1_2Walk"},
      {ANIMATION_ID::ZOMBIE1_9_DIE, "Zombie1_9/Zombie1_9Die"},
      {ANIMATION_ID::PIRATE_1_IDLE, "Pirate1/Pirate1_Idle"},
      {ANIMATION_ID::PIRATE_6_STILL, "Pirate6/Pirate6_Still"},
      {ANIMATION_ID::PIRATE_1_SWORD_IDLE, "Pirate1_Sword/Pirate1_SwordIdle"},
      {ANIMATION_ID::PIRATE_5_SWORD_ATTACK, "Pirate5_Sword/Pirate5_SwordAttack"},
  };
  for (const auto& [id, name] : cases) EXPECT_EQ(DefaultResourceName(id), name);
  // The numbering of the id list: zombies 7 to 40, pirates 41 to 82.
  EXPECT_EQ(static_cast<int>(ANIMATION_ID::ZOMBIE1_1_IDLE), 7);
  EXPECT_EQ(static_cast<int>(ANIMATION_ID::ZOMBIE1_8_ATTACK), 36);
  EXPECT_EQ(static_cast<int>(ANIMATION_ID::PIRATE_2_IDLE), 50);
  EXPECT_EQ(static_cast<int>(ANIMATION_ID::PIRATE_4_IDLE), 64);
  EXPECT_EQ(static_cast<int>(ANIMATION_ID::PIRATE_6_STILL), 82);
  EXPECT_EQ(kAnimationCount, 83);
  EXPECT_EQ(DefaultResourceName(ANIMATION_ID::NONE), "");
}

TEST(SkinAnimationSets, NamesFollowTheSkinRule) {
  ASSERT_EQ(SkinAnimationSets::_animationID().size(), 34u);
  EXPECT_EQ(SkinAnimationSets::_animationID().front(), ANIMATION_ID::ZOMBIE1_1_IDLE);
  EXPECT_EQ(SkinAnimationSets::_animationID().back(), ANIMATION_ID::ZOMBIE1_9_DIE);
  // In these cases skins 0, 3 and 7 use the folder one higher (Zombie1, Zombie4, Zombie8), but 5
  // and 6 are crossed: 5 gives Zombie7 and 6 gives Zombie6. File names keep the Zombie1 prefix;
  // for skin 7 the variant can differ, as with ZOMBIE1_3_ATTACK, which names Zombie1_2Attack.
  const std::tuple<int, ANIMATION_ID, const char*> cases[] = {
      {0, ANIMATION_ID::ZOMBIE1_1_IDLE, "Zombie1_1/Zombie1_1Idle"},
      {5, ANIMATION_ID::ZOMBIE1_1_IDLE, "Zombie7_1/Zombie1_1Idle"},
      {6, ANIMATION_ID::ZOMBIE1_1_IDLE, "Zombie6_1/Zombie1_1Idle"},
      {5, ANIMATION_ID::ZOMBIE1_2_WALK, "Zombie7_2/Zombie1_2Walk"},
      {6, ANIMATION_ID::ZOMBIE1_9_DIE, "Zombie6_9/Zombie1_9Die"},
      {7, ANIMATION_ID::ZOMBIE1_3_ATTACK, "Zombie8_3/Zombie1_2Attack"},
      {7, ANIMATION_ID::ZOMBIE1_8_IDLE, "Zombie8_8/Zombie1_1Idle"},
      {7, ANIMATION_ID::ZOMBIE1_6_WALK, "Zombie8_6/Zombie1_1Walk"},
      {7, ANIMATION_ID::ZOMBIE1_2_DIE, "Zombie8_2/Zombie1_2Die"},
      {3, ANIMATION_ID::ZOMBIE1_4_DIE, "Zombie4_4/Zombie1_4Die"},
  };
  for (const auto& [skin, id, name] : cases) EXPECT_EQ(SkinAnimationSets::ResourceName(skin, id), name);
  // Skin 0 is the library's defaults, so choosing it after another skin restores them.
  const auto& skin0 = SkinAnimationSets::_prefabStrings(0);
  // Position k means the same animation in both lists; 34 is the size asserted at the top of this
  // test.
  for (std::size_t k = 0; k < 34; ++k)
    EXPECT_EQ(skin0[k], DefaultResourceName(SkinAnimationSets::_animationID()[k]));
  // Skin 7's variants 4 to 8 all name a variant-1 file inside their own folder.
  for (ANIMATION_ID id : SkinAnimationSets::_animationID()) {
    const int i = static_cast<int>(id);
    if (i >= static_cast<int>(ANIMATION_ID::ZOMBIE1_4_IDLE) && i <= static_cast<int>(ANIMATION_ID::ZOMBIE1_8_ATTACK)) {
      // The leading slash makes the search match the file name and not the folder.
      EXPECT_NE(SkinAnimationSets::ResourceName(7, id).find("/Zombie1_1"), std::string::npos);
    }
  }
}

TEST(SpriteAnimationSet, CopiesToTheLengthOfTheIds) {
  SpriteAnimationSet set({ANIMATION_ID::CAMPFIRE, ANIMATION_ID::PIG_DIE}, {"Fire"});
  // ASSERT stops the test here, since the next lines would index past the end of a shorter list.
  // Two ids with one name leave the second entry empty.
  ASSERT_EQ(set.PrefabStrings.size(), 2u);
  EXPECT_EQ(set.PrefabStrings[0], "Fire");
  EXPECT_EQ(set.PrefabStrings[1], "");
}
