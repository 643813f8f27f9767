/*
 * Settles the hit flags of a cell one kind per call, returning as soon as one was handled. Weapon
 * hits look up the attacker in _enteringCell, and its function and group decide whether damage is
 * done. A kill by a herd zombie goes through TakeOver; other deaths go straight to EnterDying.
 */
#include "herd/HitResolver.h"

#include "core/SoundManager.h"
#include "game/PowerUpManager.h"
#include "herd/AttackMode.h"
#include "herd/Cell.h"

namespace {
constexpr int kHitSound = 9;
}  // namespace

bool HitResolver::Resolve(Cell& cell) {
  if (cell._shield) {
    // The shield spends the weapon flags but leaves _die, so a death request can still get
    // through.
    cell._hitBySword = cell._hitByProjectile = cell._hitByClaw = false;
  } else if (cell._hitByClaw) {
    cell._hitByClaw = false;
    ClawHit(cell);
    return true;
  }
  // Claws were settled above and so reach an invincible cell. Sword, projectile and death flags
  // stay set here for the next call.
  if (cell._invincible) return false;
  if (cell._hitBySword) {
    cell._hitBySword = false;
    SwordHit(cell);
    return true;
  }
  if (cell._die) {
    cell.EnterDying();
    ClearHits(cell);
    return true;
  }
  if (cell._hitByProjectile) {
    Orvane::Core::SoundManager::PlaySound(kHitSound, false);
    cell.Health -= cell._projectileDamage;
    if (cell.Health <= 0) cell.EnterDying();
    ClearHits(cell);
    return true;
  }
  return false;
}

void HitResolver::ClearHits(Cell& cell) { cell._hitBySword = cell._die = cell._hitByProjectile = false; }

// Only a herd zombie's claw hurts, and never a herd zombie.
void HitResolver::ClawHit(Cell& cell) {
  // A claw that does no damage is still spent, and Resolve still returns true for it.
  Cell* attacker = cell._enteringCell.Get();
  if (!attacker || attacker->_function != Cell::FUNCTION::HERD || cell.Group == 1) return;
  cell.Health -= cell._clawDamage;
  Orvane::Core::SoundManager::PlaySound(kHitSound, false);
  if (cell.Health <= 0) {
    cell.Eaten = true;
    TakeOver(cell, *attacker);
  }
}

void HitResolver::SwordHit(Cell& cell) {
  Cell* attacker = cell._enteringCell.Get();
  if (!attacker) return;
  if (attacker->_function == Cell::FUNCTION::HERD && cell.Group != 1) {
    cell.Eaten = true;
    Orvane::Core::SoundManager::PlaySound(kHitSound, false);
    cell.Health -= cell._swordDamage;
    if (cell.Health <= 0) TakeOver(cell, *attacker);
    return;
  }
  // Same sides never hurt each other; herd zombies that fight with swords are immune to them.
  const AttackMode* mode = cell._attackMode.Get();
  const bool swordZombie = cell.Group == 1 && mode && mode->Mode == AttackMode::MODE::SWORD;
  // This point is reached by attackers outside the herd, or when the struck cell is in group 1.
  if (cell.Group == attacker->Group || swordZombie) return;
  cell.Health -= cell._swordDamage;
  if (cell.Health <= 0) cell.EnterDying();
}

// The event goes out before EnterDying, so the player's handler reads the victim's shape and ties
// the new zombie to it before the dying begins.
void HitResolver::TakeOver(Cell& victim, Cell& attacker) {
  if (victim.Group == 3)
    PowerUpManager::RequestPowerUp(victim.Object().Position());
  else
    attacker.OnHerd.Raise(&victim);
  victim.EnterDying();
}
