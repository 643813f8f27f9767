// Which fire sets which cell alight: a campfire burns every flammable cell, the flames a burning
// zombie carries burn the herd's enemies only. And the shipped templates that carry it: the
// flame a burning cell wears has a volume on the herd's fire layer, and pirates can burn.
#include <gtest/gtest.h>

#include "engine/Template.h"
#include "herd/Cell.h"
#include "herd/Flammable.h"
#include "herd/GameLayers.h"
#include "tests/herd/CombatWorld.h"

using nlohmann::json;

namespace {

struct FireCase {
  const char* name;
  int layer;  // of the volume the cell keeps touching
  int group;  // of the cell
  bool burns;
};

void PrintTo(const FireCase& c, std::ostream* os) { *os << c.name; }

class FireContact : public CombatWorld, public ::testing::WithParamInterface<FireCase> {};

TEST_P(FireContact, SetsTheCellAlightOnlyWhenTheFireBurnsItsSide) {
  const FireCase& c = GetParam();
  json fire = {{"type", "Flammable"}, {"FireResistantTime", 5}};
  Cell* cell = MakeCell("Cell", {{"Group", c.group}, {"_ignitable", {{"ref", ".:Flammable"}}}}, {}, 9, json::array({fire}));
  Run(2);
  cell->OnCellStay(Touching(c.layer));
  Run(1);
  EXPECT_EQ(cell->Burning(), c.burns);
}

INSTANTIATE_TEST_SUITE_P(Cells, FireContact,
                         ::testing::Values(FireCase{"CampfireBurnsAZombie", GameLayers::FIRE, 1, true},
                                           FireCase{"CampfireBurnsAPirate", GameLayers::FIRE, 2, true},
                                           FireCase{"HerdFireSparesAZombie", GameLayers::HERD_FIRE, 1, false},
                                           FireCase{"HerdFireBurnsAPirate", GameLayers::HERD_FIRE, 2, true},
                                           FireCase{"HerdFireSparesABonusCell", GameLayers::HERD_FIRE, 3, false},
                                           FireCase{"AZoneIsNoFire", GameLayers::DEADLY_ZONE, 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The burning zombie's flame is what passes the fire on, and a pirate is what catches it.
using FireTemplates = CombatWorld;

TEST_F(FireTemplates, TheFlameCarriesTheHerdsFireAndPiratesBurn) {
  engine::SceneObject* flame = engine::Template::Load("Prefabs/Bonetide/Flame")->Instantiate(engine::Vec3{0, 0, 0});
  engine::SceneObject* volume = flame->FindChild("Flames");
  ASSERT_NE(volume, nullptr);
  EXPECT_EQ(volume->Layer(), GameLayers::HERD_FIRE);
  engine::SceneObject* pirate = engine::Template::Load("Prefabs/Bonetide/Pirate")->Instantiate(engine::Vec3{0, 0, 0});
  Cell* cell = pirate->GetComponent<Cell>();
  ASSERT_NE(cell, nullptr);
  cell->Burn();
  Run(2);
  EXPECT_TRUE(cell->Burning());
}

}  // namespace
