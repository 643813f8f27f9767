#pragma once
// One tunable gameplay number: a settings-store key with a built-in default. The value is read
// from the store when the setting is created; Set changes it at once and stores it.
#include <string>

class GameSetting {
 public:
  GameSetting(std::string prefKey, float defaultValue);

  float Get() const { return _value; }
  void Set(float value);
  const std::string& Key() const { return _key; }

 private:
  std::string _key;
  float _value;
};
