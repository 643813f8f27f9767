#include "world/Rotator.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"

void Rotator::Describe(engine::FieldBuilder<Rotator>& f) {
  f.Field("Speed", &Rotator::Speed);  // degrees per second about x, y, z
}

void Rotator::OnFrame() { Object().Rotate(Speed.z * engine::Time::FrameTime()); }
