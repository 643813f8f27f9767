#pragma once
// The gameplay object of every zombie, pirate and animal: a cell body with a life-state machine
// run once per frame. Outside requests (death, split, removal, hits recorded by the contact
// handlers) are flags consumed by the next update in a fixed order, at most one transition a
// frame. The cell owns its shape (through CellShape and the catalogue), applies its mass to
// scale, drag, tint, speeds and a percentage label, blinks invincible for a while after each
// wake-up of a herd zombie, splits into two half-mass cells, and dies leaving a corpse that
// drifts with the world until it is told that dying is over, a new zombie rises from it, or the
// world carries it out of the play area. A corpse nothing rises from also ends by itself once its
// death animation is done (fading out when it has none).
#include <cstdint>
#include <string>
#include <vector>

#include "cellengine/CellBase.h"
#include "cellengine/CellShape.h"
#include "engine/EnumNames.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "herd/CellShapeList.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
class TextLabel;
class Body2D;
}  // namespace engine
namespace Orvane::Animation {
class SpriteAnimator;
}
class AttackDrive;
class AttackMode;
class CellColor;
class Flammable;
class Herd;
class HerdInstinct;
class Taunt;

class Cell : public Orvane::CellEngine::CellBase {
 public:
  enum class STATE {
    LIMBO = 0,
    INERT = 1,
    ACTIVE = 2,
    SPLITTING = 3,
    DYING = 4,
    DEAD = 5,
    SNOOZING = 6,
    DESTROYED = 7
  };
  using SHAPE = CellShapeList::SHAPE;
  using SHAPE_SET = CellShapeList::SHAPE_SET;
  using FUNCTION = CellShapeList::FUNCTION;

  Cell();
  ~Cell() override;
  static void Describe(engine::FieldBuilder<Cell>& f);

  // Properties.
  float MaxMass() const { return _maxMass; }
  bool Burning() const;
  STATE State() const { return _cellState; }
  FUNCTION Function() const { return _function; }
  float TargetMass() const { return _targetMass; }
  bool IsInvincible() const { return _invincible; }

  // Mass: stored at once, applied (bounds, scale, drag, tint, speeds, label) at the next ACTIVE update.
  void SetMass(float mass);
  void SetTargetMass(float mass) { _targetMass = mass; }
  void SetDragToMassFactor(float factor) { _massToDragFactor = factor; }
  void SetGroup(int group) { Group = group; }
  void SetGravityMode(GRAVITY_MODE mode) { _gravityMode = mode; }
  void SetShapeSet(SHAPE_SET set) { _shapeSet = set; }
  void SetSplitPrefab(std::string prefabPath) { _splitPrefab = std::move(prefabPath); }
  void SetFunction(FUNCTION function) { _function = function; }

  // Shape: SetShape(shape) only stores it (the first update applies it); the others request an
  // application at the next ACTIVE update.
  void SetShape(SHAPE shape);
  void SetShape();
  void SetShape(SHAPE shape, int skin);
  void SetRandomShape(SHAPE_SET shapeSet, int skin);
  SHAPE GetShape() const { return _shape; }

  // Standing animation, then the body's sleep request.
  void Sleep();
  void Split() { _split = true; }
  void Die() { _die = true; }
  void DoneDying() { _doneDying = true; }
  // Waits on other's corpse until its death animation is done (or the corpse is gone, or a few
  // seconds have passed), snoozes, then rises from it.
  void WakeOnDone(Cell* other);
  // Takes the cell out of the game at once without a death (a removal zone); OnRemoved tells
  // whoever keeps it. Nothing happens to a cell that is dying or gone.
  void Remove();
  void Taunt();
  void RunawayTaunt();
  void DestroyShield();
  void Burn();
  bool IsActive() const { return _cellState == STATE::ACTIVE; }
  float MassToDrag(float dragFactor) const { return (_mass - 1) * dragFactor; }
  // Queues a mass increase, applied by an awake ACTIVE update without hits.
  void Grow(float amount, int group);

  // Contacts. The shape's trigger volume reports through OnCellEnter / OnCellStay; the body's
  // 2D triggers through OnOverlapStay2D. They only record flags for the next update.
  void OnCellEnter(engine::SceneObject* other);
  void OnCellStay(engine::SceneObject* other);
  // Whether a continuing touch of a volume on this layer sets the cell alight.
  bool CatchesFireFrom(int layer) const;
  void HitBySomething(engine::SceneObject* other);
  void SetEnteringCell(engine::SceneObject* other);
  void OnOverlapStay2D(engine::Collider2D& other) override;

  void OnFrame() override;
  void OnDestroyed() override;

  bool SetShapeOnWake = true;
  int Health = 100;
  bool DieAnmationDone = false;
  bool Eaten = false;
  engine::Ref<Herd> HerdContainer;

