#pragma once
// The persistent settings store: int, float and string values by key, kept in one JSON file in
// the data folder. Set values are written by Flush (and when the store closes). A file that
// cannot be read is logged in one line, set aside, and the backup or the defaults are used; a
// single key of the wrong type or out of range is logged and only that key takes its default.
#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace engine {

class SettingsStore {
 public:
  SettingsStore() = default;  // in memory only, never written
  explicit SettingsStore(std::filesystem::path file);
  // The values of file, kept in memory only: the file is read, never set aside or written.
  static SettingsStore ReadOnlyCopy(const std::filesystem::path& file);
  ~SettingsStore();
  SettingsStore(SettingsStore&&) = default;
  SettingsStore& operator=(SettingsStore&&) = default;

  int GetInt(const std::string& key, int defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key) const { return _values.count(key) > 0; }
  void DeleteKey(const std::string& key);
  void DeleteAll();
  // Writes the file when anything changed; false when the write failed.
  bool Flush();
  // Asks for a write soon: progress (blocks, purchases, a completed level, an option) calls it
  // when it changes, so that a crash or a kill loses at most a moment of it.
  void SaveSoon() { _saveRequested = true; }
  // Once a frame: writes when a write was asked for and the last one made here is at least
  // kSaveInterval seconds old (now on the real-time clock), so changes are batched to at most a
  // few writes a second. True when it wrote.
  bool FlushIfDue(double now);
  static constexpr double kSaveInterval = 0.25;

  const std::filesystem::path& File() const { return _file; }
  // The text written to the file; also the format LoadFrom reads.
  std::string Serialize() const;

 private:
  using Value = std::variant<int, float, std::string>;
  // Settings are a few keys; a file of more than this is not one the game wrote.
  static constexpr std::size_t kMaxSettingsBytes = std::size_t{4} << 20;
  bool LoadFrom(const std::string& text, const std::string& name);
  void Load();
  std::filesystem::path _file;
  std::map<std::string, Value> _values;
  bool _dirty = false;
  bool _saveRequested = false;
  bool _savedOnce = false;
  double _lastSave = 0;
};

// The store the game uses, opened by the application on the data folder.
class Settings {
 public:
  static SettingsStore& Store();
  static void Open(const std::filesystem::path& file);
  static void Close();  // flushes and goes back to an in-memory store
  // Plays without saving: the values of file (when given and readable) in memory, nothing written.
  static void OpenWithoutSaving(const std::filesystem::path& file);
  // False when nothing the player does is kept: no data folder, or another instance holds it.
  static bool Saving();

  static int GetInt(const std::string& key, int defaultValue = 0) { return Store().GetInt(key, defaultValue); }
  static float GetFloat(const std::string& key, float defaultValue = 0) { return Store().GetFloat(key, defaultValue); }
  static std::string GetString(const std::string& key, const std::string& defaultValue = "") {
    return Store().GetString(key, defaultValue);
  }
  static void SetInt(const std::string& key, int value) { Store().SetInt(key, value); }
  static void SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
  static void SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }
  static bool HasKey(const std::string& key) { return Store().HasKey(key); }
  static void DeleteKey(const std::string& key) { Store().DeleteKey(key); }
  static bool Flush() { return Store().Flush(); }
  static void SaveSoon() { Store().SaveSoon(); }
};

}  // namespace engine
