/*
 * Lets a zombie's trigger start attacks and steer a chase. Overlaps merely leave a request in
 * _attack and _newTarget; OnFrame feeds it to two separate state machines, one choosing whom to
 * chase and one running the weapon. OnPhysicsStep then turns the chased target into Offset. The
 * two machines share _attack, so their order within a frame matters.
 */
#include "herd/AttackDrive.h"

#include <algorithm>
#include <cmath>

#include "animation/SpriteAnimator.h"
#include "core/SoundManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/volumes/BoxVolume.h"
#include "herd/Cell.h"
#include "herd/GameLayers.h"

namespace {
constexpr int kAttackSlot = 2;
constexpr int kAttackSound = 5;

// Limits a step's size but keeps its sign: with a maximum of 1, -2 becomes -1 and 0.4 stays 0.4.
float CutStep(float step, float maxStep) { return std::fabs(step) > maxStep ? std::copysign(maxStep, step) : step; }
}  // namespace

void AttackDrive::Describe(engine::FieldBuilder<AttackDrive>& f) {
  f.State("_state", &AttackDrive::_state)
      .State("_chaseState", &AttackDrive::_chaseState)
      .State("_attack", &AttackDrive::_attack)
      .State("_lastTarget", &AttackDrive::_lastTarget)
      .State("_newTarget", &AttackDrive::_newTarget)
      .State("_target", &AttackDrive::_target)
      .State("_newPos", &AttackDrive::_newPos)
      .Field("_speed", &AttackDrive::_speed)      // fraction of the distance per second
      .Field("_maxStep", &AttackDrive::_maxStep)  // units per physics step, per axis
      .State("Offset", &AttackDrive::Offset)
      .Field("_scanner", &AttackDrive::_scanner)
      .State("_spriteAnimator", &AttackDrive::_spriteAnimator)
      .State("_collider", &AttackDrive::_collider)
      .Field("_attackFrequency", &AttackDrive::_attackFrequency)  // seconds
      .State("_timeToAttack", &AttackDrive::_timeToAttack);       // scene time
}

void AttackDrive::OnOverlapStay2D(engine::Collider2D& other) {
  switch (other.Object().Layer()) {
    case GameLayers::REMOVAL_ZONE:
      if (engine::SceneObject* zombie = Object().Parent()) {
        // Through the cell, so that whoever keeps it hears that it left.
        if (Cell* cell = zombie->GetComponent<Cell>())
          cell->Remove();
        else
          engine::Destroy(zombie);
      }
      break;
    case GameLayers::ENEMY:
      // Only a playing zombie fights; a recruit still waiting at its spawn point does not.
      if (!OwnerActive()) break;
      _attack = true;
      // With several enemies in range, the last one reported before the frame wins.
      _newTarget = &other.Object();
      break;
    default:
      break;
  }
}

void AttackDrive::OnFrame() {
  if (!OwnerActive()) _attack = false;
  // Must run before UpdateAttack, which clears _attack; the other way round an idle chase would
  // miss the request.
  UpdateChase();
  UpdateAttack();
}

// The owner is looked up through the parent and kept once found; while there is none, the search
// repeats on each call.
bool AttackDrive::OwnerActive() const {
  const Cell* cell = _owner.Get();
  if (!cell) {
    const engine::SceneObject* zombie = Object().Parent();
    cell = zombie ? zombie->GetComponent<Cell>() : nullptr;
    _owner = const_cast<Cell*>(cell);
  }
  return !cell || cell->IsActive();
}

bool AttackDrive::TargetLost() const {
  const Cell* target = _target.Get();
  // Ahead means a smaller x: from x 5 a target at 4 is kept and one at 6 is lost. An equal x still
  // counts as ahead.
  return !target || !target->IsActive() || target->Object().Position().x > Object().Position().x;
}

