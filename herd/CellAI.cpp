/*
 * Steps an enemy cell through a small state machine once per frame: LIMBO hooks the cell's events,
 * IDLE waits to be woken, MOVING does the work, and in DYING nothing more happens. Touches and the
 * cell's death only set flags, which the MOVING update reads in a fixed order: swimming, death,
 * movement, behaviour, attack and last the animation. _behaviourState ties these steps together:
 * the behaviour step changes it, the attack and animation steps see the change in the same frame,
 * and the movement step sees it in the next. Timers hold absolute scene times, so one left at 0 is
 * already due.
 */
#include "herd/CellAI.h"

#include <cmath>

#include "animation/SpriteAnimator.h"
#include "core/SoundManager.h"
#include "core/WalkPause.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/volumes/BoxVolume.h"
#include "herd/AttackMode.h"
#include "herd/Cell.h"
#include "herd/PirateList.h"
#include "world/EnvironmentSettings.h"

namespace {
constexpr int kFollowerLayer = 11;
constexpr int kLeaderLayer = 12;
constexpr int kWaterLayer = 23;
constexpr int kUnblockLayer = 26;
constexpr int kShotSound = 3;
constexpr int kStrokeSound = 6;
constexpr float kTauntFromX = -1.5f;  // enemies taunt once they are this far along the beach
const char* const kSplitPrefab = "Prefabs/AICell";

float Now() { return engine::Time::SceneTime(); }
}  // namespace

// Not listed are _playedThisFrame, which is cleared at every MOVING update, and the subscription
// ref with its tokens, which UpdateLimbo fills.
void CellAI::Describe(engine::FieldBuilder<CellAI>& f) {
  f.State("_speedX", &CellAI::_speedX)  // own speed along +x, units per second
      .Field("_cell", &CellAI::_cell)
      .State("_animator", &CellAI::_animator)
      .State("_collider", &CellAI::_collider)
      .Field("_cellGroup", &CellAI::_cellGroup)
      .Field("_minSpeed", &CellAI::_minSpeed)          // units per second
      .Field("_maxSpeed", &CellAI::_maxSpeed)          // units per second
      .Field("_runAwaySpeed", &CellAI::_runAwaySpeed)  // units per second, negative
      .Field("_behaviour", &CellAI::_behaviour)
      .State("_behaviourState", &CellAI::_behaviourState)
      .Field("SpeedMode", &CellAI::SpeedMode)
      .State("_attackMode", &CellAI::_attackMode)
      .Field("HasBombs", &CellAI::HasBombs)
      .State("_attackBlocked", &CellAI::_attackBlocked)
      .State("_swimming", &CellAI::_swimming)
      .State("_swim", &CellAI::_swim)
      .State("_state", &CellAI::_state)
      .Field("ShapeSet", &CellAI::ShapeSet)
      .State("_go", &CellAI::_go)
      .State("_die", &CellAI::_die)
      .Field("_attackFrequency", &CellAI::_attackFrequency)  // seconds between strokes
      .Field("_attackDuration", &CellAI::_attackDuration)    // seconds
      .Field("_bulletInterval", &CellAI::_bulletInterval)    // seconds between shots
      .State("_timeToAttack", &CellAI::_timeToAttack)        // scene time
      .State("_timeToStopAttacking", &CellAI::_timeToStopAttacking)
      .State("_attacking", &CellAI::_attacking)
      .State("_timeToStop", &CellAI::_timeToStop)  // scene time
      .State("_timeToMove", &CellAI::_timeToMove)  // scene time
      .Field("_stopTimeMin", &CellAI::_stopTimeMin)  // seconds
      .Field("_stopTimeMax", &CellAI::_stopTimeMax)
      .Field("_moveTimeMin", &CellAI::_moveTimeMin)
      .Field("_moveTimeMax", &CellAI::_moveTimeMax)
      .State("_inRange", &CellAI::_inRange);
}

// ---- setters used by the spawners ----

