#pragma once
// Sandbox: on a timer, creates an object from a template next to itself, gives it a reference
// back to the spawner, destroys it after a lifetime, and raises OnSpawned.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Reflection.h"
#include "engine/Template.h"

class SandboxSpawner : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<SandboxSpawner>& f);
  engine::Event<engine::SceneObject*> OnSpawned;

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  engine::ResourceRef<engine::Template> _template;
  float _interval = 1;  // seconds between spawns
  float _lifetime = 2.5f;  // seconds each spawned object lives
  engine::Vec2 _offset{0, 0};
  float _timeToSpawn = 0;  // scene time of the next spawn
  int _spawned = 0;
};
