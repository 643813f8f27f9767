#include "herd/Cell.h"

#include "animation/SpriteAnimator.h"
#include "core/SoundManager.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/GameSettings.h"
#include "herd/AttackDrive.h"
#include "herd/AttackMode.h"
#include "herd/CellColor.h"
#include "herd/CellContacts.h"
#include "herd/GameLayers.h"
#include "herd/CellLooks.h"
#include "herd/CellSplitter.h"
#include "herd/Flammable.h"
#include "herd/Herd.h"
#include "herd/HerdInstinct.h"
#include "herd/HitResolver.h"
#include "world/EnvironmentSettings.h"
#include "world/Taunt.h"

namespace {
// Animator slots of every character.
constexpr int kStandSlot = 0;
constexpr int kMoveSlot = 1;
constexpr int kDeathSlot = 3;
// Death sounds by group, and the money cell's.
constexpr int kHerdDeathSound = 14;
constexpr int kEnemyDeathSound = 13;
constexpr int kBonusDeathSound = 15;
constexpr int kMoneySound = 17;
constexpr int kRiseSound = 24;  // a new zombie gets up and joins the herd

// A corpse without a death animation lies this long, then fades out over kCorpseFade.
constexpr float kCorpseRest = 1.0f;
constexpr float kCorpseFade = 0.5f;
// A death animation that never reports its end still ends the corpse after this long.
constexpr float kCorpseLongest = 6.0f;
// Drifting this far from where it fell takes a corpse out of the play area (the view is
// under 20 units wide).
constexpr float kCorpseDriftLimit = 25.0f;
// A new zombie waits on its victim's corpse at most this long: a death animation that is never
// reported done (replaced by another, or looping) must not hold the recruit for ever.
constexpr float kRecruitWaitLongest = kCorpseLongest + 1.0f;

float Now() { return engine::Time::SceneTime(); }
}  // namespace

Cell::Cell() = default;
Cell::~Cell() = default;

void Cell::Describe(engine::FieldBuilder<Cell>& f) {
  f.Field("SetShapeOnWake", &Cell::SetShapeOnWake)
      .State("_spriteAnimator", &Cell::_spriteAnimator)
      .Field("Health", &Cell::Health)
      .Field("_clawDamage", &Cell::_clawDamage)
      .Field("_swordDamage", &Cell::_swordDamage)
      .Field("_projectileDamage", &Cell::_projectileDamage)
      .State("DieAnmationDone", &Cell::DieAnmationDone)
      .State("_lastCollision", &Cell::_lastCollision)
      .Field("_percentageText", &Cell::_percentageText)
      .Field("_percentageTextShadow", &Cell::_percentageTextShadow)
      .Field("HerdContainer", &Cell::HerdContainer)
      .Field("_function", &Cell::_function)
      .Field("_shape", &Cell::_shape)
      .Field("_shapeSet", &Cell::_shapeSet)
      .Field("_randomShape", &Cell::_randomShape)
      .State("_cellShape", &Cell::_cellShape)
      .Field("_skin", &Cell::_skin)
      .State("_color", &Cell::_color)
      .Field("_taunt", &Cell::_taunt)
      .Field("_runawayTaunt", &Cell::_runawayTaunt)
      .Field("_herdInstinct", &Cell::_herdInstinct)
      .Field("_attackDrive", &Cell::_attackDrive)
      .Field("_shieldContainer", &Cell::_shieldContainer)
      .State("_shield", &Cell::_shield)
      .Field("_targetMass", &Cell::_targetMass)  // the mass shown as 100 %
      .Field("_minSizeScale", &Cell::_minSizeScale)
      .Field("_maxSizeScale", &Cell::_maxSizeScale)
      .Field("_massToDragFactor", &Cell::_massToDragFactor)  // drag per unit of mass above 1
      .Field("_splitSpeed", &Cell::_splitSpeed)              // units per second
      .State("Eaten", &Cell::Eaten)
      .State("_die", &Cell::_die)
      .State("_doneDying", &Cell::_doneDying)
      .State("_split", &Cell::_split)
      .State("_destroy", &Cell::_destroy)
      .State("_refreshMass", &Cell::_refreshMass)
      .State("_resetShape", &Cell::_resetShape)
      .Field("_scaleToMass", &Cell::_scaleToMass)
      .Field("_splitDistance", &Cell::_splitDistance)  // units
      .State("_splitFactor", &Cell::_splitFactor)
      .State("_enteringCell", &Cell::_enteringCell)
      .State("_collider", &Cell::_collider)
      .State("_wakeOnDone", &Cell::_wakeOnDone)
      .State("_victimCell", &Cell::_victimCell)
      .State("_cellState", &Cell::_cellState)
      .Field("_splitPrefab", &Cell::_splitPrefab)
      .State("_splitCell", &Cell::_splitCell)
      .Field("_snoozeTime", &Cell::_snoozeTime)                  // seconds
      .State("_timeToStopSnoozing", &Cell::_timeToStopSnoozing)  // scene time
      .State("_timeToStopWaiting", &Cell::_timeToStopWaiting)    // scene time
      .State("_hitBySword", &Cell::_hitBySword)
      .State("_hitByProjectile", &Cell::_hitByProjectile)
      .State("_hitByClaw", &Cell::_hitByClaw)
      .State("_invincible", &Cell::_invincible)
      .Field("_invincibleDuration", &Cell::_invincibleDuration)  // seconds
      .State("_timeToBeMortal", &Cell::_timeToBeMortal)          // scene time
      .Field("_blinkOnTime", &Cell::_blinkOnTime)                // seconds shown
      .Field("_blinkOffTime", &Cell::_blinkOffTime)              // seconds hidden
      .State("_timeToToggleBlink", &Cell::_timeToToggleBlink)    // scene time
      .State("_renderer", &Cell::_renderer)
      .Field("_pumpkinFlame", &Cell::_pumpkinFlame)
      .State("_attackMode", &Cell::_attackMode)
      .Field("_ignitable", &Cell::_ignitable);
}