void CellAI::SetSpeedMode(SPEED_MODE mode, float minSpeed, float maxSpeed) {
  SpeedMode = mode;
  _minSpeed = minSpeed;
  _maxSpeed = maxSpeed;
  // A set speed applies at once, even to a cell already moving, and ignores maxSpeed. A random
  // speed is drawn only on waking, in UpdateIdle, and a mass-driven one follows the next mass
  // change.
  if (mode == SPEED_MODE::SET) _speedX = minSpeed;
}

void CellAI::SetBehaviour(BEHAVIOUR behaviour) {
  _behaviour = behaviour;
  // Runners need this reset: UpdateRunAway starts only from STANDING_STILL, while the field begins
  // as MOVING, in which a runner would hold its place and never flee.
  _behaviourState = BEHAVIOUR_STATE::STANDING_STILL;
}

void CellAI::SetAttackRate(float frequency, float duration, float bulletInterval) {
  _attackFrequency = frequency;
  _attackDuration = duration;
  _bulletInterval = bulletInterval;
}

void CellAI::SetShape(CellShapeList::SHAPE shape) {
  if (Cell* cell = _cell.Get()) cell->SetShape(shape);
}

void CellAI::SetShape(CellShapeList::SHAPE shape, int skin) {
  if (Cell* cell = _cell.Get()) cell->SetShape(shape, skin);
}

void CellAI::SetRandomShape(CellShapeList::SHAPE_SET set) {
  if (Cell* cell = _cell.Get()) cell->SetRandomShape(set, 0);
}

void CellAI::SetShapeSet(CellShapeList::SHAPE_SET set) {
  if (Cell* cell = _cell.Get()) cell->SetShapeSet(set);
}

void CellAI::DestroyShield() {
  if (Cell* cell = _cell.Get()) cell->DestroyShield();
}

// ---- contacts ----

// The pirates' bodies are triggers, so water reaches them as an overlap as well as a contact.
void CellAI::OnOverlapStay2D(engine::Collider2D& other) {
  if (other.Object().Layer() == kWaterLayer) _swim = true;
  See(other);
}

void CellAI::See(engine::Collider2D& other) {
  switch (other.Object().Layer()) {
    case kFollowerLayer:
    case kLeaderLayer:
      // Stays set after the touch ends, until UpdateRunAway consumes it.
      _inRange = true;
      break;
    case kUnblockLayer:
      // One touch is enough: nothing in this class blocks the attacks again.
      _attackBlocked = false;
      break;
    default:
      break;
  }
}

void CellAI::OnContactStay2D(const engine::Collision2D& collision) {
  if (collision.object && collision.object->Layer() == kWaterLayer) _swim = true;
}

// ---- the per-frame update ----

void CellAI::OnFrame() {
  switch (_state) {
    case STATE::LIMBO:
      UpdateLimbo();
      break;
    case STATE::IDLE:
      UpdateIdle();
      break;
    case STATE::MOVING:
      UpdateMoving();
      break;
    case STATE::SPLITTING:
    case STATE::DYING:
      break;
  }
}

void CellAI::UpdateLimbo() {
  Cell* cell = _cell.Get();
  if (!cell) return;
  cell->SetGroup(_cellGroup);
  cell->SetSplitPrefab(kSplitPrefab);
  // Remembers which cell holds the tokens, so Unsubscribe goes to that cell and not to whatever
  // _cell refers to by then.
  _subscribed = cell;
  // The handlers capture this, so they must be removed before the component goes; OnDestroyed does
  // that. Leaving LIMBO right after makes the subscription happen once.
  _splitToken = cell->OnSplit.Subscribe([this](Cell* a, Cell* b) { OnSplit(a, b); });
  _dieToken = cell->OnDie.Subscribe([this](Cell*) { _die = true; });
  _massToken = cell->OnMassChange.Subscribe([this](Cell* c) { OnMassChange(c); });
  _state = STATE::IDLE;
}

void CellAI::UpdateIdle() {
  const Cell* cell = _cell.Get();
  if (!_go && !(cell && cell->WakeOnStart)) return;
  _go = false;
  // A mass-driven cell matches neither case and keeps the speed from OnMassChange, or the initial
  // 1 if no change came.
  if (SpeedMode == SPEED_MODE::SET) _speedX = _minSpeed;
  else if (SpeedMode == SPEED_MODE::RANDOM) _speedX = engine::Random::Range(_minSpeed, _maxSpeed);
  FindAnimator();
  if (_animator) Play(kStandSlot);
  _state = STATE::MOVING;
}

