/*
 * Each call of Spawn creates at most one object. It takes the settings row for the current
 * difficulty, lets GetPirate draw a kind, draws a position and a shape, and lets the shape decide
 * which prefab is created and how it is set up. The codec at the end reads and writes those rows
 * in templates. A missing row, kind or prefab ends the spawn without an error.
 */
#include "world/PirateSpawnPoint.h"

#include <nlohmann/json.hpp>

#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "game/Difficulty.h"
#include "herd/Cell.h"
#include "herd/CellAI.h"
#include "herd/PirateList.h"
#include "world/DestructableObject.h"

namespace {
constexpr float kSpawnMass = 50;  // every spawned enemy and animal starts at this mass
using SHAPE = CellShapeList::SHAPE;
}  // namespace

// Two separate rolls: the first decides whether anything spawns, the second picks the kind by
// running sum. With chances 0.5 and 0.5, a second roll of 0.6 passes the first sum of 0.5 and
// stops at 1.0, giving index 1.
const PirateProperties* PirateSpawnPoint::SpawnProps::GetPirate() const {
  if (engine::Random::Value() > ChanceToSpawnAtAll) return nullptr;
  const float r = engine::Random::Value();
  // Index 0 also serves when the roll exceeds the total: chances 0.2 and 0.3 with a roll of 0.9
  // match nothing and give the first kind.
  std::size_t pick = 0;
  float sum = 0;
  for (std::size_t i = 0; i < ChanceForPirateType.size(); ++i) {
    sum += ChanceForPirateType[i];
    if (r <= sum) {
      pick = i;
      break;
    }
  }
  // A table whose lists differ in length gives nothing rather than reading past its names.
  if (pick >= Pirate.size()) return nullptr;
  return PirateList::PirateByName(Pirate[pick]);
}

void PirateSpawnPoint::Describe(engine::FieldBuilder<PirateSpawnPoint>& f) {
  f.Field("AreaWidth", &PirateSpawnPoint::AreaWidth)    // units
      .Field("AreaHeight", &PirateSpawnPoint::AreaHeight)  // units
      .Field("SpawnSettings", &PirateSpawnPoint::SpawnSettings);
}

void PirateSpawnPoint::Spawn() {
  const int step = Difficulty::CurrentDifficulty;
  // Both ends are checked before the cast below, which would turn -1 into a huge index. A
  // difficulty without a row spawns nothing.
  if (step < 0 || step >= static_cast<int>(SpawnSettings.size())) return;
  const PirateProperties* kind = SpawnSettings[static_cast<std::size_t>(step)].GetPirate();
  if (!kind) return;
  const engine::Vec3 at = SpawnPosition();
  const SHAPE shape = DrawShape(*kind);
  if (shape == SHAPE::CHICKEN || shape == SHAPE::PIG) SpawnAnimal(at, shape);
  else if (shape == SHAPE::FIRE) SpawnFire(at);
  else SpawnPirate(at, shape, *kind);
}

// The area is centred on the object: at x 10 with AreaWidth 4, the result lies between 8 and 12.
// The z stays the object's own.
engine::Vec3 PirateSpawnPoint::SpawnPosition() const {
  engine::Vec3 at = Object().Position();
  if (AreaWidth != 0) at.x += engine::Random::Range(-AreaWidth / 2, AreaWidth / 2);
  if (AreaHeight != 0) at.y += engine::Random::Range(-AreaHeight / 2, AreaHeight / 2);
  return at;
}

// An empty list falls back to PIRATE_1_SWORD. A shape listed twice gets two chances, and the
// integer Range has to exclude its upper bound for the index to stay valid.
SHAPE PirateSpawnPoint::DrawShape(const PirateProperties& kind) {
  if (kind.Pirates.empty()) return SHAPE::PIRATE_1_SWORD;
  if (kind.Pirates.size() == 1) return kind.Pirates.front();
  return kind.Pirates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(kind.Pirates.size())))];
}

