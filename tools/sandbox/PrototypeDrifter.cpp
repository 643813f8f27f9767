/*
 * Moves its object along world x by the shared scroll speed times the frame time: speed 2 and a
 * 0.1 s frame give 0.2 units.
 */
#include "tools/sandbox/PrototypeDrifter.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "world/EnvironmentSettings.h"

void PrototypeDrifter::Describe(engine::FieldBuilder<PrototypeDrifter>& f) {
  f.Field("_endX", &PrototypeDrifter::_endX);  // units
}

void PrototypeDrifter::OnFrame() {
  engine::SceneObject& object = Object();
  object.Translate({EnvironmentSettings::Speed * engine::Time::FrameTime(), 0, 0}, engine::Space::World);
  if (object.Position().x > _endX) engine::Destroy(&object);
}
