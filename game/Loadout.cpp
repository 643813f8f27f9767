/*
 * Keeps the selected skin and start herd size in the settings store, requesting a save after each
 * change.
 */
#include "game/Loadout.h"

#include "engine/SettingsStore.h"

int Loadout::Skin() {
  // A stored -1 would look unread and be fetched again at the next call.
  if (_skin == -1) _skin = engine::Settings::GetInt(SELECTED_SKIN, 0);
  return _skin;
}

void Loadout::SetSkin(int skin) {
  _skin = skin;
  engine::Settings::SetInt(SELECTED_SKIN, skin);
  engine::Settings::SaveSoon();
}

int Loadout::HerdStartSize() { return engine::Settings::GetInt(HERD_START_SIZE, 1); }

void Loadout::SetHerdStartSize(int size) {
  engine::Settings::SetInt(HERD_START_SIZE, size);
  engine::Settings::SaveSoon();
}
