#pragma once
// The text table as the game reads it: one translation file per language ("Texts/<code>.po"
// under the resources), each entry named by its text id in msgctxt, with the character size and
// font index of its label in a translator comment ("# size 0.1, font 0"; "# as in English" where
// the language says it with the English word). A cell missing from its
// file shows the English text, and what was missing or malformed is listed in Problems(). Entries
// without msgctxt are the menu entry's and the metadata's words, translated at build time.
#include <string>
#include <vector>

#include "language/PoFile.h"

namespace Orvane::Language {

struct TextCell {
  std::string text;
  float size = 0;
  int font = 0;
  bool present = false;  // the language's own file gave this cell
  bool asEnglish = false;  // marked "# as in English": the same word in this language, on purpose
};

class TextCatalog {
 public:
  // Reads the files of the codes given, in column order (the first is the English, which fills
  // any cell another language lacks), through the resource loader.
  static TextCatalog Load(const std::vector<std::string>& codes, const std::vector<std::string>& names);
  // The same from files already read; an absent file is an empty optional.
  static TextCatalog Build(const std::vector<std::string>& codes, const std::vector<std::string>& names,
                           const std::vector<const PoFile*>& files);

  // The cell of a text id in a language column; an empty cell outside the table.
  const TextCell& Cell(int id, int language) const;
  const std::vector<std::string>& Problems() const { return _problems; }

 private:
  std::vector<std::vector<TextCell>> _cells;  // [id][language]
  std::vector<std::string> _problems;
};

}  // namespace Orvane::Language
