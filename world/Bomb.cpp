/*
 * Takes one bomb from throw to removal with a state machine stepped once per frame. Each frame
 * clears _offset, lets the current state fill it, adds the world's drift and applies the sum in a
 * single Translate. Landing fixes the scene time of the blast, Explode switches the blast objects
 * on, and Grow widens them until both are full. Shoving cells happens apart from this, in physics
 * callbacks that act only while the state is EXPLODING.
 */
#include "world/Bomb.h"

#include <cmath>

#include "core/SoundManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/volumes/SphereVolume.h"
#include "herd/Cell.h"
#include "world/EnvironmentSettings.h"
#include "world/ScreenShake.h"

namespace {
constexpr float kExplosionLife = 1;  // seconds the explosion effect stays
constexpr float kBlastShake = 0.2f, kBlastShakeSeconds = 0.45f;  // world units, seconds

void SetActive(engine::Component* c, bool active) {
  if (c) c->Object().SetActive(active);
}
}  // namespace

void Bomb::Describe(engine::FieldBuilder<Bomb>& f) {
  f.Field("ThrowSpeed", &Bomb::ThrowSpeed)              // units per second
      .Field("ThrowDistance", &Bomb::ThrowDistance)      // units
      .Field("Amplitude", &Bomb::Amplitude)              // units
      .Field("DetonationDelay", &Bomb::DetonationDelay)  // seconds
      .Field("BlastRange", &Bomb::BlastRange)            // units
      .Field("PushRange", &Bomb::PushRange)              // units
      .Field("_push", &Bomb::_push)
      .Field("_damage", &Bomb::_damage)
      .Field("_sprite", &Bomb::_sprite)
      .Field("_explosionPrefab", &Bomb::_explosionPrefab)
      .State("_state", &Bomb::_state)
      .State("_throw", &Bomb::_throw)
      .Field("_pushSpeed", &Bomb::_pushSpeed)        // units per second
      .Field("_damageSpeed", &Bomb::_damageSpeed)    // units per second
      .Field("_pushStrength", &Bomb::_pushStrength)  // units per second
      .State("_currentDistance", &Bomb::_currentDistance)
      .State("_lastAmplitude", &Bomb::_lastAmplitude)
      .State("_timeToBlow", &Bomb::_timeToBlow)
      .State("_pushed", &Bomb::_pushed)
      .State("_offset", &Bomb::_offset);
}

void Bomb::OnFrame() {
  const float dt = engine::Time::FrameTime();
  _offset = {};
  switch (_state) {
    case STATE::LIMBO:
      _state = STATE::IDLE;
      break;
    case STATE::IDLE:
      if (!_throw) break;
      _throw = false;
      _currentDistance = 0;
      _lastAmplitude = 0;
      _state = STATE::MOVING;
      break;
    case STATE::MOVING:
      if (Move()) {
        _timeToBlow = engine::Time::SceneTime() + DetonationDelay;
        _state = STATE::DELAYING;
      }
      break;
    case STATE::DELAYING:
      if (engine::Time::SceneTime() >= _timeToBlow) Explode();
      break;
    case STATE::EXPLODING:
      Grow();
      break;
    case STATE::DONE:
      // Leaving DONE together with the request keeps Destroy to one call, even if another frame
      // runs before the removal.
      _state = STATE::CLEANING_UP;
      engine::Destroy(&Object());
      break;
    case STATE::CLEANING_UP:
      break;
  }
  // Added in every state, so a bomb lying still keeps up with the moving beach.
  _offset.x += EnvironmentSettings::Speed * dt;
  Object().Translate(_offset, engine::Space::Self);
}

// The arch is half a sine wave over ThrowDistance, and _offset takes only the change in height
// since the last frame. With distance 2 and amplitude 1, h is 0.71 at 0.5, 1 at 1 and 0 at 2.
// ThrowDistance is a divisor and must not be zero.
bool Bomb::Move() {
  const float dt = engine::Time::FrameTime();
  const float s = ThrowSpeed * dt;
  _currentDistance += s;
  const float h = Amplitude * std::sin(kPi * _currentDistance / ThrowDistance);
  // The extra dt adds one unit per second along x that _currentDistance does not count: with speed
  // 2 and distance 2 the throw lasts about 1 second and covers about 3 units, drift aside.
  _offset = {s + dt, h - _lastAmplitude, 0};
  _lastAmplitude = h;
  return _currentDistance >= ThrowDistance;
}

void Bomb::Explode() {
  SetActive(_push.Get(), true);
  SetActive(_damage.Get(), true);
  Orvane::Core::SoundManager::PlaySound(kBlastSound, false);
  if (const engine::Template* effect = _explosionPrefab.Get()) {
    if (engine::SceneObject* blast = effect->Instantiate(Object().Position(), 0, &Object()))
      engine::Destroy(blast, kExplosionLife);
  }
  ScreenShake::Request(kBlastShake, kBlastShakeSeconds);
  _state = STATE::EXPLODING;
}

void Bomb::Grow() {
  const float dt = engine::Time::FrameTime();
  engine::CircleCollider2D* push = _push.Get();
  engine::SphereVolume* damage = _damage.Get();
  // The radius is tested before it grows, so it can end above its range by less than one step: at
  // 5 units per second and a frame of 0.02 seconds, 0.95 becomes 1.05 for a range of 1.
  if (push && push->Radius() < PushRange) push->SetRadius(push->Radius() + _pushSpeed * dt);
  if (damage && damage->Radius() < BlastRange) {
    damage->SetRadius(damage->Radius() + _damageSpeed * dt);
    if (engine::SceneObject* sprite = _sprite.Get()) {
      engine::Vec3 scale = sprite->LocalScale();
      scale.x += _damageSpeed * dt;
      scale.y += _damageSpeed * dt;
      sprite->SetLocalScale(scale);
    }
  } else if (engine::SceneObject* sprite = _sprite.Get()) {
    sprite->SetActive(false);
  }
  // A missing collider counts as finished; otherwise the bomb would never leave EXPLODING.
  const bool pushDone = !push || push->Radius() >= PushRange;
  const bool damageDone = !damage || damage->Radius() >= BlastRange;
  if (pushDone && damageDone) {
    SetActive(push, false);
    SetActive(damage, false);
    // Needed when the damage sphere fills up in this very frame, because the branch above that
    // hides the picture has not run then.
    if (engine::SceneObject* sprite = _sprite.Get()) sprite->SetActive(false);
    _state = STATE::DONE;
  }
}

// Shoves a living cell touched by the push circle straight away from the blast.
void Bomb::OnOverlapStay2D(engine::Collider2D& other) {
  if (_state != STATE::EXPLODING || !_push) return;
  Cell* cell = other.Object().GetComponent<Cell>();  // the cell's own body, not its detectors
  if (!cell || !cell->IsActive()) return;
  engine::SceneObject& target = cell->Object();
  const engine::Vec3 centre = _push->Object().Position();
  engine::Vec3 away = target.Position() - centre;
  away.z = 0;
  const float length = std::sqrt(away.x * away.x + away.y * away.y);
  // A cell at the centre has no direction to normalise, and dividing by a length near zero must be
  // avoided, so it goes towards +x.
  if (length < 1e-4f) away = {1, 0, 0};
  else away = away * (1 / length);
  // With a unit direction the shove does not depend on the distance from the centre: 3 units per
  // second over a step of 0.02 seconds moves the cell 0.06 units.
  target.Translate(away * (_pushStrength * engine::Time::PhysicsStepTime()), engine::Space::World);
  ++_pushed;
}
