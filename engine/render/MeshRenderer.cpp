/*
 * Exposes the mesh and its colour as named fields and reports the mesh's bounds, empty without a
 * mesh.
 */
#include "engine/render/MeshRenderer.h"

namespace engine {

void MeshRenderer::Describe(FieldBuilder<MeshRenderer>& f) {
  f.Field("mesh", &MeshRenderer::_mesh).Field("materialColor", &MeshRenderer::_materialColor);
}

Rect MeshRenderer::LocalRect() const { return _mesh ? _mesh->Bounds() : Rect{0, 0, 0, 0}; }

}  // namespace engine
