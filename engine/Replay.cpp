/*
 * Turns a recorded run into text and back. The text is a fixed first line, one header line per
 * value, a line reading "input", and then the script. Parse reads headers up to that marker and
 * hands the rest to InputScript::Parse. The versions are only carried along here, not compared.
 */
#include "engine/Replay.h"

#include <box2d/b2_common.h>

#include <charconv>
#include <sstream>

namespace engine {

std::string GameVersion() { return BT_VERSION; }

std::string PhysicsVersion() {
  return std::to_string(b2_version.major) + "." + std::to_string(b2_version.minor) + "." +
         std::to_string(b2_version.revision);
}

std::string Replay::ToText() const {
  std::ostringstream out;
  out << "bonetide-replay 1\nseed " << seed << "\ngame " << gameVersion << "\nphysics " << physicsVersion
      << "\nscene " << scene << "\ninput\n"
      << input.ToText();
  return out.str();
}

std::optional<Replay> Replay::Parse(const std::string& text, std::string* error) {
  // Lines may end in CRLF (a file edited on another system), as scripts may.
  std::string unix;
  unix.reserve(text.size());
  // Drops a CR only when an LF follows it; a lone CR stays in the text.
  for (std::size_t i = 0; i < text.size(); ++i)
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) unix += text[i];
  std::istringstream in(unix);
  std::string line;
  Replay r;
  auto fail = [&](const std::string& why) -> std::optional<Replay> {
    if (error) *error = why;
    return std::nullopt;
  };
  if (!std::getline(in, line) || line != "bonetide-replay 1") return fail("not a replay file");
  // Headers may come in any order: a repeated one overwrites, and a missing one keeps its default.
  while (std::getline(in, line) && line != "input") {
    std::istringstream words(line);
    std::string key, value;
    words >> key;
    // Takes the rest of the line, so a value may contain spaces.
    std::getline(words >> std::ws, value);
    if (key == "seed") {
      // Digits only, within the range a seed has: no sign, no trailing junk, no wrapping.
      unsigned long long seed = 0;
      // Parsing stops at the first non-digit, hence the check of end: "12x" yields 12 but is
      // refused. The wide type lets 4294967296 be seen as too large.
      const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seed);
      if (value.empty() || ec != std::errc() || end != value.data() + value.size() || seed > 0xFFFFFFFFull)
        return fail("bad seed \"" + value + "\" (0 to 4294967295)");
      r.seed = static_cast<unsigned>(seed);
    } else if (key == "game") r.gameVersion = value;
    else if (key == "physics") r.physicsVersion = value;
    else if (key == "scene") r.scene = value;
    else return fail("unknown header line \"" + line + "\"");
  }
  // The loop also ends when the text runs out; this tells the two cases apart.
  if (line != "input") return fail("no input section");
  std::string rest((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string scriptError;
  auto script = InputScript::Parse(rest, &scriptError);
  if (!script) return fail("input " + scriptError);
  r.input = std::move(*script);
  return r;
}

}  // namespace engine
