#pragma once
// Reads the bot's view of the world every frame, cheaply: it walks the active scene objects as
// a player's eye sweeps the screen, but remembers which of each object's components it looks
// at (the game controller, the herd, cells, cameras, buttons, bombs, bullets, a deadly zone's
// shapes), so an object's components are searched once, when it first shows up or when its
// components change, not every frame.
#include <memory>

#include "bot/BotView.h"

class BotEyes {
 public:
  BotEyes();
  ~BotEyes();
  BotEyes(const BotEyes&) = delete;
  BotEyes& operator=(const BotEyes&) = delete;

  // What BotView::Read gives for this world, in the same order.
  BotView Read(engine::World& world, float beyondView = 0);

 private:
  struct Memory;
  std::unique_ptr<Memory> _memory;
};
