#pragma once
// The world's cameras and drawables, as registered while they are enabled, and the order in
// which a camera draws them. One per world, added by the rendering setup.
#include <vector>

#include "engine/WorldSystem.h"

namespace engine {

class Camera;
class Drawable;
class World;

class RenderList : public WorldSystem {
 public:
  // The list of a world; none when the world was set up without rendering.
  static RenderList* Of(const World* world);

  void Add(Camera& camera);
  void Remove(Camera& camera);
  void Add(Drawable& drawable);
  void Remove(Drawable& drawable);

  // Cameras by increasing depth; equal depths keep the order they were enabled in.
  std::vector<Camera*> CamerasInDrawOrder() const;
  // What a camera shows (its culling mask has the object's layer), back to front: by sorting
  // layer, then sorting order, then the farther one first; ties keep the order of enabling.
  // Drawables of a standing thing take its sorting order and are drawn by their feet, the
  // lower ones later (see Standing).
  void DrawOrder(const Camera& camera, std::vector<Drawable*>& out) const;

 private:
  struct Entry {
    Drawable* drawable;
    float depth;  // along the camera's view
    int order;    // its own sorting order, or that of the standing thing it belongs to
    bool standing;
    float feetY;  // world height of the standing thing's feet
  };
  std::vector<Camera*> _cameras;
  std::vector<Drawable*> _drawables;
  mutable std::vector<Entry> _entries;  // scratch space of DrawOrder
};

}  // namespace engine
