#pragma once
// The designers' level catalogue as an editable object: Save writes the level file, Load
// reads the resource "levels". When its scene starts it starts the play scene at the level
// _levelToLoad.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Reflection.h"
#include "game/Level.h"

class LevelEditor : public engine::Component {
 public:
  static inline std::string _filePath = "/Resources/levels.bytes";  // under the data folder
  static constexpr const char* kPlayScene = "piratebay";

  static void Describe(engine::FieldBuilder<LevelEditor>& f);
  void OnFirstFrame() override;

  // Writes the level file to dataFolder + _filePath, replacing it; false when it failed.
  bool Save(const std::filesystem::path& dataFolder) const;
  void Load();
  // A level count of 0 or a malformed file leaves the catalogue being edited unchanged.
  bool Load(std::span<const std::uint8_t> bytes, const std::string& source);

  const std::vector<Level>& Levels() const { return _level; }

 private:
  std::vector<Level> _level;  // the catalogue being edited
  int _levelToLoad = 0;       // level number (from 0) the play scene starts at
};
