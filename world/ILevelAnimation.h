#pragma once
// A scripted scene of a level (an intro or outro inside a hazard tile, or a stand-in caption).
// The scene raises OnStart when the herd has reached it and OnDone when it has finished; the
// game controller stops the herd in between and calls the operations below. It is a component,
// so the controller and the scroller hold it by reference.
#include "engine/Component.h"
#include "engine/Event.h"

class ILevelAnimation : public engine::Component {
 public:
  engine::Event<ILevelAnimation*> OnStart;
  engine::Event<ILevelAnimation*> OnDone;

  // The herd has stopped: play the scene.
  virtual void StartAnimation() = 0;
  // The scene is over or skipped.
  virtual void StopAnimation() = 0;
  virtual void Done() = 0;
  // The player skipped: jump to the end state.
  virtual void Skip() = 0;
  virtual void SetActive(bool activate) = 0;
};