bool Cell::Burning() const {
  const Flammable* fire = _ignitable.Get();
  return fire && fire->IsOnFire();
}

// Several calls before the next active update collapse into one application of the last mass.
void Cell::SetMass(float mass) {
  _mass = mass;
  _refreshMass = true;
}

// Does not raise _resetShape: once the first update is past, UpdateActive redraws the cell only
// after one of the overloads that do.
void Cell::SetShape(SHAPE shape) {
  _shape = shape;
  _randomShape = false;
}

void Cell::SetShape() { _resetShape = true; }

void Cell::SetShape(SHAPE shape, int skin) {
  _skin = skin;
  SetShape(shape);
  _resetShape = true;
}

// The draw happens now and depends on _function, so SetFunction has to come before this call to
// influence it.
void Cell::SetRandomShape(SHAPE_SET shapeSet, int skin) {
  _shape = CellShapeList::GetRandomShape(shapeSet, _function);
  _skin = skin;
  _randomShape = false;
  _resetShape = true;
}

// The state does not change here; ActiveDecision moves the cell to INERT once it finds _awake off.
void Cell::Sleep() {
  if (Orvane::Animation::SpriteAnimator* animator = _spriteAnimator.Get()) animator->Play(kStandSlot, false);
  CellBase::Sleep();
}

void Cell::WakeOnDone(Cell* other) {
  _wakeOnDone = true;
  _victimCell = other;
  _timeToStopWaiting = Now() + kRecruitWaitLongest;
  if (other) other->_awaited = true;
}

void Cell::Remove() {
  if (_startedDying || _cellState == STATE::DESTROYED || IsDestroyed()) return;
  // Raised while the state is still the old one and the object still exists, so listeners can read
  // the cell.
  OnRemoved.Raise(this);
  _cellState = STATE::DESTROYED;
  engine::Destroy(&Object());
}

void Cell::Taunt() {
  // The leading :: is needed because inside Cell the name Taunt means this method, not the
  // component class.
  if (::Taunt* taunt = _taunt.Get()) taunt->Speak();
}

void Cell::RunawayTaunt() {
  if (::Taunt* runaway = _runawayTaunt.Get()) {
    // The object is switched on before it speaks, and the ordinary taunt is switched off below so
    // that the two do not show together.
    runaway->Object().SetActive(true);
    runaway->Speak();
  }
  if (::Taunt* taunt = _taunt.Get()) taunt->Object().SetActive(false);
}

void Cell::DestroyShield() {
  if (engine::SceneObject* shield = _shieldContainer.Get()) engine::Destroy(shield);
  // _shield points inside the container, so both references are dropped with it; a second call
  // then finds nothing to destroy.
  _shieldContainer.Reset();
  _shield.Reset();
}

void Cell::Burn() {
  if (Flammable* fire = _ignitable.Get()) fire->Burn();
}

