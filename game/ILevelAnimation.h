#pragma once
// A scripted scene of a level (the intro, or one on a tile placed during play) as the game
// controller drives it: it reports its start and its end; the controller plays, stops, skips,
// shows or hides it.
#include "engine/Component.h"
#include "engine/Event.h"

class ILevelAnimation : public engine::Component {
 public:
  virtual void StartAnimation() = 0;
  virtual void StopAnimation() = 0;
  virtual void Skip() = 0;
  virtual void SetActive(bool active) = 0;

  engine::Event<ILevelAnimation*> OnStart;
  engine::Event<ILevelAnimation*> OnDone;
};
