#pragma once
// Prototype scene: while the world scrolls, creates an enemy from a template every _interval
// seconds, drawn from its list, at this object's x and a random height between _minY and _maxY.
#include <vector>

#include "engine/Component.h"
#include "engine/FieldCodec.h"
#include "engine/Reflection.h"
#include "engine/Template.h"

class PrototypeEnemySpawner : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<PrototypeEnemySpawner>& f);
  void OnFrame() override;

 private:
  std::vector<engine::ResourceRef<engine::Template>> _templates;
  float _interval = 1.5f;  // seconds
  float _minY = -3;
  float _maxY = 1;
  float _timeToSpawn = 0;  // scene time
  int _spawned = 0;
};
