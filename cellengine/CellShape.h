#pragma once
// Owns the exchangeable shape of a cell: a child object made from a shape template, replaced
// by SetShape and hidden by DisableShape. The shape's contacts are forwarded as CellEnter and
// CellStay, so subscribers to this component keep their subscriptions across shape changes.
#include <string>

#include "cellengine/CellCollider.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Reflection.h"

namespace Orvane::CellEngine {

class CellShape : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<CellShape>& f);

  // Replaces the shape object by a new one made from PrefabString, then applies the skin.
  // randomShape is accepted for callers' sake and not used.
  void SetShape(bool randomShape, int skin);
  void DisableShape(bool disable);
  engine::SceneObject* ShapeObject() const { return _shapeObject.Get(); }

  // Handlers subscribed to the current shape collider's events.
  void OnCellEnter(engine::SceneObject* other) { CellEnter.Raise(other); }
  void OnCellStay(engine::SceneObject* other) { CellStay.Raise(other); }

  void OnDestroyed() override;

  std::string PrefabString;  // resource path of the shape template
  engine::Event<engine::SceneObject*> CellEnter;
  engine::Event<engine::SceneObject*> CellStay;

 private:
  void ForgetCollider();
  void RemoveShapeObject();
  void AttachCollider(engine::SceneObject& shape);

  engine::Ref<engine::SceneObject> _shapeObject;
  engine::Ref<CellCollider> _shapeCollider;
  engine::Event<engine::SceneObject*>::Token _enterToken = 0;
  engine::Event<engine::SceneObject*>::Token _stayToken = 0;
};

}  // namespace Orvane::CellEngine
