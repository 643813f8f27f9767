#pragma once
// The beach's upper and lower edges for the player's herd: the surf line below the sea at the
// top and the beach's lower edge. Each physics step every zombie of the herd (the cells under
// the player's object) that has passed one of them is put back onto it, so a held Up or Down
// stops the leader at the edge and no follower leaves the play area.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"

class PlayAreaBorders : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<PlayAreaBorders>& f);

  void OnPhysicsStep() override;
  float TopY() const { return _topY; }
  float BottomY() const { return _bottomY; }

 private:
  engine::Ref<engine::SceneObject> _herd;  // the player's object; its cells are its children
  float _topY = 1;                         // highest y of a zombie's centre
  float _bottomY = -4.5f;                  // lowest y of a zombie's centre
};