// Steps are kept apart rather than summed, because OnGrow reports each one with its own group.
void Cell::Grow(float amount, int group) { _growQueue.push_back({amount, group}); }

void Cell::OnCellEnter(engine::SceneObject* other) { HitBySomething(other); }

void Cell::OnCellStay(engine::SceneObject* other) {
  HitBySomething(other);
  if (other && CatchesFireFrom(other->Layer())) Burn();
}

// Every fire sets a flammable cell alight, but the flames a burning zombie carries burn only the
// herd's enemies: a torch at the head of the herd must not set the formation behind it alight.
bool Cell::CatchesFireFrom(int layer) const {
  return layer == GameLayers::FIRE || (layer == GameLayers::HERD_FIRE && Group == 2);
}

void Cell::HitBySomething(engine::SceneObject* other) {
  if (other) CellContacts::Classify(*this, *other);
}

void Cell::SetEnteringCell(engine::SceneObject* other) {
  if (other) CellContacts::RecordAttacker(*this, *other);
}

void Cell::OnOverlapStay2D(engine::Collider2D& other) { CellContacts::BodyTrigger(*this, other.Object()); }

// ---- the per-frame update ----

void Cell::OnFrame() {
  CellBase::OnFrame();
  // The state is read once, so a transition made by a handler takes effect in the next frame.
  switch (_cellState) {
    case STATE::LIMBO:
      UpdateLimbo();
      break;
    case STATE::INERT:
      UpdateInert();
      break;
    case STATE::ACTIVE:
      UpdateActive();
      break;
    case STATE::SPLITTING:
      CellSplitter::Update(*this);
      break;
    case STATE::DYING:
      UpdateDying();
      break;
    case STATE::DEAD:
      UpdateDead();
      break;
    case STATE::SNOOZING:
      UpdateSnoozing();
      break;
    case STATE::DESTROYED:
      break;
  }
  // Comes after the state's step so that the labels see a mass applied in this frame.
  CellLooks::RefreshLabels(*this);
}

void Cell::UpdateLimbo() {
  _collider = Object().GetComponent<engine::Collider2D>();
  _cellShape = Object().GetComponent<Orvane::CellEngine::CellShape>();
  // Must come before a split can start; this first update is where the setting is copied into the
  // cell.
  _splitFactor = GameSettings::SplitFactor().Get();
  if (Orvane::CellEngine::CellShape* shape = _cellShape.Get()) {
    _enterToken = shape->CellEnter.Subscribe([this](engine::SceneObject* o) { OnCellEnter(o); });
    _stayToken = shape->CellStay.Subscribe([this](engine::SceneObject* o) { OnCellStay(o); });
  } else {
    engine::LogOnce("Cell: " + Object().Path() + " has no CellShape; it shows no shape and feels no touch");
  }
  // Despite its name, the flag acts here in the first update and not in Wake(). It needs
  // _cellShape to have been looked up above.
  if (SetShapeOnWake) CellLooks::ApplyShape(*this);
  if (engine::SceneObject* container = _shieldContainer.Get())
    _shield = container->GetComponentInChildren<engine::Body2D>(true);
  if (Flammable* fire = _ignitable.Get())
    _burnedToken = fire->OnBurned.Subscribe([this] {
      // Serves a cell that is mortal; the second flag survives the clearing done during
      // invincibility.
      _die = true;
      // A burn death is never lost: while invincible it waits for mortality.
      _burnDeathPending = true;
    });
  _cellState = STATE::INERT;
}

void Cell::UpdateInert() {
  if (_wakeOnDone) {
    const Cell* victim = _victimCell.Get();
    if (!victim) {
      _wakeOnDone = false;
      WakeUp();
    } else if (victim->DieAnmationDone || Now() >= _timeToStopWaiting) {
      _wakeOnDone = false;
      _timeToStopSnoozing = Now() + _snoozeTime;
      _cellState = STATE::SNOOZING;
    }
  } else if (_awake) {
    Wake();
  }
}

void Cell::Wake() {
  // Undoes the disabling done when the cell fell asleep in ActiveDecision.
  if (engine::Collider2D* collider = _collider.Get()) collider->SetEnabled(true);
  if (::Taunt* taunt = _taunt.Get()) taunt->Object().SetActive(true);
  if (Orvane::Animation::SpriteAnimator* animator = _spriteAnimator.Get()) animator->Play(kMoveSlot, false);
  // Group 1 is the herd. Its invincibility starts anew at each passage from INERT to ACTIVE, which
  // includes rising from a corpse.
  if (Group == 1) {
    _invincible = true;
    CellLooks::StartBlinking(*this);
    _timeToBeMortal = Now() + _invincibleDuration;
  }
  _cellState = STATE::ACTIVE;
}

