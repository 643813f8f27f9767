#pragma once
// A 2D shape that collides (solid) or only reports overlaps (trigger). It belongs to the body
// on its own object or its nearest ancestor, and is static when there is none. Offset and
// size are in the object's local units, scaled by its lossy scale. Changes to the fields,
// the layer or the transform reach the simulation at the next physics step.
// A solid collider is a Box2D fixture; a trigger is only a shape that moves with its body, and
// its overlaps are found by the physics system's own pair finder, so Box2D never handles it.
#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Reflection.h"

class b2Body;
class b2Fixture;
class b2Shape;
class b2World;

namespace engine {

class Body2D;
class Physics2DSystem;

class Collider2D : public Component {
 public:
  static void Describe(FieldBuilder<Collider2D>& f);
  Collider2D();
  ~Collider2D() override;

  bool IsTrigger() const { return _trigger; }
  void SetTrigger(bool trigger) { _trigger = trigger; }
  Vec2 Offset() const { return _offset; }
  void SetOffset(Vec2 offset) {
    if (IsFinite(offset)) _offset = offset;
  }
  // The body this collider moves with, as of the last physics step; none when static.
  Body2D* AttachedBody() const;

  void OnEnabled() override;
  void OnDisabled() override;

 protected:
  // The shape in the frame of the Box2D body that carries it, metres and radians.
  struct Shape {
    Vec2 center;
    float angle = 0;
    Vec2 extent;  // radius (both components) or half size
  };
  // The extent once the object's lossy scale is applied.
  virtual Vec2 ScaledExtent(Vec3 scale) const = 0;
  // False for a shape too small for Box2D to handle.
  virtual bool Fits(Vec2 extent) const = 0;
  virtual std::unique_ptr<b2Shape> MakeShape(const Shape& shape) const = 0;

 private:
  friend class Physics2DSystem;
  friend class Body2D;
  friend class PairFinder;
  friend class ContactTracker;

  struct Geometry {
    Shape shape;
    bool trigger = false;
    bool operator==(const Geometry& o) const {
      return shape.center == o.shape.center && shape.angle == o.shape.angle && shape.extent == o.shape.extent &&
             trigger == o.trigger;
    }
  };

  // Driven by the physics system before each step: attaches to a body, (re)builds the fixture
  // when the shape changed, follows the layer and, when static, the object's pose.
  void Sync(b2World& world);
  // Its body left the simulation and took the fixture with it: attach again at the next step.
  void DetachFromBody();
  // Leaves the simulation.
  void Drop(b2World& world);
  Body2D* FindBody() const;
  bool ComputeGeometry(Geometry& out) const;
  bool InSimulation() const { return _fixture || _triggerShape; }
  void Build(b2World& world, const Geometry& geometry);
  void DestroyFixture(b2World& world);

  // Configured.
  Vec2 _offset;  // local units
  bool _trigger = false;

  // Simulation link.
  Physics2DSystem* _system = nullptr;
  std::size_t _slot = 0;
  std::uint32_t _id = 0;  // changes every time the collider joins; 0 while out
  Ref<Body2D> _body;
  b2Fixture* _fixture = nullptr;  // a solid collider's
  b2Body* _staticBody = nullptr;  // owned when solid and static
  std::unique_ptr<b2Shape> _triggerShape;  // a trigger's, in the frame of its carrier
  bool _carried = false;                   // the trigger moves with _body's simulated body
  Geometry _built;
  int _layer = 0;
  const SceneObject* _parentSeen = nullptr;
  bool _needsAttach = true;
  Vec2 _staticPosition;  // the pose of a static collider, as last synced
  float _staticRotation = 0;
};

}  // namespace engine
