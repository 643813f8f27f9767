/*
 * Gives drawables their world-space box and keeps them in their world's render list from OnEnabled
 * to OnDisabled.
 */
#include "engine/render/Drawable.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/render/RenderList.h"

namespace engine {

void Drawable::Describe(FieldBuilder<Drawable>& f) {
  f.Field("sortingLayer", &Drawable::_sortingLayer)  // drawn above lower layers
      .Field("sortingOrder", &Drawable::_sortingOrder);  // within a layer, higher on top
}

Drawable::Bounds Drawable::WorldBounds() const {
  const Rect r = LocalRect();
  const SceneObject& o = Object();
  const Vec3 corners[4] = {o.TransformPoint({r.x, r.y, 0}), o.TransformPoint({r.x + r.width, r.y, 0}),
                           o.TransformPoint({r.x, r.y + r.height, 0}),
                           o.TransformPoint({r.x + r.width, r.y + r.height, 0})};
  // Starting from a corner, not from zero, keeps the origin out of the box. A 2 x 2 square centred
  // on its object and turned 45 degrees gives about -1.41 to 1.41 on x and y.
  Bounds b{corners[0], corners[0]};
  for (const Vec3& c : corners) {
    b.min = {std::min(b.min.x, c.x), std::min(b.min.y, c.y), std::min(b.min.z, c.z)};
    b.max = {std::max(b.max.x, c.x), std::max(b.max.y, c.y), std::max(b.max.z, c.z)};
  }
  return b;
}

void Drawable::OnEnabled() {
  _list = RenderList::Of(Object().OwnerWorld());
  if (_list) _list->Add(*this);
}

void Drawable::OnDisabled() {
  // The stored list is used, so removal goes to the list that was joined.
  if (_list) _list->Remove(*this);
  _list = nullptr;
}

}  // namespace engine