void Cell::UpdateActive() {
  // Mass and shape are applied before the hits are resolved, so HitResolver works on the
  // up-to-date cell.
  if (_refreshMass) {
    _refreshMass = false;
    // A growth of 0 applies the stored mass as it is.
    CellLooks::ApplyMass(*this, 0);
  }
  if (_resetShape) {
    _resetShape = false;
    CellLooks::ApplyShape(*this);
  }
  if (_invincible) {
    CellLooks::UpdateBlinking(*this);
    // In the frame that ends invincibility the flags are left alone, so a hit recorded since the
    // previous update counts. Woken at 10 with a duration of 2, the cell is mortal from the first
    // update at 12 or later.
    if (Now() >= _timeToBeMortal) {
      CellLooks::StopBlinking(*this);
      _invincible = false;
    } else {
      // Hits during invincibility are lost, not deferred; a burn death waits (below).
      _hitBySword = _die = _hitByProjectile = _hitByClaw = false;
    }
  }
  // The fire has burnt the cell up: it cannot burn again, so its death is taken once mortal.
  if (_burnDeathPending && !_invincible) {
    // Brings back the _die that the clearing above removed; for a cell that was mortal all along
    // it merely confirms it.
    _burnDeathPending = false;
    _die = true;
  }
  // When the resolver reports the frame as used, a waiting split, removal or growth stays
  // requested for a later frame.
  if (!HitResolver::Resolve(*this)) ActiveDecision();
  Steer();
}

// The first request that applies: removal, split, growth while awake, or falling asleep.
void Cell::ActiveDecision() {
  if (_destroy) {
    _destroy = false;
    // UpdateDead does the rest in the next frame; as no death has started, it raises OnRemoved
    // there.
    _cellState = STATE::DEAD;
  } else if (_split) {
    // Cleared before the attempt, so a split that cannot start is dropped and not retried every
    // frame.
    _split = false;
    if (!CellSplitter::Start(*this)) return;
    // The parent must neither collide nor be seen while its halves move apart.
    if (engine::Collider2D* collider = _collider.Get()) collider->SetEnabled(false);
    CellLooks::HideLabels(*this);
    if (Orvane::CellEngine::CellShape* shape = _cellShape.Get()) shape->DisableShape(true);
    _cellState = STATE::SPLITTING;
  } else if (_awake) {
    if (_growQueue.empty()) return;
    // Copied before the erase, which would leave a reference dangling. One step is taken per
    // frame, so three queued steps need three awake frames without hits. A listener of OnGrow may
    // queue another.
    const GrowStep step = _growQueue.front();
    _growQueue.erase(_growQueue.begin());
    CellLooks::ApplyMass(*this, step.amount);
    OnGrow.Raise(step.amount, step.group);
  } else {
    // Growth still queued is kept and resumes after the next wake-up.
    if (engine::Collider2D* collider = _collider.Get()) collider->SetEnabled(false);
    _cellState = STATE::INERT;
  }
}

void Cell::Steer() {
  // Rebuilt from zero each time; otherwise the two contributions would pile up from frame to
  // frame.
  Offset = {};
  if (const HerdInstinct* instinct = _herdInstinct.Get()) Offset = instinct->Offset;
  if (const AttackDrive* drive = _attackDrive.Get()) Offset += drive->Offset;
}

// The corpse drifts with the world until it is told that dying is over, until the world carries
// it out of the play area (whoever waits on it: the recruit then rises where it stands), or until
// it ends by itself when no new zombie waits on it.
void Cell::UpdateDying() {
  if (_doneDying || OutOfPlayArea() || (!_awaited && CorpseOver())) {
    _doneDying = false;
    _cellState = STATE::DEAD;
  } else {
    StopPushingUp();
    StopPushingDown();
    Object().Translate({EnvironmentSettings::Speed * engine::Time::FrameTime(), 0, 0}, engine::Space::World);
  }
  Offset = {};
}

void Cell::UpdateDead() {
  // A removal request, not a death: whoever keeps the cell still hears that it left.
  if (!_startedDying) OnRemoved.Raise(this);
  _cellState = STATE::DESTROYED;
  engine::Destroy(&Object());
}

