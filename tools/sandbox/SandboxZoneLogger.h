#pragma once
// Sandbox: a trigger zone that logs who enters and leaves it and counts the steps spent inside.
#include <string>

#include "engine/Component.h"
#include "engine/Reflection.h"

class SandboxZoneLogger : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<SandboxZoneLogger>& f);
  void OnOverlapBegin2D(engine::Collider2D& other) override;
  void OnOverlapStay2D(engine::Collider2D& other) override;
  void OnOverlapEnd2D(engine::Collider2D& other) override;

 private:
  int _enters = 0;
  int _exits = 0;
  int _stays = 0;     // physics steps, summed over everything inside
  int _inside = 0;    // colliders inside now
  std::string _last;  // name of the last object to enter
};
