// The volume system's sweep keeps its order from step to step: whatever the volumes do (pass
// each other, come and go), the pairs it reports are exactly the pairs whose shapes overlap.
#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "tests/volumes/VolumeWorld.h"

namespace {

using NamePair = std::pair<std::string, std::string>;

TEST_F(VolumeWorld, MovingCrowdPairsExactlyAsTheShapesOverlap) {
  engine::Random::Seed(11);
  std::vector<engine::SphereVolume*> volumes;
  int made = 0;
  const auto add = [&] {
    const std::string name = "V" + std::to_string(made++);
    volumes.push_back(Sphere(name, {engine::Random::Range(0.0f, 12.0f), engine::Random::Range(0.0f, 2.0f), 0},
                             engine::Random::Range(0.2f, 0.6f)));
  };
  for (int i = 0; i < 40; ++i) add();
  for (int step = 1; step <= 60; ++step) {
    // Everyone jumps along x, so the order by least x changes a lot; now and then volumes
    // leave (destroyed or disabled) and others arrive.
    for (engine::SphereVolume* v : volumes) {
      engine::SceneObject& o = v->Object();
      o.SetPosition(o.Position() + engine::Vec3{engine::Random::Range(-0.5f, 0.5f), 0, 0});
    }
    if (step % 7 == 0) {
      world.Destroy(&volumes[3]->Object());
      volumes.erase(volumes.begin() + 3);
      volumes[5]->SetEnabled(!volumes[5]->Enabled());
    }
    if (step % 7 == 3) {
      add();
      add();
    }
    const Lines lines = Step();
    std::set<NamePair> reported;
    for (const std::string& line : lines) {
      const auto first = line.find(' '), second = line.rfind(' ');
      const std::string kind = line.substr(first + 1, second - first - 1);
      if (kind != "begin" && kind != "stay") continue;
      const std::string self = line.substr(0, first), other = line.substr(second + 1);
      if (self < other) reported.insert({self, other});
    }
    std::set<NamePair> overlapping;
    for (std::size_t i = 0; i < volumes.size(); ++i)
      for (std::size_t j = 0; j < volumes.size(); ++j) {
        const engine::SphereVolume* a = volumes[i];
        const engine::SphereVolume* b = volumes[j];
        if (!a->Enabled() || !b->Enabled() || a->Object().Name() >= b->Object().Name()) continue;
        if (engine::VolumeShape::Overlaps(a->WorldShape(), b->WorldShape()))
          overlapping.insert({a->Object().Name(), b->Object().Name()});
      }
    ASSERT_EQ(reported, overlapping) << "step " << step;
    ASSERT_EQ(system->PairCount(), overlapping.size()) << "step " << step;
  }
}

}  // namespace
