/*
 * Turns the translation files into a grid with a cell for each text id and language. Load finds
 * and parses the files, and Build fills the grid in two passes: first the entries the files give,
 * then a fallback for each cell not marked present. The first language must be the English, as the
 * other columns are checked against it and filled from it. Faults are collected as problems and do
 * not stop the build.
 */
#include "language/TextCatalog.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/Resources.h"

namespace Orvane::Language {
namespace {

// The size and font of a "size 0.1, font 0" comment; false when the comment is not one.
bool ReadLayout(const std::string& comment, float& size, int& font) {
  // In "size 0.1, font 0" the size is found at 0 and read from 5, the font at 10 and read from 15.
  // strtof stops at the comma and expects the decimal point of the C locale in effect.
  const std::size_t s = comment.find("size ");
  const std::size_t f = comment.find("font ");
  if (s != 0 || f == std::string::npos) return false;
  char* end = nullptr;
  const float parsedSize = std::strtof(comment.c_str() + s + 5, &end);
  if (end == comment.c_str() + s + 5 || parsedSize <= 0) return false;
  const long parsedFont = std::strtol(comment.c_str() + f + 5, &end, 10);
  if (end == comment.c_str() + f + 5 || parsedFont < 0) return false;
  // Written only once both numbers are accepted, so a rejected comment leaves the caller's values
  // alone.
  size = parsedSize;
  font = static_cast<int>(parsedFont);
  return true;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

TextCatalog TextCatalog::Load(const std::vector<std::string>& codes, const std::vector<std::string>& names) {
  // Sized once up front, so the pointers kept in read stay valid while Build uses them.
  std::vector<PoFile> files(codes.size());
  std::vector<const PoFile*> read(codes.size(), nullptr);
  std::vector<std::string> unreadable;
  for (std::size_t l = 0; l < codes.size(); ++l) {
    const auto path = engine::Resources::Find("Texts/" + codes[l], ".po");
    const auto text = path ? ReadFile(*path) : std::nullopt;
    if (!text) {
      unreadable.push_back("Texts/" + codes[l] + ".po is missing");
      continue;
    }
    files[l] = PoFile::Parse(*text);
    read[l] = &files[l];
  }
  TextCatalog catalog = Build(codes, names, read);
  catalog._problems.insert(catalog._problems.begin(), unreadable.begin(), unreadable.end());
  return catalog;
}

TextCatalog TextCatalog::Build(const std::vector<std::string>& codes, const std::vector<std::string>& names,
                               const std::vector<const PoFile*>& files) {
  TextCatalog out;
  out._cells.assign(names.size(), std::vector<TextCell>(codes.size()));
  std::map<std::string, std::size_t> idOf;
  for (std::size_t id = 0; id < names.size(); ++id) idOf[names[id]] = id;
  // The English text each file translates, to find translations of an outdated English.
  std::vector<std::string> englishIds(names.size());
  // Records that a file has an entry for the cell, even a refused one, while the cell's present
  // flag means it was accepted. Without the distinction a fuzzy entry would be reported as missing
  // too.
  std::vector<std::vector<bool>> given(names.size(), std::vector<bool>(codes.size(), false));

  for (std::size_t l = 0; l < codes.size() && l < files.size(); ++l) {
    if (!files[l]) continue;
    const std::string file = "Texts/" + codes[l] + ".po";
    for (const std::string& e : files[l]->errors) out._problems.push_back(file + " " + e);
    for (const PoEntry& entry : files[l]->entries) {
      if (entry.context.empty()) continue;  // the menu entry's and metadata's words, not the game's
      const std::string where = file + " line " + std::to_string(entry.line);
      const auto it = idOf.find(entry.context);
      if (it == idOf.end()) {
        out._problems.push_back(where + ": \"" + entry.context + "\" is not a text id");
        continue;
      }
      TextCell& cell = out._cells[it->second][l];
      if (given[it->second][l]) {
        out._problems.push_back(where + ": " + entry.context + " is given twice");
        continue;
      }
      given[it->second][l] = true;
      if (entry.fuzzy) {
        out._problems.push_back(where + ": " + entry.context + " is marked fuzzy");
        continue;
      }
      bool layout = false;
      for (const std::string& c : entry.comments) {
        // The first layout comment wins: once layout is true, later ones are not parsed.
        layout = layout || ReadLayout(c, cell.size, cell.font);
        cell.asEnglish = cell.asEnglish || c == "as in English";
      }
      if (!layout) out._problems.push_back(where + ": " + entry.context + " has no \"size S, font F\" comment");
      if (l == 0) englishIds[it->second] = entry.id;
      else if (out._cells[it->second][0].present && entry.id != englishIds[it->second])
        out._problems.push_back(where + ": " + entry.context + " translates \"" + entry.id +
                                "\", not the English \"" + englishIds[it->second] + "\"");
      cell.text = entry.text;
      // An empty translation counts only where the entry's English is empty as well: id "Go" with
      // text "" is not present and takes the fallback.
      cell.present = layout && (!entry.text.empty() || entry.id.empty());
      if (!cell.present && layout) out._problems.push_back(where + ": " + entry.context + " is not translated");
    }
  }
  // Cells a file lacks show the English, or the id's name where even that is missing.
  for (std::size_t id = 0; id < names.size(); ++id) {
    for (std::size_t l = 0; l < codes.size(); ++l) {
      TextCell& cell = out._cells[id][l];
      if (cell.present) continue;
      // A null file is not reported here id by id; Load lists it once.
      if (files.size() > l && files[l] && !given[id][l])
        out._problems.push_back("Texts/" + codes[l] + ".po: " + names[id] + " is missing");
      const TextCell& english = out._cells[id][0];
      // Filled cells keep present false, so an English cell holding just its id's name is not
      // taken for a text. The other languages then get the name too, at size 0.1 and font 0.
      if (l > 0 && english.present) {
        cell.text = english.text;
        cell.size = english.size;
        cell.font = english.font;
      } else {
        cell.text = names[id];
        cell.size = 0.1f;
        cell.font = 0;
      }
    }
  }
  return out;
}

// The empty cell is static so that the reference outlives the call. Other references point into
// the catalog and last no longer than it does.
const TextCell& TextCatalog::Cell(int id, int language) const {
  static const TextCell kEmpty;
  if (id < 0 || id >= static_cast<int>(_cells.size())) return kEmpty;
  const auto& row = _cells[id];
  if (language < 0 || language >= static_cast<int>(row.size())) return kEmpty;
  return row[language];
}

}  // namespace Orvane::Language