void CellAI::UpdateMoving() {
  // Must be cleared before any step can play something, as KeepMotionLook reads it at the end of
  // the frame.
  _playedThisFrame = false;
  if (!_animator) FindAnimator();  // the shape was replaced
  if (_swim && !_swimming) StartSwimming();
  if (_die) {
    // Clearing the flag and entering DYING make the score count once. Without a cell there is no
    // score, but the state still changes.
    _die = false;
    if (const Cell* cell = _cell.Get()) OnPirateScore.Raise(1, cell->Object().Position());
    _state = STATE::DYING;
  } else {
    Move();
    UpdateBehaviour();
  }
  // A dead pirate strikes no more: a stroke played now would replace the death animation.
  if (_state != STATE::MOVING) return;
  Attack();
  KeepMotionLook();
}

// Happens once: water keeps setting _swim on each touch, but nothing here clears _swimming, so the
// caller's check stops a restart.
void CellAI::StartSwimming() {
  _swim = false;
  if (auto* box = Object().GetComponentInChildren<engine::BoxCollider2D>()) box->SetEnabled(false);
  Play(kSwimSlot);
  _swimming = true;
}

void CellAI::Move() {
  Cell* cell = _cell.Get();
  if (_behaviourState == BEHAVIOUR_STATE::RUNNING_AWAY) {
    if (cell) cell->RunawayTaunt();
  } else if (cell && Object().Position().x > kTauntFromX) {
    cell->Taunt();
  }
  // The scroll alone means standing still on the sand; a speed of 0 means keeping pace against the
  // scroll.
  const float s = EnvironmentSettings::Speed;
  float speed = s;
  switch (_behaviour) {
    case BEHAVIOUR::STATIONARY:
      break;
    case BEHAVIOUR::STATIONARY_RUN_AWAY:
      if (_behaviourState == BEHAVIOUR_STATE::MOVING) speed = 0;
      else if (_behaviourState == BEHAVIOUR_STATE::RUNNING_AWAY) speed = _runAwaySpeed * (EndOfLevel ? 2.f : 1.f) + s;
      break;
    case BEHAVIOUR::BERSERKER:
      if (_behaviourState == BEHAVIOUR_STATE::MOVING) speed = _speedX + s;
      break;
    case BEHAVIOUR::STOP_N_GO:
      if (_behaviourState == BEHAVIOUR_STATE::MOVING) speed = _speedX + s;
      else if (_behaviourState == BEHAVIOUR_STATE::RUNNING_AWAY) speed = 0;
      break;
  }
  Object().Translate({speed * engine::Time::FrameTime(), 0, 0}, engine::Space::World);
}

void CellAI::UpdateBehaviour() {
  switch (_behaviour) {
    case BEHAVIOUR::STATIONARY_RUN_AWAY:
      UpdateRunAway();
      break;
    case BEHAVIOUR::STOP_N_GO:
      UpdateStopAndGo();
      break;
    case BEHAVIOUR::BERSERKER:
      // The charge walks over the sand, so it shows the walk.
      if (!_attackBlocked && _behaviourState != BEHAVIOUR_STATE::MOVING) {
        _behaviourState = BEHAVIOUR_STATE::MOVING;
        Play(kWalkSlot);
      }
      break;
    case BEHAVIOUR::STATIONARY:
      break;
  }
}

// Gunners and the unarmed turn and run when the herd comes close; melee fighters never run.
void CellAI::UpdateRunAway() {
  if (_behaviourState != BEHAVIOUR_STATE::STANDING_STILL || !(_inRange || EndOfLevel)) return;
  // Consumed before the weapon check, so a melee fighter drops this sighting and stays where it
  // is.
  _inRange = false;
  // An enemy without an attack mode runs like an unarmed one.
  if (const AttackMode* mode = _attackMode.Get();
      mode && mode->Mode != AttackMode::MODE::GUN && mode->Mode != AttackMode::MODE::NONE)
    return;
  // This toggles the mirroring, so a second call would turn the cell back; the STANDING_STILL
  // check above limits it to the start of the run.
  TurnAround();
  Play(kWalkSlot);
  _behaviourState = BEHAVIOUR_STATE::RUNNING_AWAY;
}

