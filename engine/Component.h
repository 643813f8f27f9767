#pragma once
// Base of every behaviour attached to a scene object. The hooks are called by the world:
//   OnCreate       once, when the object first is active in the hierarchy (fields are loaded)
//   OnEnabled / OnDisabled  when the component becomes (in)active and enabled
//   OnFirstFrame   once, before the first per-frame or physics-step call
//   OnFrame        every frame;  OnPhysicsStep  every physics step (0.02 s of scene time)
//   OnDestroyed    once, when the component or its object is destroyed
//   OnAppPause     when the application is paused (true) or resumed (false)
// and the contact hooks by the 2D physics and the trigger volumes.
#include <string>

#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {

class SceneObject;
class Collider2D;
class TriggerVolume;
struct Collision2D;

class Component : public Referable {
 public:
  Component() = default;
  ~Component() override = default;

  SceneObject& Object() const { return *_object; }
  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Enabled and its object active in the hierarchy: the component receives calls.
  bool IsActiveAndEnabled() const;

  virtual void OnCreate() {}
  virtual void OnEnabled() {}
  virtual void OnDisabled() {}
  virtual void OnFirstFrame() {}
  // Every frame and every physics step. As with the contact hooks below, the base versions
  // note that the component has none, and the world stops calling it.
  virtual void OnFrame() { _ignored |= FRAME; }
  virtual void OnPhysicsStep() { _ignored |= PHYSICS_STEP; }
  virtual void OnDestroyed() {}
  virtual void OnAppPause(bool /*paused*/) {}

  // Contact hooks: 2D trigger overlaps (either collider a trigger), solid collisions, 3D
  // trigger volume overlaps. The base versions do nothing but note that this component does
  // not handle that message, which then no longer reaches it: an override never calls them.
  enum Message : unsigned {
    OVERLAP_BEGIN_2D = 1u << 0,
    OVERLAP_STAY_2D = 1u << 1,
    OVERLAP_END_2D = 1u << 2,
    CONTACT_BEGIN_2D = 1u << 3,
    CONTACT_STAY_2D = 1u << 4,
    CONTACT_END_2D = 1u << 5,
    VOLUME_BEGIN = 1u << 6,
    VOLUME_STAY = 1u << 7,
    VOLUME_END = 1u << 8,
    FRAME = 1u << 9,
    PHYSICS_STEP = 1u << 10,
  };
  // False once the component has shown it ignores the message.
  bool Handles(Message message) const { return (_ignored & message) == 0; }
  // The number of the component's exact type when it was made as a known type; -1 otherwise.
  int ExactType() const { return _exactType; }

  virtual void OnOverlapBegin2D(Collider2D& other);
  virtual void OnOverlapStay2D(Collider2D& other);
  virtual void OnOverlapEnd2D(Collider2D& other);
  virtual void OnContactBegin2D(const Collision2D& collision);
  virtual void OnContactStay2D(const Collision2D& collision);
  virtual void OnContactEnd2D(const Collision2D& collision);
  virtual void OnVolumeBegin(TriggerVolume& other);
  virtual void OnVolumeStay(TriggerVolume& other);
  virtual void OnVolumeEnd(TriggerVolume& other);

 private:
  friend class SceneObject;
  friend class World;
  friend class TypeRegistry;
  SceneObject* _object = nullptr;
  int _exactType = -1;
  bool _enabled = true;
  bool _created = false;     // OnCreate ran
  bool _liveEnabled = false;  // OnEnabled ran without a matching OnDisabled
  bool _started = false;     // OnFirstFrame ran
  bool _wantsStart = false;  // queued for OnFirstFrame
  unsigned _ignored = 0;     // messages whose base version ran
};

}  // namespace engine
