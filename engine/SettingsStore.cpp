#include "engine/SettingsStore.h"

#include <cmath>
#include <limits>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/DurableFile.h"
#include "engine/Log.h"

namespace engine {
namespace {
using Json = nlohmann::json;
Json FloatToJson(float v) {
  if (std::isnan(v)) return "nan";
  if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
  return v;
}
bool FloatFromJson(const Json& j, float& out) {
  if (j.is_number()) out = j.get<float>();
  else if (j == "inf") out = std::numeric_limits<float>::infinity();
  else if (j == "-inf") out = -std::numeric_limits<float>::infinity();
  else if (j == "nan") out = std::numeric_limits<float>::quiet_NaN();
  else return false;
  return true;
}
}  // namespace

SettingsStore::SettingsStore(std::filesystem::path file) : _file(std::move(file)) { Load(); }

SettingsStore::~SettingsStore() { Flush(); }

void SettingsStore::Load() {
  std::error_code ec;
  const bool exists = std::filesystem::exists(_file, ec);
  if (exists) {
    auto text = ReadWholeFile(_file);
    if (text && LoadFrom(*text)) return;
    const auto aside = SetAside(_file);
    const auto backup = BackupPathOf(_file);
    auto backupText = ReadWholeFile(backup);
    const bool restored = backupText && LoadFrom(*backupText);
    Log("Settings: \"" + _file.string() + "\" is unreadable or corrupt; kept as \"" + aside.string() + "\", " +
        (restored ? "using the backup" : "using defaults"));
    _dirty = restored;  // write the restored copy back as the main file
    return;
  }
  // The main file can only be missing after a crash between writes: fall back to the backup.
  if (auto backupText = ReadWholeFile(BackupPathOf(_file)); backupText && LoadFrom(*backupText)) _dirty = true;
}

bool SettingsStore::LoadFrom(const std::string& text) {
  Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return false;
  std::map<std::string, Value> values;
  auto section = [&](const char* name) -> const Json* {
    if (!json.contains(name)) return nullptr;
    return json[name].is_object() ? &json[name] : nullptr;
  };
  for (const char* name : {"ints", "floats", "strings"})
    if (json.contains(name) && !section(name)) return false;
  if (const Json* ints = section("ints"))
    for (auto it = ints->begin(); it != ints->end(); ++it) {
      if (!it.value().is_number_integer()) return false;
      values[it.key()] = it.value().get<int>();
    }
  if (const Json* floats = section("floats"))
    for (auto it = floats->begin(); it != floats->end(); ++it) {
      float v = 0;
      if (!FloatFromJson(it.value(), v)) return false;
      values[it.key()] = v;
    }
  if (const Json* strings = section("strings"))
    for (auto it = strings->begin(); it != strings->end(); ++it) {
      if (!it.value().is_string()) return false;
      values[it.key()] = it.value().get<std::string>();
    }
  _values = std::move(values);
  return true;
}

std::string SettingsStore::Serialize() const {
  Json json = {{"ints", Json::object()}, {"floats", Json::object()}, {"strings", Json::object()}};
  for (const auto& [key, value] : _values) {
    if (auto* i = std::get_if<int>(&value)) json["ints"][key] = *i;
    else if (auto* f = std::get_if<float>(&value)) json["floats"][key] = FloatToJson(*f);
    else json["strings"][key] = std::get<std::string>(value);
  }
  return json.dump(1) + "\n";
}

int SettingsStore::GetInt(const std::string& key, int defaultValue) const {
  auto it = _values.find(key);
  if (it == _values.end()) return defaultValue;
  auto* v = std::get_if<int>(&it->second);
  return v ? *v : defaultValue;
}

float SettingsStore::GetFloat(const std::string& key, float defaultValue) const {
  auto it = _values.find(key);
  if (it == _values.end()) return defaultValue;
  auto* v = std::get_if<float>(&it->second);
  return v ? *v : defaultValue;
}

std::string SettingsStore::GetString(const std::string& key, const std::string& defaultValue) const {
  auto it = _values.find(key);
  if (it == _values.end()) return defaultValue;
  auto* v = std::get_if<std::string>(&it->second);
  return v ? *v : defaultValue;
}

void SettingsStore::SetInt(const std::string& key, int value) {
  _values[key] = value;
  _dirty = true;
}
void SettingsStore::SetFloat(const std::string& key, float value) {
  _values[key] = value;
  _dirty = true;
}
void SettingsStore::SetString(const std::string& key, const std::string& value) {
  _values[key] = value;
  _dirty = true;
}
void SettingsStore::DeleteKey(const std::string& key) {
  if (_values.erase(key)) _dirty = true;
}
void SettingsStore::DeleteAll() {
  _values.clear();
  _dirty = true;
}

bool SettingsStore::Flush() {
  if (!_dirty || _file.empty()) return true;
  if (!WriteFileDurably(_file, Serialize())) {
    Log("Settings: cannot write \"" + _file.string() + "\"");
    return false;
  }
  _dirty = false;
  return true;
}

namespace {
std::unique_ptr<SettingsStore>& Current() {
  static std::unique_ptr<SettingsStore> store = std::make_unique<SettingsStore>();
  return store;
}
}  // namespace

SettingsStore& Settings::Store() { return *Current(); }
void Settings::Open(const std::filesystem::path& file) { Current() = std::make_unique<SettingsStore>(file); }
void Settings::Close() { Current() = std::make_unique<SettingsStore>(); }

}  // namespace engine
