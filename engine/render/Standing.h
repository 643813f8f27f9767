#pragma once
// Marks a scene object that stands on the ground (a character, a rock, a fence post). Every
// drawable on it or beneath it is drawn, within its sorting layer, at this object's sorting
// order among the other standing things, in the order of their feet: the lower on screen, the
// nearer, so the later. The drawables of one standing thing keep their own sorting orders
// among themselves (a shield before its bearer). A part marked not on the ground (a speech
// bubble over a head) is left to its own sorting, and so is everything beneath it.
#include "engine/Component.h"
#include "engine/Reflection.h"

namespace engine {

class Standing : public Component {
 public:
  static void Describe(FieldBuilder<Standing>& f);

  bool OnGround() const { return _onGround; }
  int SortingOrder() const { return _sortingOrder; }
  // The world height of the feet: the lower, the nearer the viewer.
  float FeetY() const;

  void SetFeet(float feet) { _feet = feet; }
  void SetOnGround(bool on) { _onGround = on; }
  void SetSortingOrder(int order) { _sortingOrder = order; }

  // The standing thing a drawable on this object belongs to; none when it stands on nothing.
  static const Standing* Of(const SceneObject& object);

 private:
  float _feet = 0;
  bool _onGround = true;
  int _sortingOrder = 10;
};

}  // namespace engine
