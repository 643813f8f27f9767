// The cell spawner: the weighted mass bands, waves from the tunable settings and the clean-up
// of spawned cells.
#include <gtest/gtest.h>

#include "game/GameSettings.h"
#include "herd/CellAI.h"
#include "herd/CellSpawner.h"
#include "tests/herd/CombatWorld.h"

namespace {

// Drives a cell spawner inside a simulated world, checking how a drawn value picks a mass band,
// what masses each band yields, when waves arrive and how inactive cells leave the spawner's list.
// The band tests call the spawner directly, while the wave tests write the settings first, call
// Go() and then step frames of 0.02 s. Settings are static and shared between tests, so the
// fixture reloads them on teardown.
class SpawnerWorld : public CombatWorld {
 protected:
  void TearDown() override {
    GameSettings::Reload();
    CombatWorld::TearDown();
  }
  // Each call makes a new object with its own spawner, so a test calls this once and keeps the
  // pointer.
  CellSpawner* Spawner() { return world.CreateObject("Spawner")->AddComponent<CellSpawner>(); }
  // Counts from the world's root objects, independently of the spawner's own list; a cell parented
  // to another object would not be counted.
  int Cells() {
    int n = 0;
    for (engine::SceneObject* o : world.Roots())
      if (o->GetComponent<CellAI>() && !o->IsDestroyed()) ++n;
    return n;
  }
};

struct BandCase {
  const char* name;
  // Bands past the end of this list get weight 0.
  std::vector<float> weights;
  float value;
  int band;
};
void PrintTo(const BandCase& c, std::ostream* os) { *os << c.name; }

class SpawnerBands : public SpawnerWorld, public ::testing::WithParamInterface<BandCase> {};

TEST_P(SpawnerBands, TheFirstBandWhoseRunningWeightReachesTheValue) {
  CellSpawner* spawner = Spawner();
  // Every band is overwritten, so no default weight can affect the running sum.
  for (std::size_t i = 0; i < spawner->Bands().size(); ++i)
    spawner->Bands()[i].PercentageOfTotalCells = i < GetParam().weights.size() ? GetParam().weights[i] : 0;
  // Fixes the draw. With weights 0.5 and 0.5 and a value of 0.75, the sum is 0.5 after band 0, too
  // little, and 1.0 after band 1, which is chosen.
  spawner->SetBandValues({GetParam().value});
  EXPECT_EQ(spawner->GetSpawnGroup(), GetParam().band);
}

INSTANTIATE_TEST_SUITE_P(Weights, SpawnerBands,
                         ::testing::Values(BandCase{"AllZeroGiveTheFirst", {}, 0.3f, 0},
                                           BandCase{"AllZeroEvenForAZeroDraw", {}, 0, 0},
                                           BandCase{"HalfPicksTheFirstOfTwoHalves", {0.5f, 0.5f}, 0.5f, 0},
                                           BandCase{"ThreeQuartersPicksTheSecond", {0.5f, 0.5f}, 0.75f, 1},
                                           BandCase{"LeadingZeroWeightsAreSkipped", {0, 0, 1}, 0, 2},
                                           BandCase{"WeightsShortOfTheDrawGiveTheFirst", {0.1f, 0.1f}, 0.9f, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpawnerWorld, BandsHoldTheirMassRangesAndRepeatTheirDraws) {
  CellSpawner* spawner = Spawner();
  const std::pair<float, float> ranges[] = {{1, 25},     {26, 100},    {101, 200},  {201, 500},
                                            {501, 1000}, {1001, 5000}, {5001, 10000}};
  // Must stop the test on failure, because the loop indexes both the bands and the ranges up to 6.
  ASSERT_EQ(spawner->Bands().size(), 7u);
  for (std::size_t i = 0; i < 7; ++i) {
    CellSpawner::SpawnGroup& band = spawner->Bands()[i];
    // This draw plus the kMaxSize - 1 in the loop use up one full cycle, so the next draw has to
    // equal it.
    const float first = band.GetMass();
    for (int n = 1; n < CellSpawner::SpawnGroup::kMaxSize; ++n) {
      const float m = band.GetMass();
      EXPECT_GE(m, ranges[i].first);
      EXPECT_LE(m, ranges[i].second);
    }
    EXPECT_EQ(band.GetMass(), first) << "a band repeats after its thousand masses";
  }
}

TEST_F(SpawnerWorld, WavesComeAtTheSettingsIntervalWithTheTruncatedCellCount) {
  GameSettings::SpawnInterval().Set(0.5f);
  // Truncation gives 2 cells per wave, where rounding would give 3.
  GameSettings::CellsPerInterval().Set(2.9f);
  CellSpawner* spawner = Spawner();
  Run(2);
  EXPECT_EQ(Cells(), 0) << "waits for Go()";
  spawner->Go();
  Run(26);  // the first wave half a second after the start
  EXPECT_EQ(Cells(), 2);
  // Another 25 frames is 0.5 s, exactly one more interval, so one more wave of 2.
  Run(25);
  EXPECT_EQ(Cells(), 4);
  for (const auto& ai : spawner->Cells()) {
    ASSERT_TRUE(ai);
    EXPECT_GE(ai->Object().Position().x, CellSpawner::kSpawnX);  // made there, walking since
    EXPECT_LE(std::abs(ai->Object().Position().y), 4.5f);
  }
}

TEST_F(SpawnerWorld, AtMostOneInactiveSpawnedCellIsRemovedPerFrame) {
  GameSettings::SpawnInterval().Set(0.1f);
  GameSettings::CellsPerInterval().Set(3);
  CellSpawner* spawner = Spawner();
  spawner->Go();
  // Stepping singly stops on the very frame of the first wave; the limit of 20 frames, 0.4 s,
  // keeps a spawner that makes nothing from looping forever.
  for (int i = 0; i < 20 && spawner->Cells().empty(); ++i) Run(1);
  ASSERT_EQ(spawner->Cells().size(), 3u);  // the next wave is five frames away
  // All three go inactive together, so a count falling by one per frame shows the limit.
  for (const auto& ai : spawner->Cells()) ai->Object().SetActive(false);
  Run(1);
  EXPECT_EQ(spawner->Cells().size(), 2u);
  Run(1);
  EXPECT_EQ(spawner->Cells().size(), 1u);
}

}  // namespace