// Rises from the victim's corpse, which goes at its next update.
void Cell::UpdateSnoozing() {
  if (Now() < _timeToStopSnoozing) return;
  if (Cell* victim = _victimCell.Get()) {
    Object().SetPosition(victim->Object().Position());
    victim->_doneDying = true;
  }
  Orvane::Core::SoundManager::PlaySound(kRiseSound, false);
  WakeUp();
  _victimCell.Reset();
  _cellState = STATE::INERT;
}

// ---- dying ----

void Cell::EnterDying() {
  // Listeners of OnDie run inside this call and still see the state from before the death.
  StartDying();
  _cellState = STATE::DYING;
}

bool Cell::OutOfPlayArea() const {
  return engine::Vec3::Distance(Object().Position(), _deathPosition) > kCorpseDriftLimit;
}

bool Cell::CorpseOver() {
  const float since = Now() - _deathTime;
  if (HasDeathAnimation()) return DieAnmationDone || since >= kCorpseLongest;
  // No death to play: the corpse falls over backwards, then fades out.
  CellLooks::ShowCorpseFall(*this, std::min(since / kCorpseRest, 1.0f));
  const float fade = (since - kCorpseRest) / kCorpseFade;
  if (fade > 0) CellLooks::SetCorpseFade(*this, std::min(fade, 1.0f));
  return fade >= 1;
}

bool Cell::HasDeathAnimation() const {
  // Slot 3 exists only in a list of at least four entries, and it may still be filled with NONE.
  const Orvane::Animation::SpriteAnimator* animator = _spriteAnimator.Get();
  return animator && static_cast<int>(animator->Animations.size()) > kDeathSlot &&
         animator->Animations[kDeathSlot] != Orvane::Animation::ANIMATION_ID::NONE;
}

void Cell::StartDying() {
  _startedDying = true;
  _deathTime = Now();
  _deathPosition = Object().Position();
  CellLooks::ShowPumpkinFlame(*this, false);
  Sleep();
  switch (Group) {
    case 1:
      Orvane::Core::SoundManager::PlaySound(kHerdDeathSound, false);
      break;
    case 2:
      Orvane::Core::SoundManager::PlaySound(kEnemyDeathSound, false);
      break;
    case 3:
      Orvane::Core::SoundManager::PlaySound(kBonusDeathSound, false);
      break;
    default:
      break;
  }
  for (const auto& taunt : {_taunt, _runawayTaunt})
    if (::Taunt* t = taunt.Get()) t->Object().SetActive(false);
  if (HerdInstinct* instinct = _herdInstinct.Get()) instinct->SetEnabled(false);
  if (AttackDrive* drive = _attackDrive.Get()) drive->SetEnabled(false);
  if (engine::Collider2D* collider = _collider.Get()) collider->SetEnabled(false);
  if (Orvane::Animation::SpriteAnimator* animator = _spriteAnimator.Get()) {
    ForgetDeathAnimation();
    _deathAnimator = animator;
    _deathToken = animator->OnDone.Subscribe([this](Orvane::Animation::ANIMATION_ID, int index) {
      if (index != kDeathSlot) return;  // another animation's end says nothing about the death
      DieAnmationDone = true;
      ForgetDeathAnimation();
    });
    animator->Play(kDeathSlot, false);
  }
  OnDie.Raise(this);
  if (_function == FUNCTION::PAY) Orvane::Core::SoundManager::PlaySound(kMoneySound, false);
}

void Cell::ForgetDeathAnimation() {
  // Uses the animator that was subscribed to, which need not be the current _spriteAnimator.
  // Calling this with no subscription is harmless.
  if (Orvane::Animation::SpriteAnimator* animator = _deathAnimator.Get()) animator->OnDone.Unsubscribe(_deathToken);
  _deathAnimator.Reset();
  _deathToken = 0;
}

// The handlers capture this cell, so a shape, fire or animator that outlives it must no longer
// call them.
void Cell::OnDestroyed() {
  if (Orvane::CellEngine::CellShape* shape = _cellShape.Get()) {
    shape->CellEnter.Unsubscribe(_enterToken);
    shape->CellStay.Unsubscribe(_stayToken);
  }
  if (Flammable* fire = _ignitable.Get()) fire->OnBurned.Unsubscribe(_burnedToken);
  ForgetDeathAnimation();
  _cellState = STATE::DESTROYED;
}
