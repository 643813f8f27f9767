/*
 * Reads the text in one pass, line by line, into a working entry, with a pointer to whichever of
 * its strings is being built. A keyword line picks the string, bare quoted lines extend it, and a
 * blank line, a comment or the first keyword of the next entry closes it. A line that cannot be
 * read adds an error and the pass goes on.
 */
#include "language/PoFile.h"

#include <optional>

namespace Orvane::Language {
namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// The contents of one quoted string ("..."), escapes resolved; none when it is not one.
std::optional<std::string> Unquote(std::string_view s) {
  s = Trim(s);
  // A lone quote is both front and back, so the length check keeps it from passing as a complete
  // string.
  if (s.size() < 2 || s.front() != '"' || s.back() != '"') return std::nullopt;
  std::string out;
  for (std::size_t i = 1; i + 1 < s.size(); ++i) {
    char c = s[i];
    if (c == '"') return std::nullopt;  // an unescaped quote inside
    if (c != '\\') {
      out += c;
      continue;
    }
    if (++i + 1 >= s.size()) return std::nullopt;  // a backslash escaping the closing quote
    switch (s[i]) {
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case 'r': out += '\r'; break;
      case '"': out += '"'; break;
      case '\\': out += '\\'; break;
      // One unknown escape rejects the whole string, so no half-decoded text gets through.
      default: return std::nullopt;
    }
  }
  return out;
}

// The value of "Name: value" in a header.
std::string HeaderField(const std::string& header, std::string_view name) {
  std::size_t start = 0;
  while (start < header.size()) {
    std::size_t end = header.find('\n', start);
    if (end == std::string::npos) end = header.size();
    const std::string_view line(header.data() + start, end - start);
    // The colon must follow the name at once, so "Language" does not match a "Language-Team:"
    // line.
    if (line.substr(0, name.size()) == name && line.size() > name.size() && line[name.size()] == ':')
      return std::string(Trim(line.substr(name.size() + 1)));
    start = end + 1;
  }
  return "";
}

}  // namespace

PoFile PoFile::Parse(std::string_view text) {
  PoFile out;
  PoEntry entry;
  std::string* target = nullptr;  // the string a continuation line adds to
  bool started = false;           // the entry has a keyword
  bool skipping = false;          // inside a plural entry, which the game does not use
  std::vector<std::string> comments;
  bool fuzzy = false;
  int lineNumber = 0;
  auto error = [&](const std::string& what) { out.errors.push_back("line " + std::to_string(lineNumber) + ": " + what); };
  // Closes the working entry. One with neither id nor context is the header, of which just the
  // language is kept. Collected comments and the fuzzy flag are left alone, as they belong to the
  // entry still to come.
  auto finish = [&] {
    if (started && !skipping) {
      if (entry.id.empty() && entry.context.empty())
        out.language = HeaderField(entry.text, "Language");
      else
        out.entries.push_back(std::move(entry));
    }
    entry = PoEntry{};
    target = nullptr;
    started = skipping = false;
  };

  std::size_t start = 0;
  // Text ending in a newline gets one more pass with an empty line. On the last line end is the
  // size, so start moves one past it and the loop stops.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = Trim(text.substr(start, end - start));
    start = end + 1;
    ++lineNumber;
    if (line.empty()) {
      if (started) finish();
      continue;
    }
    if (line[0] == '#') {
      if (started) finish();  // a comment opens the next entry
      if (line.substr(0, 2) == "#~") continue;  // obsolete entries
      if (line.substr(0, 2) == "#,") {
        if (line.find("fuzzy") != std::string_view::npos) fuzzy = true;
      } else if (line.size() == 1 || line[1] == ' ') {
        comments.emplace_back(Trim(line.substr(1)));
      }
      continue;
    }
    if (line[0] == '"') {
      const auto piece = Unquote(line);
      if (!target)
        error("a string outside an entry");
      else if (!piece)
        error("a malformed string");
      else
        *target += *piece;
      continue;
    }
    const std::size_t space = line.find_first_of(" \t");
    const std::string_view keyword = line.substr(0, space);
    const std::string_view rest = space == std::string_view::npos ? std::string_view() : line.substr(space);
    // A context or an id after the id of this entry starts the next one.
    if ((keyword == "msgctxt" || keyword == "msgid") && started && (keyword == "msgctxt" || !entry.id.empty() || target == &entry.text))
      finish();
    // Still started here means the keyword continues the entry, such as a msgid after its msgctxt,
    // where the id is empty and the target is the context. The header's id is empty too, so a
    // msgid after its msgstr is told apart by the target being the text.
    if (!started) {
      entry.line = lineNumber;
      entry.comments = std::move(comments);
      entry.fuzzy = fuzzy;
      // A moved-from vector has unspecified contents, so it is emptied before the next comments
      // are added.
      comments.clear();
      fuzzy = false;
      started = true;
    }
    if (keyword == "msgctxt") {
      target = &entry.context;
    } else if (keyword == "msgid") {
      target = &entry.id;
    } else if (keyword == "msgstr") {
      target = &entry.text;
    } else if (keyword == "msgid_plural" || keyword.substr(0, 7) == "msgstr[") {
      skipping = true;
      target = nullptr;
      continue;
    } else {
      error("unknown keyword \"" + std::string(keyword) + "\"");
      target = nullptr;
      continue;
    }
    const auto value = Unquote(rest);
    if (!value) {
      error("a malformed string after " + std::string(keyword));
      target = nullptr;
      continue;
    }
    *target = *value;
  }
  // Text without a final newline leaves its last entry open.
  finish();
  return out;
}

}  // namespace Orvane::Language
