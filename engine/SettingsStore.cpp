/*
 * Holds typed settings in one map in memory and moves them to and from a JSON file. Loading takes
 * the main file, or its backup when the main one is missing or unusable, and replaces the map only
 * once the text has the right shape. Setters change the map and mark it dirty; Flush, called
 * directly, by FlushIfDue or by the destructor, writes the whole map when it is dirty. The static
 * Settings functions pass to one current store, which opening or closing replaces, so a reference
 * from Store() must not be kept across those calls.
 */
#include "engine/SettingsStore.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/DurableFile.h"
#include "engine/JsonParse.h"
#include "engine/Log.h"
#include "engine/RegularFile.h"

namespace engine {
namespace {
using Json = nlohmann::json;
// The library's dump writes null for a not-a-number or infinite float, which FloatFromJson would
// refuse on the next load, so these become strings it knows.
Json FloatToJson(float v) {
  if (std::isnan(v)) return "nan";
  if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
  return v;
}
// A value the store can hold; "inf", "-inf" and "nan" name the floats JSON has no number for.
bool FloatFromJson(const Json& j, float& out) {
  if (j.is_number()) {
    // Read as a double first, so that a number such as 1e39, above the float limit of about
    // 3.4e38, is refused before the cast, which would be undefined for it.
    const double d = j.get<double>();
    if (std::fabs(d) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(d);
  } else if (j == "inf") out = std::numeric_limits<float>::infinity();
  else if (j == "-inf") out = -std::numeric_limits<float>::infinity();
  else if (j == "nan") out = std::numeric_limits<float>::quiet_NaN();
  else return false;
  return true;
}
// A number written with a fraction, such as 3.0, is refused. The parser stores non-negative
// integers as unsigned, so 3000000000 takes the unsigned branch and fails against 2147483647.
bool IntFromJson(const Json& j, int& out) {
  if (!j.is_number_integer()) return false;
  // Unsigned values above the signed range read back as negative; compare as what they are.
  if (j.is_number_unsigned()) {
    if (j.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
  } else {
    const auto v = j.get<std::int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
  }
  out = j.get<int>();
  return true;
}
}  // namespace

SettingsStore::SettingsStore(std::filesystem::path file) : _file(std::move(file)) { Load(); }

SettingsStore::~SettingsStore() { Flush(); }

// _file stays empty in the returned store, so Flush and the destructor have nowhere to write. An
// empty path or a missing file gives an empty store without a log line.
SettingsStore SettingsStore::ReadOnlyCopy(const std::filesystem::path& file) {
  SettingsStore store;
  std::string why;
  std::error_code ec;
  if (file.empty() || !std::filesystem::exists(std::filesystem::symlink_status(file, ec))) return store;
  auto text = ReadRegularFile(file, why, kMaxSettingsBytes);
  if (!text || !store.LoadFrom(*text, file.string()))
    Log("Settings: \"" + file.string() + "\" cannot be read (" + (text ? "not a settings file" : why) +
        "); using defaults");
  // LoadFrom marks the store dirty when it skips a bad key, but this copy has no file to write
  // back.
  store._dirty = false;
  return store;
}

void SettingsStore::Load() {
  std::error_code ec;
  // symlink_status does not follow links, so a dangling link counts as an existing file that
  // cannot be read, not as a missing one.
  const bool exists = std::filesystem::exists(std::filesystem::symlink_status(_file, ec));
  if (exists) {
    std::string why;
    auto text = ReadRegularFile(_file, why, kMaxSettingsBytes);
    if (text && LoadFrom(*text, _file.string())) return;
    if (text) why = "not a settings file";
    const auto aside = SetAside(_file);
    const auto backup = BackupPathOf(_file);
    std::string backupWhy;
    auto backupText = ReadRegularFile(backup, backupWhy, kMaxSettingsBytes);
    const bool restored = backupText && LoadFrom(*backupText, backup.string());
    Log("Settings: \"" + _file.string() + "\" cannot be used (" + why + "); " +
        (aside.empty() ? std::string("it could not be set aside") : "kept as \"" + aside.string() + "\"") + ", " +
        (restored ? "using the backup" : "using defaults"));
    _dirty = restored;  // write the restored copy back as the main file
    return;
  }
  // The main file can only be missing after a crash between writes: fall back to the backup.
  std::string why;
  const auto backup = BackupPathOf(_file);
  if (auto backupText = ReadRegularFile(backup, why, kMaxSettingsBytes);
      backupText && LoadFrom(*backupText, backup.string()))
    _dirty = true;
}

// False when the text is not a settings file at all. A single value of the wrong type or out of
// range is logged and left out, so only that key falls back to its default.
bool SettingsStore::LoadFrom(const std::string& text, const std::string& name) {
  std::string error;
  auto parsed = ParseJson(text, error);
  if (!parsed || !parsed->is_object()) return false;
  const Json& json = *parsed;
  // Filled apart from _values, so a false return leaves the store as it was. The three sections
  // share this map: a key found in several takes the last one read, strings over floats over ints.
  std::map<std::string, Value> values;
  auto section = [&](const char* section) -> const Json* {
    if (!json.contains(section)) return nullptr;
    return json[section].is_object() ? &json[section] : nullptr;
  };
  // A missing section is fine, but one that is not an object rejects the whole text.
  for (const char* section : {"ints", "floats", "strings"})
    if (json.contains(section) && !json[section].is_object()) return false;
  bool reset = false;
  auto skip = [&](const char* section, const std::string& key, const char* expected) {
    Log("Settings: \"" + name + "\" at /" + section + "/" + key + ": expected " + expected +
        "; the key keeps its default");
    reset = true;
  };
  if (const Json* ints = section("ints"))
    for (auto it = ints->begin(); it != ints->end(); ++it) {
      int v = 0;
      if (IntFromJson(it.value(), v)) values[it.key()] = v;
      else skip("ints", it.key(), "an integer from -2147483648 to 2147483647");
    }
  if (const Json* floats = section("floats"))
    for (auto it = floats->begin(); it != floats->end(); ++it) {
      float v = 0;
      if (FloatFromJson(it.value(), v)) values[it.key()] = v;
      else skip("floats", it.key(), "a number in the range of a float");
    }
  if (const Json* strings = section("strings"))
    for (auto it = strings->begin(); it != strings->end(); ++it) {
      if (it.value().is_string()) values[it.key()] = it.value().get<std::string>();
      else skip("strings", it.key(), "a string");
    }
  _values = std::move(values);
  if (reset) _dirty = true;  // the next write leaves the bad keys out
  return true;
}

// The type a value holds picks its section, so it loads back with the same type; empty sections
// are written too.
std::string SettingsStore::Serialize() const {
  Json json = {{"ints", Json::object()}, {"floats", Json::object()}, {"strings", Json::object()}};
  for (const auto& [key, value] : _values) {
    if (auto* i = std::get_if<int>(&value)) json["ints"][key] = *i;
    else if (auto* f = std::get_if<float>(&value)) json["floats"][key] = FloatToJson(*f);
    else json["strings"][key] = std::get<std::string>(value);
  }
  return json.dump(1) + "\n";
}

// Types are not converted: a key stored as a float gives the default here, as an absent key does.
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

// True also covers having nothing to do: a clean store, or one with no file. The dirty flag is
// cleared only after the write succeeds.
bool SettingsStore::Flush() {
  if (!_dirty || _file.empty()) return true;
  if (!WriteFileDurably(_file, Serialize())) {
    Log("Settings: cannot write \"" + _file.string() + "\"");
    return false;
  }
  _dirty = false;
  return true;
}

bool SettingsStore::FlushIfDue(double now) {
  // A request that comes too early stays set for a later call. After a save at 10.0, one made at
  // 10.1 waits (0.1 < 0.25) and is served at 10.25; the first save does not wait.
  if (!_saveRequested || (_savedOnce && now - _lastSave < kSaveInterval)) return false;
  _saveRequested = false;
  _savedOnce = true;
  _lastSave = now;
  if (!_dirty) return false;
  Flush();  // a failed write is logged and stays dirty for the next request or the close
  return true;
}

namespace {
// Made on first use and never left null, so settings work in memory before Open.
std::unique_ptr<SettingsStore>& Current() {
  static std::unique_ptr<SettingsStore> store = std::make_unique<SettingsStore>();
  return store;
}
bool& SavingFlag() {
  static bool saving = true;
  return saving;
}
}  // namespace

SettingsStore& Settings::Store() { return *Current(); }

void Settings::Open(const std::filesystem::path& file) {
  Current() = std::make_unique<SettingsStore>(file);
  SavingFlag() = true;
}
// Assigning the new store destroys the old one, whose destructor flushes it.
void Settings::Close() {
  Current() = std::make_unique<SettingsStore>();
  SavingFlag() = true;
}
void Settings::OpenWithoutSaving(const std::filesystem::path& file) {
  Current() = std::make_unique<SettingsStore>(SettingsStore::ReadOnlyCopy(file));
  SavingFlag() = false;
}
bool Settings::Saving() { return SavingFlag(); }

}  // namespace engine
