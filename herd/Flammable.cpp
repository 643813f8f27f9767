/*
 * Runs a one-way sequence from unburnt through burning to burnt. Burn() only leaves a request,
 * which OnFrame picks up to start the fire; after that the scene time decides between darkening
 * and burning up.
 */
#include "herd/Flammable.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace {
// The darkest a burning sprite is drawn: charred, its features still readable, never a flat
// black silhouette.
constexpr float kCharred = 0.35f;
}  // namespace

void Flammable::Describe(engine::FieldBuilder<Flammable>& f) {
  f.Field("Renderer", &Flammable::Renderer)
      .Field("FireResistantTime", &Flammable::FireResistantTime)  // seconds
      .Field("_burnPrefab", &Flammable::_burnPrefab)
      .State("_timeToBurnUp", &Flammable::_timeToBurnUp)  // scene time
      .State("_state", &Flammable::_state)
      .State("_burn", &Flammable::_burn)
      .State("_flame", &Flammable::_flame)
      .State("_burnColorStep", &Flammable::_burnColorStep)  // per second
      .State("_burnColor", &Flammable::_burnColor);
}

void Flammable::OnFrame() {
  switch (_state) {
    case STATE::NOT_ON_FIRE:
      // The request is read only in this state, so a Burn() during or after the fire changes
      // nothing.
      if (_burn) {
        _burn = false;
        StartFire();
        _state = STATE::ON_FIRE;
      }
      break;
    case STATE::ON_FIRE:
      if (engine::Time::SceneTime() < _timeToBurnUp)
        Darken();
      else
        BurnUp();
      break;
    case STATE::BURNED:
      break;
  }
}

void Flammable::StartFire() {
  _timeToBurnUp = engine::Time::SceneTime() + FireResistantTime;
  // A resistance of 10 seconds gives a step of 0.1 per second. At 0 the fixed step avoids a
  // division by zero, and the next frame already burns up.
  _burnColorStep = FireResistantTime > 0 ? 1 / FireResistantTime : 0.1f;
  _burnColor = engine::Color::White();
  const engine::Vec3 here = Object().Position();
  for (const auto& prefab : _burnPrefab)
    if (engine::SceneObject* flame = engine::Instantiate(prefab.Get(), here, 0, &Object())) _flame.push_back(flame);
}

void Flammable::Darken() {
  engine::SpriteRenderer* renderer = Renderer.Get();
  if (!renderer) return;
  const float c = std::max(0.0f, _burnColor.r - engine::Time::FrameTime() * _burnColorStep);
  _burnColor = {c, c, c, _burnColor.a};
  // The stored colour goes on to 0 while the drawn one stops at 0.35, which a 10 second fire
  // reaches after about 6.5 seconds.
  const float shown = std::max(c, kCharred);
  renderer->SetColor({shown, shown, shown, _burnColor.a});
}

void Flammable::BurnUp() {
  for (const auto& flame : _flame)
    if (engine::SceneObject* object = flame.Get()) engine::Destroy(object);
  _flame.clear();
  OnBurned.Raise();
  // Set after the event, so a handler running inside Raise still finds IsOnFire() true.
  _state = STATE::BURNED;
}
