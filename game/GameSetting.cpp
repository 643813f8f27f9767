/*
 * Reads a setting from the store once, when it is created, and writes later changes through.
 */
#include "game/GameSetting.h"

#include "engine/SettingsStore.h"

// _key must stay declared before _value: members are initialised in that order, and the lookup
// uses _key after prefKey has been moved from.
GameSetting::GameSetting(std::string prefKey, float defaultValue)
    : _key(std::move(prefKey)), _value(engine::Settings::GetFloat(_key, defaultValue)) {}

void GameSetting::Set(float value) {
  _value = value;
  engine::Settings::SetFloat(_key, value);
}
