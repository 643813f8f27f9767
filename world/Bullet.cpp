/*
 * Fixes a scene-time deadline at creation, then moves the object and checks that deadline each
 * frame, so a frame too long to move the bullet still counts towards its lifetime.
 */
#include "world/Bullet.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"

void Bullet::Describe(engine::FieldBuilder<Bullet>& f) {
  f.Field("_speed", &Bullet::_speed)           // units per second, own axes
      .Field("_lifeTime", &Bullet::_lifeTime)  // seconds
      .State("_timeToDie", &Bullet::_timeToDie);
}

void Bullet::OnCreate() { _timeToDie = engine::Time::SceneTime() + _lifeTime; }

void Bullet::OnFrame() {
  const float dt = engine::Time::FrameTime();
  if (dt < kStallFrame) Object().Translate(_speed * dt, engine::Space::Self);
  if (engine::Time::SceneTime() >= _timeToDie) engine::Destroy(&Object());
}
