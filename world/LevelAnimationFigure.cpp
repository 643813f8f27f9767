/*
 * Loads the template that matches the player's current shape and instantiates it under the marker,
 * returning null if the marker or the template is missing.
 */
#include "world/LevelAnimationFigure.h"

#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "herd/CellShapeList.h"
#include "herd/Player.h"

engine::SceneObject* CreateZombieFigure(engine::SceneObject* marker) {
  if (!marker) return nullptr;
  auto tmpl = engine::Resources::Load<engine::Template>(CellShapeList::ShapePrefab(Player::Shape));
  if (!tmpl) return nullptr;
  return tmpl->Instantiate(marker->Position(), 0, marker);
}