void CellAI::UpdateStopAndGo() {
  using Orvane::Core::WalkPause;
  if (_behaviourState == BEHAVIOUR_STATE::RUNNING_AWAY) return;
  const bool walking = _behaviourState == BEHAVIOUR_STATE::MOVING;
  // Animation and state change together, and only when the step reports a change, so a walk or
  // pause under way is not restarted.
  switch (WalkPause::Step(walking, Now(), _timeToMove, _timeToStop, {_moveTimeMin, _moveTimeMax},
                          {_stopTimeMin, _stopTimeMax})) {
    case WalkPause::CHANGE::WALK:
      Play(kWalkSlot);
      _behaviourState = BEHAVIOUR_STATE::MOVING;
      break;
    case WalkPause::CHANGE::PAUSE:
      Play(kStandSlot);
      _behaviourState = BEHAVIOUR_STATE::STANDING_STILL;
      break;
    case WalkPause::CHANGE::NONE:
      break;
  }
}

// ---- attacks ----

void CellAI::Attack() {
  // Looked up again each frame until one is found; without one the enemy makes no attack.
  if (!_attackMode) _attackMode = Object().GetComponentInChildren<AttackMode>();
  if (!_attackMode || _attackBlocked) return;
  if (_behaviourState == BEHAVIOUR_STATE::RUNNING_AWAY) {
    _attacking = false;
    return;
  }
  // The attack must come first in the condition, as it also advances the timers. A bomb thus drops
  // only in a frame with an attack, at the same rate. ShowWeapon runs in either case, to switch
  // the weapon off after a stroke.
  if (AttackByMode() && HasBombs) Spawn(true);
  ShowWeapon();
}

bool CellAI::AttackByMode() {
  const float now = Now();
  switch (_attackMode->Mode) {
    case AttackMode::MODE::SWORD:
      // The pause counts from the end of a stroke, not its start. With a duration of 1 and a
      // frequency of 5, a stroke begun at 10 ends at 11 and the next begins at 16, so strokes
      // start about 6 seconds apart.
      if (_attacking && now >= _timeToStopAttacking) {
        _attacking = false;
        _timeToAttack = now + _attackFrequency;
      }
      if (!_attacking && now >= _timeToAttack) {
        _timeToStopAttacking = now + _attackDuration;
        Play(kAttackSlot, true);
        _attacking = true;
        Orvane::Core::SoundManager::PlaySound(kStrokeSound, false);
        return true;
      }
      return false;
    case AttackMode::MODE::GUN:
      if (now < _timeToAttack) return false;
      // Counted from now and not from the missed due time, so a long frame does not lead to a
      // burst of shots catching up.
      _timeToAttack = now + _bulletInterval;
      Spawn(false);
      Orvane::Core::SoundManager::PlaySound(kShotSound, false);
      return true;
    case AttackMode::MODE::NONE:
      if (now < _timeToAttack) return false;
      _timeToAttack = now + _bulletInterval;
      Orvane::Core::SoundManager::PlaySound(kStrokeSound, false);
      // Only a sound is made here, but it counts as an attack, so an unarmed bomber still drops
      // its bombs.
      return true;
    case AttackMode::MODE::CLAW:
      // Never reports an attack, so claw fighters use no timer here and drop no bombs.
      return false;
  }
  return false;
}

// The weapon hurts exactly while the stroke animation shows.
void CellAI::ShowWeapon() {
  engine::BoxVolume* weapon = _collider.Get();
  if (!weapon) return;
  const Orvane::Animation::SpriteAnimator* animator = _animator.Get();
  weapon->SetEnabled(animator && animator->GetCurrentAnimationIndex() == kAttackSlot);
}

void CellAI::Spawn(bool bomb) {
  const PirateList::Prefab& prefab = bomb ? PirateList::BombPrefab : PirateList::BulletPrefab;
  // With no prefab set nothing appears, though the caller's timer and sound go on as usual.
  if (prefab) prefab->Instantiate(Object().Position(), 0, nullptr);
}

