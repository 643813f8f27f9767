#pragma once
// A scenery or hazard object laid on a background tile by the scroller. It travels towards +x
// with the world (moved by the scroller, or by itself when _autoMove is set) and removes itself
// once it passes the end of the world.
#include <vector>

#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/render/SpriteRenderer.h"

class EnvironmentObject : public engine::Component {
 public:
  enum class STATE { LIMBO = 0, IDLE = 1, MOVING = 2, DESTROYED = 3 };

  static void Describe(engine::FieldBuilder<EnvironmentObject>& f);

  // Called by the scroller right after it created the object: remembers the tile and the end
  // of the world, and tints every sprite of the object with the background colour.
  void Go(engine::SceneObject* syncObject, float endOfTheWorldX, engine::Color backgroundColor);
  // One scrolling step; true when the object passed the end of the world and removed itself.
  bool Move();

  void OnPhysicsStep() override;
  STATE State() const { return _state; }

 private:
  bool MoveAndCheckEnd();

  STATE _state = STATE::LIMBO;
  engine::Ref<engine::SceneObject> _sync;
  bool _go = false;
  float _endOfTheWorldX = 0;
  bool _autoMove = false;
  std::vector<engine::Ref<engine::SpriteRenderer>> _renderers;
};

BT_ENUM_NAMES(EnvironmentObject::STATE, "LIMBO", "IDLE", "MOVING", "DESTROYED");
