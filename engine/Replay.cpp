#include "engine/Replay.h"

#include <box2d/b2_common.h>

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
  std::istringstream in(text);
  std::string line;
  Replay r;
  auto fail = [&](const std::string& why) -> std::optional<Replay> {
    if (error) *error = why;
    return std::nullopt;
  };
  if (!std::getline(in, line) || line != "bonetide-replay 1") return fail("not a replay file");
  while (std::getline(in, line) && line != "input") {
    std::istringstream words(line);
    std::string key, value;
    words >> key;
    std::getline(words >> std::ws, value);
    if (key == "seed") {
      try {
        r.seed = static_cast<unsigned>(std::stoul(value));
      } catch (...) {
        return fail("bad seed \"" + value + "\"");
      }
    } else if (key == "game") r.gameVersion = value;
    else if (key == "physics") r.physicsVersion = value;
    else if (key == "scene") r.scene = value;
    else return fail("unknown header line \"" + line + "\"");
  }
  if (line != "input") return fail("no input section");
  std::string rest((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string scriptError;
  auto script = InputScript::Parse(rest, &scriptError);
  if (!script) return fail("input " + scriptError);
  r.input = std::move(*script);
  return r;
}

}  // namespace engine