void AttackDrive::UpdateChase() {
  switch (_chaseState) {
    case CHASE_STATE::CHASING:
      if (TargetLost()) _chaseState = CHASE_STATE::IDLE;
      break;
    case CHASE_STATE::IDLE:
      // The object chased last is not picked again until another one has been chased.
      if (_attack && _newTarget && !(_newTarget == _lastTarget)) {
        // A body with no Cell at or above it leaves _target empty, and TargetLost ends that chase
        // on the next frame.
        _target = _newTarget->GetComponentInParent<Cell>();
        _lastTarget = _newTarget;
        _chaseState = CHASE_STATE::CHASING;
      }
      break;
  }
}

void AttackDrive::UpdateAttack() {
  switch (_state) {
    case STATE::IDLE:
      if (!_attack) break;
      // Consumed even if no animator turns up; the state then stays IDLE and the next request
      // searches again.
      _attack = false;
      if (!_spriteAnimator) FindWeapon();
      if (Orvane::Animation::SpriteAnimator* animator = _spriteAnimator.Get()) {
        animator->Play(kAttackSlot, true);
        Orvane::Core::SoundManager::PlaySound(kAttackSound, false);
        _state = STATE::ATTACKING;
      }
      break;
    case STATE::ATTACKING:
      // ATTACKING lasts a single frame, which sets the deadline: at scene time 5 with a frequency
      // of 1, the cooldown ends at 6. The animation plays on during COOLDOWN, so the weapon is
      // still switched there.
      _timeToAttack = engine::Time::SceneTime() + _attackFrequency;
      ShowWeaponOnEventFrame();
      _state = STATE::COOLDOWN;
      break;
    case STATE::COOLDOWN:
      if (engine::Time::SceneTime() >= _timeToAttack) {
        // Switched off explicitly, because the animation may still be on an event frame and IDLE
        // no longer updates the weapon.
        SetWeapon(false);
        _attack = false;  // a request made during the cooldown is dropped
        _state = STATE::IDLE;
      } else {
        ShowWeaponOnEventFrame();
      }
      break;
  }
}

// The zombie's animator, and the weapon's hit volume below it (inactive ones included).
void AttackDrive::FindWeapon() {
  engine::SceneObject* zombie = Object().Parent();
  if (!zombie) return;
  _spriteAnimator = zombie->GetComponentInChildren<Orvane::Animation::SpriteAnimator>();
  if (Orvane::Animation::SpriteAnimator* animator = _spriteAnimator.Get())
    _collider = animator->Object().GetComponentInChildren<engine::BoxVolume>(true);
}

void AttackDrive::ShowWeaponOnEventFrame() {
  const Orvane::Animation::SpriteAnimator* animator = _spriteAnimator.Get();
  // Without an animator the weapon is off.
  SetWeapon(animator && animator->IsEventFrame());
}

void AttackDrive::SetWeapon(bool on) {
  if (engine::BoxVolume* weapon = _collider.Get()) weapon->SetEnabled(on);
}

void AttackDrive::OnPhysicsStep() {
  // Cleared first, so a finished chase leaves no old displacement behind.
  Offset = {};
  // Checked again because the target may have gone since the last OnFrame; the check also guards
  // the use of _target below.
  if (_chaseState != CHASE_STATE::CHASING || TargetLost()) return;
  const engine::Vec3 p = Object().Position();
  const engine::Vec3 aim = _target->Object().Position();
  // Capped at 1 so that a high speed or long step cannot carry the zombie past its target.
  const float t = std::clamp(_speed * engine::Time::PhysicsStepTime(), 0.0f, 1.0f);
  _newPos = p + (aim - p) * t;
  // A target 100 units away with speed 1 and a step of 0.02 s asks for 2 units, cut to a _maxStep
  // of 1. Each axis is cut on its own, so a cut step may point slightly off the target.
  _newPos.x = p.x + CutStep(_newPos.x - p.x, _maxStep);
  _newPos.y = p.y + CutStep(_newPos.y - p.y, _maxStep);
  Offset = {_newPos.x - p.x, _newPos.y - p.y};
}
