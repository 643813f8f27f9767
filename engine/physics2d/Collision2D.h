#pragma once
// What a solid 2D contact tells each of its two sides: the other collider, its object and
// body, where the shapes touch and how fast they met.
#include <array>

#include "engine/Math.h"

namespace engine {

class Body2D;
class Collider2D;
class SceneObject;

struct Collision2D {
  Collider2D* collider = nullptr;  // the other collider
  SceneObject* object = nullptr;   // the other collider's object
  Body2D* body = nullptr;          // the other collider's body; none when it is static
  int pointCount = 0;              // 0 when the contact ends
  std::array<Vec2, 2> points{};    // world contact points, metres
  Vec2 normal;                     // unit normal from this collider towards the other
  Vec2 relativeVelocity;           // the other body's velocity minus this one's as the step began, m/s
};

}  // namespace engine
