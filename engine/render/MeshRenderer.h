#pragma once
// Holds and draws a simple mesh (a textured quad, see Mesh) with a material colour. Digit
// meshes of number displays and text meshes use it.
#include <memory>

#include "engine/render/Drawable.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshRenderer : public Drawable {
 public:
  static void Describe(FieldBuilder<MeshRenderer>& f);
  MeshRenderer() : Drawable(Kind::Mesh) {}

  const Mesh* GetMesh() const { return _mesh.get(); }
  void SetMesh(std::shared_ptr<const Mesh> mesh) { _mesh = std::move(mesh); }
  Color MaterialColor() const { return _materialColor; }
  void SetMaterialColor(Color color) { _materialColor = color; }

  Rect LocalRect() const override;

 private:
  std::shared_ptr<const Mesh> _mesh;
  Color _materialColor = Color::White();
};

}  // namespace engine
