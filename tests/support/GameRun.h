#pragma once
// Helpers for scenario tests that run the real game binary headless and read its dump.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace scenario {

namespace fs = std::filesystem;

// The folders this test process made; removed when it exits (a play-through's dumps take tens
// of megabytes, and a suite run makes hundreds of them). BT_KEEP_TEST_FILES=1 keeps them to look at.
struct TempFolders {
  std::vector<fs::path> made;
  ~TempFolders() {
    const char* keep = std::getenv("BT_KEEP_TEST_FILES");
    if (keep && *keep && std::string(keep) != "0") return;
    std::error_code ignored;
    for (const auto& p : made) fs::remove_all(p, ignored);
  }
};
inline TempFolders tempFolders;

// A fresh, empty folder for one test's files.
inline fs::path TempFolder(const std::string& name) {
  fs::path p = fs::temp_directory_path() / ("bt-scenario-" + std::to_string(::getpid()) + "-" + name);
  fs::remove_all(p);
  fs::create_directories(p);
  tempFolders.made.push_back(p);
  return p;
}

// A script line tapping, at a frame, a point of a menu camera's 16:9 view (half height 5),
// given in viewport fractions.
inline std::string MenuTap(int frame, float x, float y) {
  return std::to_string(frame) + " tap " + std::to_string(0.5f + x / (2 * 5 * 16.0f / 9)) + " " +
         std::to_string(0.5f + y / 10) + "\n";
}

// Runs the game with the given arguments, its output going to log; returns the exit status.
inline int RunGame(const std::string& args, const fs::path& log) {
  const std::string command = std::string(BT_BONETIDE_EXE) + " " + args + " >" + log.string() + " 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The dump's objects by path, moved out of the dump, which keeps the rest (frame, scene, ...):
// a play-through's dumps are large, and copying each is as slow as parsing it.
inline std::map<std::string, nlohmann::json> TakeObjectsByPath(nlohmann::json& dump) {
  std::map<std::string, nlohmann::json> byPath;
  for (auto& o : dump["objects"]) {
    const std::string path = o["path"].get<std::string>();
    byPath[path] = std::move(o);
  }
  dump.erase("objects");
  return byPath;
}

// The dump's objects by path (a dump passed as a temporary is not copied).
inline std::map<std::string, nlohmann::json> ObjectsByPath(nlohmann::json dump) { return TakeObjectsByPath(dump); }

// The dump's objects by path, where objects of the same name under the same parent (spawned
// pirates, say) share a path: the dump lists objects depth first, and the second and later of
// them are keyed "Pirate#2", "Pirate#3", ..., with their children under that key, so that each
// one is seen on its own.
// A dump passed as a temporary is not copied.
inline std::map<std::string, nlohmann::json> ObjectsByUniquePath(nlohmann::json dump) {
  std::map<std::string, nlohmann::json> byPath;
  std::vector<std::pair<std::string, std::string>> open;  // dumped path and key of the ancestors
  for (auto& o : dump["objects"]) {
    const std::string path = o["path"].get<std::string>();
    while (!open.empty() && path.rfind(open.back().first + "/", 0) != 0) open.pop_back();
    std::string key = open.empty() ? path : open.back().second + path.substr(open.back().first.size());
    if (byPath.count(key))
      for (int n = 2;; ++n)
        if (!byPath.count(key + "#" + std::to_string(n))) {
          key += "#" + std::to_string(n);
          break;
        }
    open.emplace_back(path, key);
    byPath[key] = std::move(o);
  }
  return byPath;
}

// Dumps cost far more than the frames between them, so a long run is best dumped sparsely
// and then run again with the same seed and input, dumped densely only around the changes
// that matter. These are the frames for that second run: for each pair of neighbouring dumps
// of the first run where `changed(before, after)` holds, the frames `step` apart after the
// earlier one up to and including the later one (a frame both runs dump shows whether the
// second run repeats the first).
template <typename Seen, typename Changed>
std::set<int> FramesAroundChanges(const std::map<int, Seen>& at, Changed changed, int step) {
  std::set<int> frames;
  for (auto it = at.begin(); it != at.end() && std::next(it) != at.end(); ++it) {
    const auto& [from, before] = *it;
    const auto& [to, after] = *std::next(it);
    if (!changed(before, after)) continue;
    for (int f = (from / step + 1) * step; f <= to; f += step) frames.insert(f);
  }
  return frames;
}

// The registered fields of the first component of that type on a dumped object; empty if none.
inline nlohmann::json ComponentFields(const nlohmann::json& object, const std::string& type) {
  for (const auto& c : object["components"])
    if (c["type"] == type) return c["fields"];
  return {};
}

}  // namespace scenario
