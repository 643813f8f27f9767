/*
 * Turns the overlap callbacks of a trigger zone into counters and debug log lines, with the
 * counters exposed as state through Describe.
 */
#include "tools/sandbox/SandboxZoneLogger.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/physics2d/Collider2D.h"

void SandboxZoneLogger::Describe(engine::FieldBuilder<SandboxZoneLogger>& f) {
  f.State("_enters", &SandboxZoneLogger::_enters)
      .State("_exits", &SandboxZoneLogger::_exits)
      .State("_stays", &SandboxZoneLogger::_stays)
      .State("_inside", &SandboxZoneLogger::_inside)
      .State("_last", &SandboxZoneLogger::_last);
}

void SandboxZoneLogger::OnOverlapBegin2D(engine::Collider2D& other) {
  ++_enters;
  // Paired with the decrement in OnOverlapEnd2D: two enters and one exit leave 1.
  ++_inside;
  _last = other.Object().Name();
  engine::LogDebug("Zone enter " + _last);
}

// Not logged, as it repeats while something stays: two colliders over 10 steps add 20.
void SandboxZoneLogger::OnOverlapStay2D(engine::Collider2D& /*other*/) { ++_stays; }

void SandboxZoneLogger::OnOverlapEnd2D(engine::Collider2D& other) {
  ++_exits;
  --_inside;
  engine::LogDebug("Zone exit " + other.Object().Name());
}
