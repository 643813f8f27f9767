#include "world/BonusSpawnPoint.h"

#include "engine/Random.h"
#include "engine/SceneObject.h"

void BonusSpawnPoint::Describe(engine::FieldBuilder<BonusSpawnPoint>& f) {
  f.Field("Chance", &BonusSpawnPoint::Chance)  // 0 to 1
      .Field("Bonus", &BonusSpawnPoint::Bonus);
}

void BonusSpawnPoint::Spawn() {
  if (Chance <= 0 || engine::Random::Value() >= Chance) return;
  // The pirate walks the beach on its own, like those of the pirate spawn points.
  if (const engine::Template* bonus = Bonus.Get()) bonus->Instantiate(Object().Position(), 0, nullptr);
}
