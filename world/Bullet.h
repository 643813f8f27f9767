#pragma once
// A shot: flies in a straight line at a constant velocity along its own axes and destroys
// itself after its lifetime. A stalled frame (half a second or longer) does not move it, so a
// hitch never makes it jump through its target. The hit zombie destroys it on contact.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Reflection.h"

class Bullet : public engine::Component {
 public:
  static constexpr float kStallFrame = 0.5f;  // seconds; frames this long do not move the bullet

  static void Describe(engine::FieldBuilder<Bullet>& f);

  void OnCreate() override;
  void OnFrame() override;

 private:
  engine::Vec3 _speed;     // units per second along the object's own axes
  float _lifeTime = 10;    // seconds
  float _timeToDie = 0;    // scene time
};
