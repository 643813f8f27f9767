/*
 * Finds resource files under an ordered list of root folders and loads them as parsed JSON or raw
 * bytes. The public load calls go through the header's Load template, which consults the shared
 * cache and calls a loader struct's LoadResource only on a miss; the loader then comes back
 * through Find to locate its file. The root list and the cache are function-local statics built on
 * first use, and replacing the roots also empties the cache.
 */
#include "engine/Resources.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/JsonParse.h"
#include "engine/Log.h"
#include "engine/RegularFile.h"

namespace engine {
namespace {
std::vector<std::filesystem::path> SplitRoots(const std::string& text, char separator) {
  std::vector<std::filesystem::path> roots;
  std::stringstream list(text);
  std::string part;
  // "/a::/b" split at ':' gives /a and /b. An empty root would make lookups relative to the
  // working directory.
  while (std::getline(list, part, separator))
    if (!part.empty()) roots.emplace_back(part);
  return roots;
}

// The roots are found from the program's own place only, so an installed game never reads a
// developer's tree and the program holds no path of the machine it was built on: an installed
// game (<prefix>/games/bonetide) has its data in <prefix>/share/games/bonetide; a program in a
// build tree finds the tree's roots listed, one a line, in the file the build writes at the
// top of the tree (kBuildRootsFile), a few folders above the program.
std::vector<std::filesystem::path> DefaultRoots() {
  if (const char* env = std::getenv("BONETIDE_RESOURCES"); env && *env) return SplitRoots(env, ':');
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  const auto installed = exe.parent_path().parent_path() / "share" / "games" / "bonetide" / "Resources";
  if (std::filesystem::is_directory(installed, ec)) return {installed};
  auto folder = exe.parent_path();
  for (int up = 0; up < 4 && !folder.empty(); ++up, folder = folder.parent_path()) {
    std::string error;
    if (auto text = ReadRegularFile(folder / Resources::kBuildRootsFile, error)) return SplitRoots(*text, '\n');
    // The parent of the root folder is itself, so without this stop a shallow program path would
    // try the same folder again.
    if (folder == folder.root_path()) break;
  }
  return {};
}
// DefaultRoots runs once, at the first call, so later changes to the environment variable have no
// effect.
std::vector<std::filesystem::path>& RootList() {
  static std::vector<std::filesystem::path> roots = DefaultRoots();
  return roots;
}
// Joining a root with an absolute path would discard the root. Whole path parts are compared:
// "a/../b" is refused, "a..b" passes.
bool SafeRelative(const std::string& path) {
  if (path.empty() || path.front() == '/') return false;
  for (const auto& part : std::filesystem::path(path))
    if (part == "..") return false;
  return true;
}
struct JsonResource {
  static std::shared_ptr<const nlohmann::json> LoadResource(const std::string& path) {
    auto file = Resources::Find(path, ".json");
    if (!file) {
      Resources::ReportMissing(path, ".json");
      return nullptr;
    }
    std::string error;
    auto text = ReadRegularFile(*file, error);
    // When the read fails the parser is not run, so error still holds the read's reason for the
    // log.
    auto json = text ? ParseJson(*text, error) : std::nullopt;
    if (!json) {
      Log("Resources: \"" + file->string() + "\" cannot be loaded: " + error);
      return nullptr;
    }
    return std::make_shared<const nlohmann::json>(std::move(*json));
  }
};
struct BytesResource {
  static std::shared_ptr<const std::vector<std::uint8_t>> LoadResource(const std::string& path) {
    auto file = Resources::Find(path, ".bytes");
    if (!file) {
      Resources::ReportMissing(path, ".bytes");
      return nullptr;
    }
    std::string error;
    auto text = ReadRegularFile(*file, error);
    if (!text) {
      Log("Resources: \"" + file->string() + "\" cannot be loaded: " + error);
      return nullptr;
    }
    std::vector<std::uint8_t> bytes(text->begin(), text->end());
    return std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
  }
};
}  // namespace

void Resources::SetRoots(std::vector<std::filesystem::path> roots) {
  RootList() = std::move(roots);
  // Entries found under the old roots, remembered failures included, would otherwise still be
  // served.
  ClearCache();
}

const std::vector<std::filesystem::path>& Resources::Roots() { return RootList(); }

std::optional<std::filesystem::path> Resources::Find(const std::string& path, const std::string& extension) {
  if (!SafeRelative(path)) return std::nullopt;
  std::error_code ec;
  for (const auto& root : RootList()) {
    auto candidate = root / (path + extension);
    // With ec passed, a root that cannot be examined counts as not having the file, and the search
    // moves on.
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  }
  return std::nullopt;
}

std::shared_ptr<const nlohmann::json> Resources::LoadJson(const std::string& path) {
  return Load<JsonResource>(path);
}

std::shared_ptr<const std::vector<std::uint8_t>> Resources::LoadBytes(const std::string& path) {
  return Load<BytesResource>(path);
}

// Callers that still hold a loaded resource keep it alive through their own shared pointer.
void Resources::ClearCache() { Cache().clear(); }

void Resources::ReportMissing(const std::string& path, const std::string& extension) {
  LogOnce("Resources: missing \"" + path + extension + "\"");
}

// The loader type in the key keeps JSON and bytes of one path apart, and lets Load cast the
// untyped pointer back correctly.
std::map<Resources::CacheKey, std::shared_ptr<const void>>& Resources::Cache() {
  static std::map<CacheKey, std::shared_ptr<const void>> cache;
  return cache;
}

}  // namespace engine
