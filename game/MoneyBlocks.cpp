/*
 * Changes the balance by reading the store, writing the new total and only then raising the event,
 * so a listener that calls Blocks() finds the total it was given.
 */
#include "game/MoneyBlocks.h"

#include "engine/SettingsStore.h"

int MoneyBlocks::Blocks() { return engine::Settings::GetInt(MONEY_BLOCKS, kStartBlocks); }

void MoneyBlocks::AddBlocks(int amount) {
  const int total = Blocks() + amount;
  engine::Settings::SetInt(MONEY_BLOCKS, total);
  OnChanged.Raise(total);
}

bool MoneyBlocks::SpendBlocks(int amount) {
  const int blocks = Blocks();
  if (blocks < amount) return false;
  engine::Settings::SetInt(MONEY_BLOCKS, blocks - amount);
  OnChanged.Raise(blocks - amount);
  return true;
}
