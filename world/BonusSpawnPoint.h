#pragma once
// Placed inside level-part templates: when created it rolls once and, on a hit, puts the bonus
// pirate (an enemy of group 3, whose death by the herd leaves a power-up card) at its point.
#include "engine/Component.h"
#include "engine/FieldCodec.h"
#include "engine/Reflection.h"
#include "engine/Template.h"

class BonusSpawnPoint : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<BonusSpawnPoint>& f);

  void Spawn();
  void OnCreate() override { Spawn(); }

  float Chance = 0;  // 0 to 1, per creation
  engine::ResourceRef<engine::Template> Bonus;
};
