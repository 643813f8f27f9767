/*
 * Runs the editor's tile commands on grid files and tile sets. Run picks the command by its first
 * word and hands it the rest. PaintCommand parses JSON, lets Paint build a TileGrid and writes its
 * bytes; DumpCommand goes the other way through TileGrid::Read and ToJson; PaletteCommand draws a
 * TileSet with SDL. Errors go through Fail, whose exit code is 2 for a wrong command line and 1
 * for a job that failed.
 */
#include "tools/tilepainter/TileEditor.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "engine/DurableFile.h"
#include "engine/Resources.h"
#include "engine/render/Sprite.h"
#include "tools/editors/JsonText.h"
#include "tools/tilepainter/TilePainter.h"
#include "tools/tilepainter/TileSet.h"

namespace {

constexpr int kCellPixels = 90;  // 0.7 units at 128 pixels per unit, the palette's spacing

// None when the file cannot be opened. An empty file gives an empty vector, which TileGrid::Read
// then rejects as too short.
std::optional<std::vector<std::uint8_t>> ReadAll(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Returns the code so that a command can report and leave in one statement.
int Fail(std::ostream& err, const std::string& message, int code = 1) {
  err << "bonetide-editor tiles: " << message << "\n";
  return code;
}

}  // namespace

std::string TileEditor::Usage() {
  return "  tiles paint IN.json OUT.bytes  write a tile grid from rows of characters and a legend\n"
         "  tiles dump FILE.bytes          print a tile grid as JSON\n"
         "  tiles palette SET OUT.png      draw every tile of the set SET (a resource folder)\n";
}

int TileEditor::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty()) return Fail(err, "no tiles command given\n" + Usage(), 2);
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  if (args[0] == "paint") return PaintCommand(rest, out, err);
  if (args[0] == "dump") return DumpCommand(rest, out, err);
  if (args[0] == "palette") return PaletteCommand(rest, out, err);
  return Fail(err, "unknown tiles command \"" + args[0] + "\"\n" + Usage(), 2);
}

// Builds the grid cell by cell from the top row and stops at the first problem, naming its place
// in error, such as /rows/2. With "=" as 1 in the legend, the rows "==.." and "...." give Width 4,
// Height 2 and the indices 1 1 255 255, then four times 255.
std::optional<TileGrid> TileEditor::Paint(const nlohmann::json& json, std::string* error) {
  auto fail = [&](const std::string& message) -> std::optional<TileGrid> {
    if (error) *error = message;
    return std::nullopt;
  };
  // contains has to come before operator[], which on a const object needs the key to exist.
  if (!json.is_object() || !json.contains("rows") || !json["rows"].is_array())
    return fail("/rows: expected an array of strings");
  // Seeded before the file's own legend is read, so an entry for "." replaces the default.
  std::map<char, int> legend = {{'.', TileGrid::kEmpty}, {' ', TileGrid::kEmpty}};
  if (json.contains("legend")) {
    if (!json["legend"].is_object()) return fail("/legend: expected an object of characters and tile indices");
    for (auto it = json["legend"].begin(); it != json["legend"].end(); ++it) {
      // The key is measured in bytes, so a character outside ASCII, two or more bytes in UTF-8, is
      // refused. The integer test comes before get, which would throw on a string.
      if (it.key().size() != 1 || !it.value().is_number_integer() || it.value().get<int>() < 0 ||
          it.value().get<int>() > TileGrid::kEmpty)
        return fail("/legend/" + it.key() + ": expected one character and an index 0 to 255");
      legend[it.key()[0]] = it.value().get<int>();
    }
  }
  TileGrid grid;
  const auto& rows = json["rows"];
  grid.Height = static_cast<int>(rows.size());
  for (std::size_t r = 0; r < rows.size(); ++r) {
    if (!rows[r].is_string()) return fail("/rows/" + std::to_string(r) + ": expected a string");
    const std::string row = rows[r].get<std::string>();
    // The first row sets the width the others must match. With no rows the grid stays 0 x 0, which
    // is accepted.
    if (r == 0) grid.Width = static_cast<int>(row.size());
    if (static_cast<int>(row.size()) != grid.Width)
      return fail("/rows/" + std::to_string(r) + ": " + std::to_string(row.size()) + " cells, the first row has " +
                  std::to_string(grid.Width));
    for (std::size_t c = 0; c < row.size(); ++c) {
      auto it = legend.find(row[c]);
      if (it == legend.end())
        return fail("/rows/" + std::to_string(r) + ": character '" + std::string(1, row[c]) + "' is not in the legend");
      grid.TileIndexes.push_back(static_cast<std::uint8_t>(it->second));
    }
  }
  // The file stores a side in a single byte, hence the limit. ToBytes would refuse a larger grid
  // too, but without naming the place in the JSON.
  if (grid.Width > TileGrid::kMaxSide || grid.Height > TileGrid::kMaxSide)
    return fail("/rows: a grid is at most 255 x 255 tiles");
  return grid;
}

