/*
 * Registers the pair once, at creation, with the world's trigger volume system; with no world, no
 * such system or either volume unset, it does nothing and never retries.
 */
#include "world/CollisionIgnorer.h"

#include "engine/World.h"
#include "engine/volumes/TriggerVolumeSystem.h"

void CollisionIgnorer::Describe(engine::FieldBuilder<CollisionIgnorer>& f) {
  f.Field("_colliderA", &CollisionIgnorer::_colliderA).Field("_colliderB", &CollisionIgnorer::_colliderB);
}

void CollisionIgnorer::OnCreate() {
  engine::World* world = Object().OwnerWorld();
  if (!world || !_colliderA || !_colliderB) return;
  if (auto* volumes = world->GetSystem<engine::TriggerVolumeSystem>())
    volumes->IgnoreContacts(_colliderA.Get(), _colliderB.Get());
}
