#include "game/MoneyBlocks.h"

#include "engine/SettingsStore.h"
#include "game/Saturating.h"

int MoneyBlocks::Blocks() { return engine::Settings::GetInt(MONEY_BLOCKS, kStartBlocks); }

// Every change is written soon: blocks earned or spent survive a crash or a kill.
void MoneyBlocks::AddBlocks(int amount) {
  const int total = SaturatingAdd(Blocks(), amount);
  engine::Settings::SetInt(MONEY_BLOCKS, total);
  engine::Settings::SaveSoon();
  OnChanged.Raise(total);
}

bool MoneyBlocks::SpendBlocks(int amount) {
  const int blocks = Blocks();
  if (blocks < amount) return false;
  const int left = SaturatingAdd(blocks, -static_cast<std::int64_t>(amount));
  engine::Settings::SetInt(MONEY_BLOCKS, left);
  engine::Settings::SaveSoon();
  OnChanged.Raise(left);
  return true;
}
