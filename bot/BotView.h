#pragma once
// What the bot sees of the play scene, read from the world as a player would see the screen:
// the game's state, where the herd's leader is, where the pirates are, which places kill a
// zombie (deadly zones, fire, bombs, bullets), how far up and down the herd may go, and which
// power-up slots hold a card the blocks can pay for, and where the next-level button is. Like a
// player, it sees only what the screen shows.
#include <optional>
#include <vector>

#include "engine/Math.h"
#include "game/Game.h"
#include "game/PowerUpManager.h"

namespace engine {
class World;
}
class Cell;
class Player;

struct BotView {
  struct Enemy {
    engine::Vec2 at;
    bool bonus = false;  // leaves a power-up card
  };
  // A rectangle that kills a herd zombie whose centre enters it.
  struct Danger {
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
  };

  bool hasGame = false;
  Game::STATE state = Game::STATE::LIMBO;
  bool hasLeader = false;
  engine::Vec2 leader;
  int herdSize = 0;
  std::vector<Enemy> enemies;
  std::vector<Danger> dangers;
  float topY = 3, bottomY = -4;  // the band the leader's centre may use
  struct Slot {
    PowerUpManager::POWER_UP card = PowerUpManager::POWER_UP::NONE;
    bool affordable = false;  // the blocks pay for it
  };
  std::vector<Slot> slots;  // the power-up bar, slot i at index i
  // Where on the screen (viewport, 0..1 from the bottom-left) a tap presses the shown
  // next-level button: a button whose object's name holds "Next"; none when no such button shows.
  std::optional<engine::Vec2> nextLevelButton;
  // The herd's Player (the first in the scene) and every cell under it, for the run recorder.
  const Player* player = nullptr;
  std::vector<Cell*> herdCells;

  bool Playing() const { return state == Game::STATE::IDLE || state == Game::STATE::STORMING_BEACH; }

  // Reads the current world; an empty view (no game) when the scene has no controller. Pirates
  // and deadly places are those a player sees: inside the play camera's view (the first
  // orthographic camera that shows pirates), or at most beyondView units past its edges; with
  // no such camera, all of them. The herd's own leader is always seen. (BotEyes reads the same
  // view frame after frame at a fraction of the cost.)
  static BotView Read(engine::World& world, float beyondView = 0);
};
