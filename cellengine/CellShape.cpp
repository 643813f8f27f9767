/*
 * Swaps the child object that gives a cell its shape and relays that shape's contacts. SetShape
 * first unsubscribes from the old collider, then removes the old object, and only then makes,
 * links and skins the new one. The references and tokens describe the current shape only.
 */
#include "cellengine/CellShape.h"

#include "cellengine/CellSkin.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/World.h"

namespace Orvane::CellEngine {

void CellShape::Describe(engine::FieldBuilder<CellShape>& f) {
  f.Field("PrefabString", &CellShape::PrefabString)  // e.g. "Prefabs/BaseCells/Circle"
      .State("_shapeObject", &CellShape::_shapeObject)
      .State("_shapeCollider", &CellShape::_shapeCollider);
}

void CellShape::SetShape(bool /*randomShape*/, int skin) {
  ForgetCollider();
  RemoveShapeObject();

  // The template is made at scale 1 and the cell's scale is put back afterwards, so the new
  // shape scales with the cell exactly like the old one.
  engine::SceneObject& cell = Object();
  const engine::Vec3 scale = cell.LocalScale();
  cell.SetLocalScale({1, 1, 1});
  auto tmpl = engine::Template::Load(PrefabString);
  engine::SceneObject* shape = tmpl ? tmpl->Instantiate(cell.Position(), 0, &cell) : nullptr;
  cell.SetLocalScale(scale);
  // The old shape is already gone here, so a template that fails to load leaves the cell without
  // shape or contacts until a later SetShape succeeds.
  if (!shape) {
    engine::LogOnce("CellShape: no shape template \"" + PrefabString + "\" for " + cell.Path());
    return;
  }

  _shapeObject = shape;
  AttachCollider(*shape);
  if (CellSkin* cellSkin = shape->GetComponentInChildren<CellSkin>(true)) cellSkin->SetSkin(skin);
}

// The choice is not remembered for a shape made later by SetShape.
void CellShape::DisableShape(bool disable) {
  if (engine::SceneObject* shape = _shapeObject.Get()) shape->SetActive(!disable);
}

// The handlers capture this, so they must be unsubscribed before the component goes away.
void CellShape::OnDestroyed() { ForgetCollider(); }

void CellShape::ForgetCollider() {
  if (CellCollider* collider = _shapeCollider.Get()) {
    collider->OnCellEnter.Unsubscribe(_enterToken);
    collider->OnCellStay.Unsubscribe(_stayToken);
  }
  _shapeCollider.Reset();
  _enterToken = _stayToken = 0;
}

void CellShape::RemoveShapeObject() {
  if (engine::SceneObject* old = _shapeObject.Get()) {
    // Detaching takes the old shape out of the cell's children, whenever the world carries out the
    // destruction.
    old->SetParent(nullptr);
    if (engine::World* world = old->OwnerWorld()) world->Destroy(old);
  }
  _shapeObject.Reset();
}

void CellShape::AttachCollider(engine::SceneObject& shape) {
  CellCollider* collider = shape.GetComponentInChildren<CellCollider>(true);
  // Without a collider the shape still stays and takes its skin, but its contacts are not relayed.
  if (!collider) {
    engine::LogOnce("CellShape: shape template \"" + PrefabString + "\" has no CellCollider");
    return;
  }
  _shapeCollider = collider;
  _enterToken = collider->OnCellEnter.Subscribe([this](engine::SceneObject* o) { OnCellEnter(o); });
  _stayToken = collider->OnCellStay.Subscribe([this](engine::SceneObject* o) { OnCellStay(o); });
}

}  // namespace Orvane::CellEngine