// ---- looks ----

// Mirrors every picture of the cell: the sprites are drawn facing one way.
void CellAI::TurnAround() {
  for (engine::SpriteRenderer* renderer : Object().GetComponentsInChildren<engine::SpriteRenderer>(true))
    renderer->SetFlipX(!renderer->FlipX());
}

void CellAI::Play(int slot, bool returnToPrevious) {
  // Marked even without an animator: the flag says that this frame has already chosen its look.
  _playedThisFrame = true;
  if (Orvane::Animation::SpriteAnimator* animator = _animator.Get()) animator->Play(slot, returnToPrevious);
}

void CellAI::KeepMotionLook() {
  const Orvane::Animation::SpriteAnimator* animator = _animator.Get();
  if (!animator || _swimming || _playedThisFrame) return;
  const int current = animator->GetCurrentAnimationIndex();
  // Only the stand and the walk are corrected; a stroke or any other animation is left to run.
  if (current != kStandSlot && current != kWalkSlot) return;
  // Mirrors the speeds in Move: a stop-and-go cell in RUNNING_AWAY has speed 0, and a runner in
  // MOVING only holds against the scroll, so neither counts as walking.
  const bool overSand = _behaviourState == BEHAVIOUR_STATE::RUNNING_AWAY
                            ? _behaviour == BEHAVIOUR::STATIONARY_RUN_AWAY
                            : _behaviourState == BEHAVIOUR_STATE::MOVING &&
                                  (_behaviour == BEHAVIOUR::BERSERKER || _behaviour == BEHAVIOUR::STOP_N_GO);
  const int wanted = overSand ? kWalkSlot : kStandSlot;
  if (current != wanted) Play(wanted);
}

void CellAI::FindAnimator() {
  _animator = Object().GetComponentInChildren<Orvane::Animation::SpriteAnimator>();
  // The weapon volume is searched for below the animator's object, so it is renewed together with
  // the shape.
  if (Orvane::Animation::SpriteAnimator* animator = _animator.Get())
    _collider = animator->Object().GetComponentInChildren<engine::BoxVolume>(true);
  _attackMode = Object().GetComponentInChildren<AttackMode>();
}

// ---- handlers ----

// Both halves keep this cell's speed: a drawn speed is handed on as a set one.
void CellAI::OnSplit(Cell* a, Cell* b) {
  for (Cell* half : {a, b}) {
    if (!half) continue;
    CellAI* ai = half->Object().GetComponent<CellAI>();
    if (!ai) continue;
    ai->SpeedMode = SpeedMode == SPEED_MODE::RANDOM ? SPEED_MODE::SET : SpeedMode;
    // UpdateIdle copies _minSpeed into _speedX for a set speed, so both must carry the value. If
    // this cell drew 1.3, each half wakes with 1.3 instead of drawing anew.
    ai->_minSpeed = _speedX;
    ai->_speedX = _speedX;
    // The halves run their own LIMBO and IDLE steps first; the flag lets them pass IDLE without a
    // call to Go.
    ai->_go = true;
  }
}

void CellAI::OnMassChange(Cell* cell) {
  if (SpeedMode != SPEED_MODE::MASS_DRIVEN || !cell) return;
  // Heavier cells are slower, falling with the square root of the mass from _maxSpeed at 0 to
  // _minSpeed at 10000. With speeds 0.5 to 2, a mass of 2500 gives 2 + 1.5 * (50 * -0.01) = 1.25.
  // Nothing is clamped here, so larger masses go below _minSpeed.
  _speedX = _maxSpeed + (_maxSpeed - _minSpeed) * (std::sqrt(cell->Mass()) * -0.1f / 10);
}

void CellAI::OnDestroyed() { Unsubscribe(); }

void CellAI::Unsubscribe() {
  // Empty if the cell is gone or LIMBO was never left; then there is nothing to remove. The reset
  // below makes a second call do nothing.
  if (Cell* cell = _subscribed.Get()) {
    cell->OnSplit.Unsubscribe(_splitToken);
    cell->OnDie.Unsubscribe(_dieToken);
    cell->OnMassChange.Unsubscribe(_massToken);
  }
  _subscribed.Reset();
}
