#pragma once
// A herd zombie's weapon, on a child object with a 2D detection trigger. An enemy body in range
// (layer 9) starts an attack: the attack animation plays once, the weapon's hit volume is on
// exactly during the animation's event frames, and a cooldown follows. While the enemy is ahead
// (smaller x: the herd walks towards -x) and active, the drive steers the zombie towards it
// through Offset, which the cell adds to its steering. A removal zone (layer 20) touching the
// trigger removes the zombie at once.
#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"

namespace engine {
class BoxVolume;
class Collider2D;
}  // namespace engine
namespace Orvane::Animation {
class SpriteAnimator;
}
class Cell;

class AttackDrive : public engine::Component {
 public:
  enum class STATE { IDLE = 0, ATTACKING = 1, COOLDOWN = 2 };
  enum class CHASE_STATE { IDLE = 0, CHASING = 1 };
  static void Describe(engine::FieldBuilder<AttackDrive>& f);

  // Request an attack (the template's use; also a cell touched by an enemy detector).
  void StartAttack() { _attack = true; }
  STATE State() const { return _state; }
  CHASE_STATE ChaseState() const { return _chaseState; }
  Cell* Target() const { return _target.Get(); }

  void OnFrame() override;
  void OnPhysicsStep() override;
  void OnOverlapStay2D(engine::Collider2D& other) override;

  engine::Vec2 Offset;  // output: chase displacement for this physics step

 private:
  void UpdateChase();
  void UpdateAttack();
  void FindWeapon();
  void ShowWeaponOnEventFrame();
  void SetWeapon(bool on);
  // The target is gone, not active, or not ahead of the drive.
  bool TargetLost() const;
  // The zombie the drive belongs to is playing (ACTIVE); true when the drive has no cell above it.
  bool OwnerActive() const;

  STATE _state = STATE::IDLE;
  CHASE_STATE _chaseState = CHASE_STATE::IDLE;
  bool _attack = false;
  engine::Ref<engine::SceneObject> _lastTarget;
  engine::Ref<engine::SceneObject> _newTarget;
  engine::Ref<Cell> _target;
  mutable engine::Ref<Cell> _owner;  // the zombie's cell, found once: asked on every overlap
  engine::Vec3 _newPos;
  float _speed = 1;    // fraction of the distance to the target closed per second
  float _maxStep = 1;  // units per physics step, per axis
  engine::Ref<engine::Collider2D> _scanner;
  engine::Ref<Orvane::Animation::SpriteAnimator> _spriteAnimator;
  engine::Ref<engine::BoxVolume> _collider;
  float _attackFrequency = 1;  // seconds of cooldown after an attack starts
  float _timeToAttack = 0;
};

BT_ENUM_NAMES(AttackDrive::STATE, "IDLE", "ATTACKING", "COOLDOWN");
BT_ENUM_NAMES(AttackDrive::CHASE_STATE, "IDLE", "CHASING");
