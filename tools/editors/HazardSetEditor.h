#pragma once
// The designers' hazard sets as an editable object: Save writes the hazard-set file, Load
// reads the resource "hazardsets".
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Reflection.h"
#include "game/HazardSet.h"

class HazardSetEditor : public engine::Component {
 public:
  static inline std::string _filePath = "/Resources/hazardsets.bytes";  // under the data folder

  static void Describe(engine::FieldBuilder<HazardSetEditor>& f);

  // Writes the hazard-set file to dataFolder + _filePath, replacing it; false when it failed.
  bool Save(const std::filesystem::path& dataFolder) const;
  void Load();
  // A set count of 0 or a malformed file leaves the sets being edited unchanged.
  bool Load(std::span<const std::uint8_t> bytes, const std::string& source);

  std::vector<HazardSet> HazardSets;  // the sets being edited
};
