#pragma once
// The editor's tile commands:
//   tiles paint IN.json OUT.bytes   a grid resource from rows of characters and their legend
//   tiles dump FILE.bytes           a grid resource as JSON rows of tile indices
//   tiles palette SET OUT.png       every tile of a set, 16 to a row, as one picture
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/tilepainter/TileGrid.h"

class TileEditor {
 public:
  static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
  static std::string Usage();

  // {"legend": {"=": 1, ...}, "rows": ["==..", ...]}: each character is a tile index by the
  // legend; "." and " " are empty cells unless the legend says otherwise.
  static std::optional<TileGrid> Paint(const nlohmann::json& json, std::string* error);
  static nlohmann::json ToJson(const TileGrid& grid);

 private:
  static int PaintCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
  static int DumpCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
  static int PaletteCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};
