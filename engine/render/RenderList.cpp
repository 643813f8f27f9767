/*
 * Holds the registered cameras and drawables as bare pointers and works out the order they are
 * drawn in. Whatever is added must be removed before it is destroyed. Both orderings use stable
 * sorts, so ties keep the order of registration.
 */
#include "engine/render/RenderList.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Standing.h"

namespace engine {

RenderList* RenderList::Of(const World* world) { return world ? world->GetSystem<RenderList>() : nullptr; }

void RenderList::Add(Camera& camera) {
  if (std::find(_cameras.begin(), _cameras.end(), &camera) == _cameras.end()) _cameras.push_back(&camera);
}
void RenderList::Remove(Camera& camera) { std::erase(_cameras, &camera); }

void RenderList::Add(Drawable& drawable) {
  if (std::find(_drawables.begin(), _drawables.end(), &drawable) == _drawables.end()) _drawables.push_back(&drawable);
}
void RenderList::Remove(Drawable& drawable) { std::erase(_drawables, &drawable); }

std::vector<Camera*> RenderList::CamerasInDrawOrder() const {
  std::vector<Camera*> out = _cameras;
  std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
  return out;
}

void RenderList::DrawOrder(const Camera& camera, std::vector<Drawable*>& out) const {
  // Scratch storage shared by calls, even though the method is const, so two calls must not
  // overlap.
  auto& entries = _entries;
  entries.clear();
  const float cameraZ = camera.Object().Position().z;
  for (Drawable* d : _drawables) {
    const SceneObject& o = d->Object();
    if (!camera.SeesLayer(o.Layer())) continue;
    Entry e{d, o.Position().z - cameraZ, d->SortingOrder(), false, 0};
    if (const Standing* s = Standing::Of(o)) {
      // The standing's order replaces the drawable's own here; the drawable's own only breaks ties
      // between equal feet.
      e.order = s->SortingOrder();
      e.standing = true;
      e.feetY = s->FeetY();
    }
    entries.push_back(e);
  }
  // Within a layer and order, what lies on the ground comes first, then the standing things
  // from the farthest feet (highest on screen) to the nearest.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.drawable->SortingLayer() != b.drawable->SortingLayer())
      return a.drawable->SortingLayer() < b.drawable->SortingLayer();
    if (a.order != b.order) return a.order < b.order;
    if (a.standing != b.standing) return b.standing;
    // Larger y goes first: feet at 3 are drawn before feet at 1, which then overlap them.
    if (a.standing && a.feetY != b.feetY) return a.feetY > b.feetY;
    if (a.drawable->SortingOrder() != b.drawable->SortingOrder())
      return a.drawable->SortingOrder() < b.drawable->SortingOrder();
    // With the camera at z -10, drawables at z 5 and 0 have depths 15 and 10, so the one at 5 is
    // drawn first.
    return a.depth > b.depth;
  });
  out.clear();
  for (const Entry& e : entries) out.push_back(e.drawable);
}

}  // namespace engine
