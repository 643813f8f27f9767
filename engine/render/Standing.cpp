#include "engine/render/Standing.h"

#include "engine/SceneObject.h"

namespace engine {

void Standing::Describe(FieldBuilder<Standing>& f) {
  f.Field("feet", &Standing::_feet)                // local units below (negative) or above the origin
      .Field("onGround", &Standing::_onGround)    // false: a part above the ground, sorted on its own
      .Field("sortingOrder", &Standing::_sortingOrder);  // where standing things go in their layer
}

float Standing::FeetY() const { return Object().TransformPoint({0, _feet, 0}).y; }

const Standing* Standing::Of(const SceneObject& object) {
  for (const SceneObject* o = &object; o; o = o->Parent())
    if (const Standing* s = o->GetComponent<Standing>()) return s->_onGround && s->Enabled() ? s : nullptr;
  return nullptr;
}

}  // namespace engine
