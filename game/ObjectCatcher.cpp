/*
 * Turns queued world positions into objects that fly across the display at a limited rate.
 * ThrowObject only fills the queue; OnFrame waits for the references, measures the camera distance
 * once and then takes the oldest position whenever the delay has passed. Each spawned object
 * reports its arrival back, which the catcher passes on through OnArrived.
 */
#include "game/ObjectCatcher.h"

#include <cmath>

#include "core/SoundManager.h"
#include "engine/Time.h"
#include "game/ThrowObject.h"

void ObjectCatcher::Describe(engine::FieldBuilder<ObjectCatcher>& f) {
  f.Field("Target", &ObjectCatcher::Target)
      .Field("Prefab", &ObjectCatcher::Prefab)
      .Field("UICamera", &ObjectCatcher::UICamera)
      .Field("WorldCamera", &ObjectCatcher::WorldCamera)
      .Field("SoundEffect", &ObjectCatcher::SoundEffect)  // clip number, -1 none
      .Field("_throwDelay", &ObjectCatcher::_throwDelay)  // seconds
      .State("_trhowRequests", &ObjectCatcher::_trhowRequests)
      .State("_timeForNextThrow", &ObjectCatcher::_timeForNextThrow)
      .State("_cameraDistance", &ObjectCatcher::_cameraDistance)
      .State("_state", &ObjectCatcher::_state);
}

void ObjectCatcher::ThrowObject(int amount, engine::Vec3 position) {
  for (int i = 0; i < amount; ++i) _trhowRequests.push_back(position);
}

void ObjectCatcher::OnFrame() {
  switch (_state) {
    case STATE::LIMBO:
      if (UICamera && WorldCamera && Target) _state = STATE::INITIALIZING;
      break;
    case STATE::INITIALIZING:
      if (!UICamera || !Target) break;
      // Measured once, so a later move of the camera or the target along z does not change the
      // depth of new throws.
      _cameraDistance = UICamera->Object().Position().z - Target->Position().z;
      _timeForNextThrow = engine::Time::SceneTime();
      _state = STATE::READY;
      break;
    case STATE::READY:
      UpdateReady();
      break;
  }
}

void ObjectCatcher::UpdateReady() {
  const float now = engine::Time::SceneTime();
  // The tolerance keeps throws on exact 0.1 s steps although scene time is a sum of frame times.
  if (_trhowRequests.empty() || now + 1e-4f < _timeForNextThrow) return;
  if (SoundEffect != -1) Orvane::Core::SoundManager::PlaySound(SoundEffect, false);
  const engine::Vec3 position = _trhowRequests.front();
  _trhowRequests.erase(_trhowRequests.begin());
  SpawnObject(position);
  // Counted from now and not from the planned time, so a long frame is followed by normal spacing
  // instead of a burst of throws.
  _timeForNextThrow = now + _throwDelay;
}

void ObjectCatcher::SpawnObject(engine::Vec3 position) {
  engine::Camera* ui = UICamera.Get();
  engine::Camera* world = WorldCamera.Get();
  engine::SceneObject* target = Target.Get();
  if (!ui || !world || !target || !Prefab) return;
  engine::Vec3 viewport = world->WorldToViewport(position);
  // Viewport x and y carry over between the cameras, but the depth must be the display layer's
  // own. A camera at z -10 and a target at z 0 give -10, hence the absolute value.
  viewport.z = std::fabs(_cameraDistance);
  const engine::Vec3 start = ui->ViewportToWorld(viewport);
  engine::SceneObject* object = Prefab->Instantiate(start);
  if (!object) return;
  // The leading :: is needed because the member function ThrowObject hides the class of that name
  // here.
  auto* flight = object->GetComponent<::ThrowObject>();
  if (!flight) return;
  // The flight may outlast the catcher, so the handler holds a Ref and checks it instead of
  // keeping a bare pointer.
  flight->OnArrived.Subscribe([self = engine::Ref<ObjectCatcher>(this)] {
    if (ObjectCatcher* catcher = self.Get()) catcher->Arrived();
  });
  flight->Go(start, target->Position());
}