  engine::Event<Cell*, Cell*> OnSplit;  // the two halves, before they wake
  engine::Event<Cell*> OnDie;           // this cell starts dying
  engine::Event<Cell*> OnRemoved;       // this cell leaves the game without dying
  engine::Event<Cell*> OnMassChange;    // after every application of the mass
  engine::Event<Cell*> OnHerd;          // this herd zombie's weapon killed the victim
  engine::Event<float, int> OnGrow;     // a queued growth was applied

 private:
  friend class CellContacts;
  friend class HitResolver;
  friend class CellSplitter;
  friend class CellLooks;

  struct GrowStep {
    float amount;
    int group;
  };

  void UpdateLimbo();
  void UpdateInert();
  void UpdateActive();
  void UpdateDying();
  void UpdateSnoozing();
  void UpdateDead();
  void ActiveDecision();
  void Steer();
  void Wake();

  // Plays the death and enters DYING; the one way into that state.
  void EnterDying();
  void StartDying();
  void ForgetDeathAnimation();
  // The end of a corpse that no new zombie waits on; true when it is over.
  bool CorpseOver();
  bool OutOfPlayArea() const;
  bool HasDeathAnimation() const;

  engine::Ref<Orvane::Animation::SpriteAnimator> _spriteAnimator;
  int _clawDamage = 100;
  int _swordDamage = 100;
  int _projectileDamage = 100;
  engine::Ref<engine::SceneObject> _lastCollision;
  engine::Ref<engine::TextLabel> _percentageText;
  engine::Ref<engine::TextLabel> _percentageTextShadow;
  FUNCTION _function = FUNCTION::EAT;
  SHAPE _shape = SHAPE::CIRCLE;
  SHAPE_SET _shapeSet = SHAPE_SET::VIRUS;
  bool _randomShape = false;
  engine::Ref<Orvane::CellEngine::CellShape> _cellShape;
  int _skin = 0;
  engine::Ref<CellColor> _color;
  engine::Ref<::Taunt> _taunt;
  engine::Ref<::Taunt> _runawayTaunt;
  engine::Ref<HerdInstinct> _herdInstinct;
  engine::Ref<AttackDrive> _attackDrive;
  engine::Ref<engine::SceneObject> _shieldContainer;
  engine::Ref<engine::Body2D> _shield;
  float _targetMass = 1000;
  float _minSizeScale = 0.1f;
  float _maxSizeScale = 10;
  float _massToDragFactor = 0.001f;
  float _splitSpeed = 0.75f;  // units per second
  bool _die = false;
  bool _doneDying = false;
  bool _split = false;
  bool _destroy = false;
  bool _refreshMass = false;
  bool _resetShape = false;
  bool _scaleToMass = true;
  float _splitDistance = 0;
  float _splitFactor = 1;
  engine::Ref<Cell> _enteringCell;
  engine::Ref<engine::Collider2D> _collider;
  bool _wakeOnDone = false;
  engine::Ref<Cell> _victimCell;
  STATE _cellState = STATE::LIMBO;
  std::string _splitPrefab;
  std::vector<engine::Ref<Cell>> _splitCell;
  float _snoozeTime = 2;
  float _timeToStopSnoozing = 0;
  float _timeToStopWaiting = 0;
  bool _hitBySword = false;
  bool _hitByProjectile = false;
  bool _hitByClaw = false;
  bool _invincible = false;
  float _invincibleDuration = 2;
  float _timeToBeMortal = 0;
  float _blinkOnTime = 0.1f;
  float _blinkOffTime = 0.2f;
  float _timeToToggleBlink = 0;
  engine::Ref<engine::SpriteRenderer> _renderer;
  engine::Ref<engine::SceneObject> _pumpkinFlame;
  engine::Ref<AttackMode> _attackMode;
  engine::Ref<Flammable> _ignitable;
  std::vector<GrowStep> _growQueue;

  // Subscriptions, removed when the cell is destroyed.
  engine::Event<engine::SceneObject*>::Token _enterToken = 0;
  engine::Event<engine::SceneObject*>::Token _stayToken = 0;
  engine::Event<>::Token _burnedToken = 0;
  engine::Ref<Orvane::Animation::SpriteAnimator> _deathAnimator;
  std::uint64_t _deathToken = 0;
  bool _startedDying = false;
  bool _awaited = false;         // a new zombie will rise from this corpse
  float _deathTime = 0;          // scene time the dying began
  engine::Vec3 _deathPosition;   // where the corpse began to drift
  bool _burnDeathPending = false;  // burnt up while invincible: dies once mortal
};

BT_ENUM_NAMES(Cell::STATE, "LIMBO", "INERT", "ACTIVE", "SPLITTING", "DYING", "DEAD", "SNOOZING", "DESTROYED");
