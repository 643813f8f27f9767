#pragma once
// Drives an enemy cell along the beach: it drifts with the world, stands, charges, stops and
// goes, or turns and runs from the herd, taunts, and attacks as its shape's attack mode says
// (sword strokes, bullets, unarmed blows, and bombs on top for bombers). All motion is a direct
// move along world x: the world's scroll (towards +x, where the herd is) plus the cell's own
// speed. Attacks and the berserker's charge wait until an unblocking zone (layer 26) is touched.
#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "herd/CellShapeList.h"

namespace engine {
class BoxVolume;
class Collider2D;
struct Collision2D;
}  // namespace engine
namespace Orvane::Animation {
class SpriteAnimator;
}
class AttackMode;
class Cell;

class CellAI : public engine::Component {
 public:
  enum class SPEED_MODE { RANDOM = 0, SET = 1, MASS_DRIVEN = 2 };
  enum class BEHAVIOUR { STATIONARY = 0, STATIONARY_RUN_AWAY = 1, BERSERKER = 2, STOP_N_GO = 3 };
  enum class BEHAVIOUR_STATE { STANDING_STILL = 0, MOVING = 1, RUNNING_AWAY = 2 };
  enum class STATE { LIMBO = 0, IDLE = 1, MOVING = 2, SPLITTING = 3, DYING = 4 };

  // Animator slots of an enemy.
  static constexpr int kStandSlot = 0;
  static constexpr int kWalkSlot = 1;
  static constexpr int kAttackSlot = 2;
  static constexpr int kSwimSlot = 5;

  static void Describe(engine::FieldBuilder<CellAI>& f);

  // Set by the game controller when the level ends: runners run twice as fast.
  static inline bool EndOfLevel = false;
  // Raised with the number of pirates and the place when an enemy driven here dies.
  static inline engine::Event<int, engine::Vec3> OnPirateScore;

  void SetSpeedMode(SPEED_MODE mode, float minSpeed, float maxSpeed);
  void SetBehaviour(BEHAVIOUR behaviour);
  void SetAttackRate(float frequency, float duration, float bulletInterval);
  void SetRunAwaySpeed(float speed) { _runAwaySpeed = -(speed < 0 ? -speed : speed); }
  void SetShape(CellShapeList::SHAPE shape);
  void SetShape(CellShapeList::SHAPE shape, int skin);
  void SetRandomShape(CellShapeList::SHAPE_SET set);
  void SetShapeSet(CellShapeList::SHAPE_SET set);
  void DestroyShield();
  void Go() { _go = true; }

  Cell* DrivenCell() const { return _cell.Get(); }
  STATE State() const { return _state; }
  BEHAVIOUR Behaviour() const { return _behaviour; }
  BEHAVIOUR_STATE BehaviourState() const { return _behaviourState; }
  float SpeedX() const { return _speedX; }
  float RunAwaySpeed() const { return _runAwaySpeed; }
  float AttackFrequency() const { return _attackFrequency; }
  float AttackDuration() const { return _attackDuration; }
  float BulletInterval() const { return _bulletInterval; }
  bool AttackBlocked() const { return _attackBlocked; }
  bool Attacking() const { return _attacking; }
  bool Swimming() const { return _swimming; }

  void OnFrame() override;
  void OnDestroyed() override;
  // The cell's own triggers: herd zombies, unblocking zones and water.
  void OnOverlapStay2D(engine::Collider2D& other) override;
  // A lookout's trigger: herd zombies and unblocking zones only.
  void See(engine::Collider2D& other);
  void OnContactStay2D(const engine::Collision2D& collision) override;

  SPEED_MODE SpeedMode = SPEED_MODE::MASS_DRIVEN;
  bool HasBombs = false;
  CellShapeList::SHAPE_SET ShapeSet = CellShapeList::SHAPE_SET::GEO;

 private:
  void UpdateLimbo();
  void UpdateIdle();
  void UpdateMoving();
  void StartSwimming();
  void Move();
  void UpdateBehaviour();
  void UpdateRunAway();
  void UpdateStopAndGo();
  void Attack();
  // One attack of the cell's mode this frame; true when one was made.
  bool AttackByMode();
  void ShowWeapon();
  void TurnAround();
  // Shows the walk while the cell moves over the sand and the stand otherwise, once nothing
  // else was played this frame: a stroke started with a charge returns to a stale animation.
  void KeepMotionLook();
  void Play(int slot, bool returnToPrevious = false);
  void FindAnimator();
  void Spawn(bool bomb);
  void Unsubscribe();

  void OnSplit(Cell* a, Cell* b);
  void OnMassChange(Cell* cell);

  float _speedX = 1;  // own speed along +x, units per second
  engine::Ref<Cell> _cell;
  engine::Ref<Orvane::Animation::SpriteAnimator> _animator;
  engine::Ref<engine::BoxVolume> _collider;
  int _cellGroup = 2;
  float _minSpeed = 0.5f;
  float _maxSpeed = 2;
  float _runAwaySpeed = -0.5f;
  BEHAVIOUR _behaviour = BEHAVIOUR::BERSERKER;
  BEHAVIOUR_STATE _behaviourState = BEHAVIOUR_STATE::MOVING;
  engine::Ref<AttackMode> _attackMode;
  bool _attackBlocked = true;
  bool _swimming = false;
  bool _swim = false;
  STATE _state = STATE::LIMBO;
  bool _go = false;
  bool _die = false;
  float _attackFrequency = 5;  // seconds between sword strokes
  float _attackDuration = 1;   // seconds of a stroke
  float _bulletInterval = 2;   // seconds between shots and unarmed blows
  float _timeToAttack = 0;
  float _timeToStopAttacking = 0;
  bool _attacking = false;
  float _timeToStop = 0;
  float _timeToMove = 0;
  float _stopTimeMin = 1;
  float _stopTimeMax = 2;
  float _moveTimeMin = 1;
  float _moveTimeMax = 5;
  bool _inRange = false;
  bool _playedThisFrame = false;

  engine::Ref<Cell> _subscribed;
  engine::Event<Cell*, Cell*>::Token _splitToken = 0;
  engine::Event<Cell*>::Token _dieToken = 0;
  engine::Event<Cell*>::Token _massToken = 0;
};

BT_ENUM_NAMES(CellAI::SPEED_MODE, "RANDOM", "SET", "MASS_DRIVEN");
BT_ENUM_NAMES(CellAI::BEHAVIOUR, "STATIONARY", "STATIONARY_RUN_AWAY", "BERSERKER", "STOP_N_GO");
BT_ENUM_NAMES(CellAI::BEHAVIOUR_STATE, "STANDING_STILL", "MOVING", "RUNNING_AWAY");
BT_ENUM_NAMES(CellAI::STATE, "LIMBO", "IDLE", "MOVING", "SPLITTING", "DYING");
