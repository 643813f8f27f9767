#pragma once
// Makes two trigger volumes ignore each other from their creation on.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/volumes/TriggerVolume.h"

class CollisionIgnorer : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<CollisionIgnorer>& f);
  void OnCreate() override;

 private:
  engine::Ref<engine::TriggerVolume> _colliderA;
  engine::Ref<engine::TriggerVolume> _colliderB;
};
