/*
 * Carries a cell through its split by working on state kept in the cell itself; the class holds
 * none of its own. Start fills _splitCell and _splitDistance, and Update relies on both, so it has
 * to follow a successful Start. Finish is reached either when the halves are far enough apart or
 * when one has disappeared, and in both cases it puts the split cell into dying.
 */
#include "herd/CellSplitter.h"

#include <cmath>

#include "core/SoundManager.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/physics2d/Body2D.h"
#include "herd/Cell.h"

namespace {
constexpr int kSplitSound = 9;
constexpr float kSplitDistancePerRootMass = 0.04f;
}  // namespace

bool CellSplitter::Start(Cell& cell) {
  Cell* first = MakeHalf(cell);
  Cell* second = first ? MakeHalf(cell) : nullptr;
  // The second half is tried only after the first succeeded, so this one test covers both
  // failures.
  if (!second) {
    engine::LogOnce("Cell: split template \"" + cell._splitPrefab + "\" of " + cell.Object().Path() +
                    " gives no cell; the cell does not split");
    if (first) engine::Destroy(&first->Object());
    return false;
  }
  cell._splitCell = {first, second};
  // The distance grows with the root of a half's mass: a cell of mass 200 with a split factor of 1
  // gives 10 * 0.04, or 0.4 units.
  cell._splitDistance = std::sqrt(cell._mass * 0.5f) * kSplitDistancePerRootMass * cell._splitFactor;
  if (cell.Group == 1) Orvane::Core::SoundManager::PlaySound(kSplitSound, false);
  return true;
}

// A half asleep, with this cell's looks, motion settings, side and half its mass.
Cell* CellSplitter::MakeHalf(Cell& cell) {
  auto prefab = engine::Template::Load(cell._splitPrefab);
  engine::SceneObject* object = engine::Instantiate(prefab.get(), cell.Object().Position(), 0);
  Cell* half = object ? object->GetComponent<Cell>() : nullptr;
  if (!half) {
    if (object) engine::Destroy(object);
    return nullptr;
  }
  // Turned off so that the half keeps the shape copied from the cell.
  half->_randomShape = false;
  half->_shapeSet = cell._shapeSet;
  half->_shape = cell._shape;
  half->_skin = cell._skin;
  half->_pushUpForce = cell._pushUpForce;
  half->_gravityMode = cell._gravityMode;
  half->_massToDragFactor = cell._massToDragFactor;
  half->SetMass(cell._mass * 0.5f);
  half->Group = cell.Group;
  // The half must not wake by itself; Finish wakes it once the split is over.
  half->WakeOnStart = false;
  return half;
}

void CellSplitter::Update(Cell& cell) {
  Cell* first = cell._splitCell.size() == 2 ? cell._splitCell[0].Get() : nullptr;
  Cell* second = cell._splitCell.size() == 2 ? cell._splitCell[1].Get() : nullptr;
  if (!first || !second) {
    Finish(cell, first, second);  // a half was removed meanwhile
    return;
  }
  engine::SceneObject& holder = cell.Object();
  // The first half's state decides for both, as they are made together.
  if (first->State() == Cell::STATE::INERT) {
    first->Object().SetParent(&holder);
    second->Object().SetParent(&holder);
  }
  // Each half moves by this step in opposite directions, so the gap grows by twice as much: a
  // speed of 1 and a frame of 0.02 seconds add 0.04 units.
  const float step = cell._splitSpeed * engine::Time::FrameTime();
  first->Object().Translate({0, step, 0});
  second->Object().Translate({0, -step, 0});
  if (engine::Vec3::Distance(first->Object().Position(), second->Object().Position()) > cell._splitDistance)
    Finish(cell, first, second);
}

void CellSplitter::Finish(Cell& cell, Cell* first, Cell* second) {
  // The halves leave the cell's object before the cell starts dying, so they no longer share its
  // fate.
  for (Cell* half : {first, second})
    if (half) half->Object().SetParent(nullptr);
  // Listeners hear of a split only when both halves exist; a lone survivor is still released and
  // woken below.
  if (first && second) cell.OnSplit.Raise(first, second);
  const engine::Body2D* body = cell._body.Get();
  for (Cell* half : {first, second}) {
    if (!half) continue;
    half->WakeUp();
    if (engine::Body2D* halfBody = half->_body.Get(); halfBody && body) halfBody->SetVelocity(body->Velocity());
  }
  cell.EnterDying();
  cell.StopPushingUp();
  cell.StopPushingDown();
}
