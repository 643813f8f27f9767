#pragma once
// One content file of any kind (level catalogue, hazard sets, difficulty table) in memory,
// read from and turned into its binary form (what the game reads) or its JSON form (what
// designers edit).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/EnumNames.h"
#include "game/HazardSet.h"
#include "game/Level.h"

class ContentFile {
 public:
  enum class KIND { LEVELS, HAZARDSETS, DIFFICULTY };
  static std::optional<KIND> KindFromName(std::string_view name);  // "levels", "hazardsets", "difficulty"
  static std::string NameOf(KIND kind);

  explicit ContentFile(KIND kind) : _kind(kind) {}

  // A path ending in ".json" is read as the JSON form, any other as the binary form.
  // False with the reason in *error (file, offset or JSON path, what was wrong).
  bool ReadFile(const std::filesystem::path& path, std::string* error);
  bool ReadBytes(std::span<const std::uint8_t> bytes, const std::string& source, std::string* error);
  bool ReadJson(const nlohmann::json& json, const std::string& source, std::string* error);

  std::vector<std::uint8_t> ToBytes() const;
  nlohmann::json ToJson() const;

  std::vector<Level> levels;
  std::vector<HazardSet> hazardSets;
  std::vector<float> durations;

 private:
  KIND _kind;
};

BT_ENUM_NAMES(ContentFile::KIND, "levels", "hazardsets", "difficulty");
