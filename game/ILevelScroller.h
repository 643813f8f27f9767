#pragma once
// The world's scroller as the game controller drives it: Init loads hazards and levels and
// then raises OnInitialized; Go starts the current level and scrolls; a tile that carries a
// level animation is announced through OnIncomingAnimation.
#include "engine/Component.h"
#include "engine/Event.h"
#include "world/ILevelAnimation.h"

class ILevelScroller : public engine::Component {
 public:
  virtual void Init() = 0;
  virtual void Go() = 0;

  engine::Event<> OnInitialized;
  engine::Event<ILevelAnimation*> OnIncomingAnimation;
};
