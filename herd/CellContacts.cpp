/*
 * Switches on the layer of the touching object and turns the touch into flags on the cell. Sword
 * and claw hits also pass through RecordAttacker, which notes who struck. Projectiles and enemy
 * detectors have an immediate effect as well: the first are destroyed unless tagged as bombs, the
 * second start the cell's attack drive.
 */
#include "herd/CellContacts.h"

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "herd/AttackDrive.h"
#include "herd/Cell.h"
#include "herd/GameLayers.h"
#include "world/EffectManager.h"

namespace {
const char* const kBombTag = "WEAPON_BOMB";  // a bomb's blast hurts without being used up
constexpr float kDeathEffectX = 5.5f;        // the death puff always shows at this x
}  // namespace

void CellContacts::Classify(Cell& cell, engine::SceneObject& other) {
  switch (other.Layer()) {
    case GameLayers::SWORD:
      cell._hitBySword = true;
      RecordAttacker(cell, other);
      break;
    case GameLayers::PROJECTILE:
      if (cell.Group != 1) break;
      cell._hitByProjectile = true;
      if (!other.CompareTag(kBombTag)) engine::Destroy(&other);
      break;
    case GameLayers::ENEMY_DETECTOR:
      if (AttackDrive* drive = cell._attackDrive.Get()) drive->StartAttack();
      break;
    case GameLayers::CLAW:
      // Once _hitByClaw is set, further claws change neither the flag nor the attacker until it is
      // cleared.
      if (cell._hitByClaw || (cell.Group != 2 && cell.Group != 3)) break;
      cell._hitByClaw = true;
      RecordAttacker(cell, other);
      break;
    default:
      break;
  }
}

void CellContacts::RecordAttacker(Cell& cell, engine::SceneObject& other) {
  // Both fields are written only when a Cell is found, so an object without one leaves the earlier
  // attacker standing.
  if (cell._lastCollision == &other) return;
  if (Cell* attacker = other.GetComponentInParent<Cell>()) {
    cell._enteringCell = attacker;
    cell._lastCollision = &other;
  }
}

void CellContacts::BodyTrigger(Cell& cell, const engine::SceneObject& other) {
  const int layer = other.Layer();
  if (layer == GameLayers::DEADLY_ZONE && cell.Group == 1 && cell.IsActive() && !cell._invincible) {
    cell._die = true;
    const engine::Vec3 at = cell.Object().Position();
    EffectManager::RequestSpawn(EffectManager::EFFECT::DEATH, {kDeathEffectX, at.y, at.z}, nullptr);
  } else if (layer == GameLayers::REMOVAL_ZONE || (layer == GameLayers::ENEMY_REMOVAL_ZONE && cell.Group == 2)) {
    cell._destroy = true;
  }
}