// Writes the indices as numbers, one inner array per row. The keys differ from those Paint reads,
// so a dump cannot be fed back to paint. TileIndexes must hold Width x Height entries: row 1,
// column 2 of a grid 4 wide is entry 1 * 4 + 2 = 6.
nlohmann::json TileEditor::ToJson(const TileGrid& grid) {
  nlohmann::json rows = nlohmann::json::array();
  for (int r = 0; r < grid.Height; ++r) {
    nlohmann::json row = nlohmann::json::array();
    for (int c = 0; c < grid.Width; ++c) row.push_back(grid.TileIndexes[static_cast<std::size_t>(r * grid.Width + c)]);
    rows.push_back(row);
  }
  return {{"Width", grid.Width}, {"Height", grid.Height}, {"TileIndexes", rows}};
}

int TileEditor::PaintCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() != 2) return Fail(err, "paint takes IN.json OUT.bytes", 2);
  std::ifstream in(args[0]);
  if (!in) return Fail(err, args[0] + ": cannot read");
  // With exceptions turned off, broken text gives a discarded value instead of a throw.
  const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
  if (json.is_discarded()) return Fail(err, args[0] + ": not JSON");
  std::string error;
  const auto grid = Paint(json, &error);
  if (!grid) return Fail(err, args[0] + ": " + error);
  const auto bytes = grid->ToBytes(&error);
  if (!bytes) return Fail(err, args[0] + ": " + error);
  // The output is touched only after parsing, painting and encoding have succeeded, so bad input
  // leaves an existing file as it was.
  if (!engine::WriteFileDurably(args[1], std::string(bytes->begin(), bytes->end()), false))
    return Fail(err, args[1] + ": cannot write");
  out << args[1] << ": " << grid->Width << " x " << grid->Height << " tiles\n";
  return 0;
}

int TileEditor::DumpCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() != 1) return Fail(err, "dump takes FILE.bytes", 2);
  const auto bytes = ReadAll(args[0]);
  if (!bytes) return Fail(err, args[0] + ": cannot read");
  std::string error;
  // Read checks the byte count against the header, so ToJson can index the cells without tests of
  // its own.
  const auto grid = TileGrid::Read(*bytes, &error);
  if (!grid) return Fail(err, args[0] + ": " + error);
  out << JsonText::Format(ToJson(*grid)) << "\n";
  return 0;
}

int TileEditor::PaletteCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() != 2) return Fail(err, "palette takes SET OUT.png", 2);
  TileSet set;
  set.Filename = args[0];
  set.PopulateTileSet();
  if (set.Tiles.empty()) return Fail(err, args[0] + ": no tiles (expected " + args[0] + "/Tile_0.png)");
  const int count = static_cast<int>(set.Tiles.size());
  // A set of fewer than 16 tiles gets a sheet only as wide as its tiles.
  const int columns = std::min(count, TilePainter::kColumns);
  // Rounds up: 16 tiles need one row, 17 need (17 + 15) / 16 = 2.
  const int rows = (count + TilePainter::kColumns - 1) / TilePainter::kColumns;
  SDL_Surface* sheet =
      SDL_CreateRGBSurfaceWithFormat(0, columns * kCellPixels, rows * kCellPixels, 32, SDL_PIXELFORMAT_RGBA32);
  if (!sheet) return Fail(err, std::string("cannot make the picture: ") + SDL_GetError());
  SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 40, 44, 52, 255));
  for (int i = 0; i < count; ++i) {
    SDL_Surface* tile = IMG_Load(set.Tiles[static_cast<std::size_t>(i)]->File().c_str());
    // An unreadable picture leaves its cell blank. The others keep their places, since a place
    // depends on i alone.
    if (!tile) continue;
    // Centres the tile in its cell. Tile 17 is in column 1, row 1, so at 64 x 64 pixels both
    // coordinates are 90 + 13 = 103.
    SDL_Rect at{(i % TilePainter::kColumns) * kCellPixels + (kCellPixels - tile->w) / 2,
                (i / TilePainter::kColumns) * kCellPixels + (kCellPixels - tile->h) / 2, tile->w, tile->h};
    SDL_BlitSurface(tile, nullptr, sheet, &at);
    SDL_FreeSurface(tile);
  }
  // The result is kept so that the sheet is freed on both outcomes.
  const bool saved = IMG_SavePNG(sheet, args[1].c_str()) == 0;
  SDL_FreeSurface(sheet);
  if (!saved) return Fail(err, args[1] + ": cannot write: " + IMG_GetError());
  out << args[1] << ": " << count << " tiles\n";
  return 0;
}
