#pragma once
// A bomb thrown forward (towards +x) along an arch. It lies still for a delay, then explodes:
// an explosion effect plays, a damage sphere (3D, hurting herd zombies) and a push circle (2D)
// grow to their ranges with the blast picture, then the bomb removes itself. It also drifts
// with the world. Cells inside the growing push circle are shoved away from its centre: the
// cells move kinematically, so the circle moves them itself.
#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/FieldCodec.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/Template.h"

namespace engine {
class CircleCollider2D;
class Collider2D;
class SphereVolume;
}  // namespace engine

class Bomb : public engine::Component {
 public:
  enum class STATE { LIMBO = 0, IDLE = 1, MOVING = 2, DELAYING = 3, EXPLODING = 4, DONE = 5, CLEANING_UP = 6 };
  static constexpr float kPi = 3.1415927f;
  static constexpr int kBlastSound = 12;

  static void Describe(engine::FieldBuilder<Bomb>& f);

  // Requests a throw; a created bomb requests its own.
  void Throw() { _throw = true; }
  STATE State() const { return _state; }

  void OnCreate() override { Throw(); }
  void OnFrame() override;
  void OnOverlapStay2D(engine::Collider2D& other) override;

  float ThrowSpeed = 2;       // units per second at which the thrown distance grows
  float ThrowDistance = 2;    // units, length of the arch
  float Amplitude = 1;        // units, height of the arch
  float DetonationDelay = 1;  // seconds between landing and explosion
  float BlastRange = 1;       // units, final radius of the damage sphere
  float PushRange = 1;        // units, final radius of the push circle

 private:
  // One step along the arch into _offset; true once the arch is done.
  bool Move();
  void Explode();
  void Grow();

  engine::Ref<engine::CircleCollider2D> _push;
  engine::Ref<engine::SphereVolume> _damage;
  engine::Ref<engine::SceneObject> _sprite;
  engine::ResourceRef<engine::Template> _explosionPrefab;
  STATE _state = STATE::LIMBO;
  bool _throw = false;
  float _pushSpeed = 5;     // units per second the push radius grows
  float _damageSpeed = 5;   // units per second the damage radius and the sprite's scale grow
  float _pushStrength = 3;  // units per second a cell inside the push circle is shoved
  float _currentDistance = 0;
  float _lastAmplitude = 0;
  float _timeToBlow = 0;  // scene time
  int _pushed = 0;        // cell shoves by this blast, one per physics step and cell
  engine::Vec3 _offset;
};

BT_ENUM_NAMES(Bomb::STATE, "LIMBO", "IDLE", "MOVING", "DELAYING", "EXPLODING", "DONE", "CLEANING_UP");