// Created without a parent, unlike the fire, so it does not hang under the level part.
void PirateSpawnPoint::SpawnAnimal(engine::Vec3 at, SHAPE shape) const {
  const PirateList::Prefab& prefab = PirateList::AnimalPrefab;
  engine::SceneObject* animal = prefab ? prefab->Instantiate(at, 0, nullptr) : nullptr;
  Cell* cell = animal ? animal->GetComponent<Cell>() : nullptr;
  if (!cell) return;
  cell->SetShape(shape);
  cell->SetMass(kSpawnMass);
}

// The fire travels with the level part.
void PirateSpawnPoint::SpawnFire(engine::Vec3 at) {
  if (const PirateList::Prefab& prefab = PirateList::FirePrefab) prefab->Instantiate(at, 0, &Object());
}

void PirateSpawnPoint::SpawnPirate(engine::Vec3 at, SHAPE shape, const PirateProperties& kind) const {
  const PirateList::Prefab& prefab = PirateList::PiratePrefab;
  engine::SceneObject* pirate = prefab ? prefab->Instantiate(at, 0, nullptr) : nullptr;
  if (!pirate) return;
  if (Cell* cell = pirate->GetComponent<Cell>()) cell->SetMass(kSpawnMass);
  // Without a CellAI the pirate still exists with its mass set, but gets no shape, behaviour or
  // shield setup.
  CellAI* ai = pirate->GetComponent<CellAI>();
  if (!ai) return;
  ai->SetSpeedMode(CellAI::SPEED_MODE::RANDOM, kind.ChargeSpeed.Min, kind.ChargeSpeed.Max);
  ai->SetBehaviour(kind.Behaviour);
  const float frequency = kind.AttackInterval.GetRandomValue();
  const float duration = kind.AttackDuration.GetRandomValue();
  const float bulletInterval = kind.AttackInterval.GetRandomValue();
  ai->SetAttackRate(frequency, duration, bulletInterval);
  ai->SetRunAwaySpeed(kind.RunAwaySpeed);
  ai->SetShape(shape);
  // The shield's destructible takes the herd's claws and swords until its health is gone.
  if (!kind.Shield) ai->DestroyShield();
  else if (auto* shield = pirate->GetComponentInChildren<DestructableObject>(true)) shield->SetHealth(kind.ShieldHealth);
  ai->HasBombs = kind.Bomb;
}

// Keys may come in any order, and an absent key leaves its field as it was. An unknown key is
// reported and the loop goes on to the next.
void engine::FieldCodec<PirateSpawnPoint::SpawnProps>::Read(const Json& j, PirateSpawnPoint::SpawnProps& v,
                                                            ReadContext& ctx) {
  if (!j.is_object()) {
    ctx.Error("expected {\"ChanceToSpawnAtAll\", \"ChanceForPirateType\", \"Pirate\"}");
    return;
  }
  for (auto it = j.begin(); it != j.end(); ++it) {
    ReadContext::Scope scope(ctx, it.key());
    if (it.key() == "ChanceToSpawnAtAll")
      FieldCodec<float>::Read(it.value(), v.ChanceToSpawnAtAll, ctx);
    else if (it.key() == "ChanceForPirateType")
      FieldCodec<std::vector<float>>::Read(it.value(), v.ChanceForPirateType, ctx);
    else if (it.key() == "Pirate")
      FieldCodec<std::vector<PirateProperties::NAME>>::Read(it.value(), v.Pirate, ctx);
    else
      ctx.Error("unknown field");
  }
  // Compared after the loop because either list may be read first. The lists are kept even when
  // they differ, so GetPirate has its own bounds check.
  if (v.ChanceForPirateType.size() != v.Pirate.size()) ctx.Error("ChanceForPirateType and Pirate differ in length");
}

// Writes the same three keys that Read accepts, so a written row can be read back.
engine::Json engine::FieldCodec<PirateSpawnPoint::SpawnProps>::Write(const PirateSpawnPoint::SpawnProps& v) {
  return Json{{"ChanceToSpawnAtAll", v.ChanceToSpawnAtAll},
              {"ChanceForPirateType", FieldJson(v.ChanceForPirateType)},
              {"Pirate", FieldJson(v.Pirate)}};
}
