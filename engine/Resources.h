#pragma once
// The resource loader: content by path under layered roots (the hand-written resources of the
// tree, then the generated ones), cached. A missing resource returns none and logs once.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Resources {
 public:
  static constexpr const char* kBuildRootsFile = "bonetide-resource-roots";
  // Roots searched in order. Defaults: $BONETIDE_RESOURCES (colon separated) if set, else the
  // installed data beside the program (../share/games/bonetide/Resources), else the roots a
  // build tree lists in kBuildRootsFile in the program's folder or up to three above it.
  static void SetRoots(std::vector<std::filesystem::path> roots);
  static const std::vector<std::filesystem::path>& Roots();

  // The file of a resource: path (without extension) plus the extension, in the first root
  // that has it. Paths with ".." or a leading '/' are refused.
  static std::optional<std::filesystem::path> Find(const std::string& path, const std::string& extension);
  static bool Exists(const std::string& path, const std::string& extension) {
    return Find(path, extension).has_value();
  }

  static std::shared_ptr<const nlohmann::json> LoadJson(const std::string& path);   // path.json
  static std::shared_ptr<const std::vector<std::uint8_t>> LoadBytes(const std::string& path);  // path.bytes
  // Any loader type with `static std::shared_ptr<const X> LoadResource(const std::string& path)`.
  template <class T>
  static auto Load(const std::string& path) {
    using Ptr = decltype(T::LoadResource(path));
    const auto key = std::make_pair(std::type_index(typeid(T)), path);
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end())
      return std::static_pointer_cast<typename Ptr::element_type>(it->second);
    Ptr loaded = T::LoadResource(path);
    cache[key] = loaded;  // failures are cached too, so they are reported once
    return loaded;
  }
  static void ClearCache();
  static void ReportMissing(const std::string& path, const std::string& extension);

 private:
  using CacheKey = std::pair<std::type_index, std::string>;
  static std::map<CacheKey, std::shared_ptr<const void>>& Cache();
};

}  // namespace engine
