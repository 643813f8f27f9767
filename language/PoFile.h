#pragma once
// A reader of gettext translation files (.po), the form the game's texts are kept in so that
// translators can edit them with their usual tools. It reads what the game's files use: the
// header, translator comments, flags, msgctxt, msgid and msgstr, strings split over several
// quoted lines and the C escapes. Plural forms and obsolete entries are skipped.
#include <string>
#include <string_view>
#include <vector>

namespace Orvane::Language {

struct PoEntry {
  std::string context;                // msgctxt; the game's texts use their id's name
  std::string id;                     // msgid: the English text
  std::string text;                   // msgstr: the translation
  std::vector<std::string> comments;  // translator comments ("# ..."), without the "# "
  bool fuzzy = false;                 // marked "#, fuzzy": a guess the translator has not confirmed
  int line = 0;                       // line of the entry's first keyword
};

struct PoFile {
  std::vector<PoEntry> entries;  // without the header entry
  std::string language;          // the header's "Language:" field
  // What could not be read, as "line N: what"; entries around a fault are still read.
  std::vector<std::string> errors;

  static PoFile Parse(std::string_view text);
};

}  // namespace Orvane::Language
