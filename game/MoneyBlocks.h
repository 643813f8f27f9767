#pragma once
// The player's currency, blocks, in the settings store; every change raises OnChanged with
// the new total. A new player starts with 25.
#include <string>

#include "engine/Event.h"

class MoneyBlocks {
 public:
  static inline const std::string MONEY_BLOCKS = "MONEY_BLOCKS";
  static constexpr int kStartBlocks = 25;

  static int Blocks();
  static void AddBlocks(int amount);
  // false, changing nothing, when fewer than amount blocks are held.
  static bool SpendBlocks(int amount);

  static inline engine::Event<int> OnChanged;
};
