/*
 * Picks a point in the area around the object, creates the animal template there and sets the mass
 * and, by chance, the shape of its Cell.
 */
#include "world/AnimalSpawnPoint.h"

#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "herd/Cell.h"

namespace {
constexpr float kAnimalMass = 50;
const char* const kAnimalPrefab = "Prefabs/Animal";
}  // namespace

void AnimalSpawnPoint::Describe(engine::FieldBuilder<AnimalSpawnPoint>& f) {
  f.Field("AreaWidth", &AnimalSpawnPoint::AreaWidth)        // units
      .Field("AreaHeight", &AnimalSpawnPoint::AreaHeight);  // units
}

void AnimalSpawnPoint::Spawn() {
  engine::Vec3 at = Object().Position();
  // The spread is half the width to each side: AreaWidth 4 at x 10 gives an x from 8 to 12.
  if (AreaWidth != 0) at.x += engine::Random::Range(-AreaWidth / 2, AreaWidth / 2);
  if (AreaHeight != 0) at.y += engine::Random::Range(-AreaHeight / 2, AreaHeight / 2);
  const auto prefab = engine::Template::Load(kAnimalPrefab);
  engine::SceneObject* animal = prefab ? prefab->Instantiate(at, 0, nullptr) : nullptr;
  Cell* cell = animal ? animal->GetComponent<Cell>() : nullptr;
  // A template that can't be loaded or created, or has no Cell, ends here silently.
  if (!cell) return;
  cell->SetMass(kAnimalMass);
  if (engine::Random::Range(0, 2) == 0) cell->SetShape(CellShapeList::SHAPE::PIG);
}
