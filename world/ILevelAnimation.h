#pragma once
// A scripted scene inside a hazard tile. The scene raises OnStart when the herd has reached it
// and OnDone when it has finished; the game controller stops the herd in between and calls
// the operations below.
#include "engine/Event.h"

class ILevelAnimation {
 public:
  virtual ~ILevelAnimation() = default;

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
