#pragma once
// Base of everything a camera draws (sprite renderers, text labels, mesh renderers): the sorting
// keys and the registration with the world's render list while the component is enabled and its
// object active. Cameras draw back to front by sorting layer, then sorting order, then distance.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Reflection.h"

namespace engine {

class RenderList;

class Drawable : public Component {
 public:
  enum class Kind { Sprite, Text, Mesh };
  struct Bounds {
    Vec3 min, max;
  };

  static void Describe(FieldBuilder<Drawable>& f);

  Kind DrawKind() const { return _kind; }
  int SortingLayer() const { return _sortingLayer; }
  void SetSortingLayer(int layer) { _sortingLayer = layer; }
  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }

  // The drawing's rectangle in the object's local units; zero size when nothing is drawn.
  virtual Rect LocalRect() const = 0;
  // The world-space box around LocalRect after the object's scale, rotation and position.
  Bounds WorldBounds() const;

  void OnEnabled() override;
  void OnDisabled() override;

 protected:
  explicit Drawable(Kind kind) : _kind(kind) {}
  int _sortingLayer = 0;
  int _sortingOrder = 0;

 private:
  Kind _kind;
  RenderList* _list = nullptr;  // the list it is registered with while enabled
};

}  // namespace engine
