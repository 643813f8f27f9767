#include "game/Loadout.h"

#include "engine/SettingsStore.h"

int Loadout::Skin() {
  if (_skin == -1) _skin = engine::Settings::GetInt(SELECTED_SKIN, 0);
  return _skin;
}

void Loadout::SetSkin(int skin) {
  _skin = skin;
  engine::Settings::SetInt(SELECTED_SKIN, skin);
}
