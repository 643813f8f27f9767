// bt_artgen: draws every picture of the game into the generated resources root.
// Usage: bt_artgen <generated resources root>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "tools/artgen/AnimalArt.h"
#include "tools/artgen/ArtSet.h"
#include "tools/artgen/EffectArt.h"
#include "tools/artgen/FeedbackArt.h"
#include "tools/artgen/HazardArt.h"
#include "tools/artgen/PirateArt.h"
#include "tools/artgen/PropArt.h"
#include "tools/artgen/ShapeArt.h"
#include "tools/artgen/SpriteWriter.h"
#include "tools/artgen/TileSetArt.h"
#include "tools/artgen/UiArt.h"
#include "tools/artgen/ControlArt.h"
#include "tools/artgen/WorldArt.h"
#include "tools/artgen/ZombieArt.h"

namespace fs = std::filesystem;
using namespace artgen;

namespace {

// Binary mode keeps each "\n" a single byte on every platform. A file that cannot be opened leaves
// the stream failed, so that case also returns false.
bool writeText(const fs::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary);
  out << text;
  return static_cast<bool>(out);
}

// Draws all sprites on a few threads; returns the number of failures.
int drawSprites(const ArtSet& art, const fs::path& root) {
  const SpriteWriter writer(root);
  // Shared by the workers as the index of the next sprite to claim.
  std::atomic<size_t> next{0};
  std::atomic<int> failures{0};
  std::mutex logMutex;
  auto worker = [&] {
    // The atomic post-increment hands out the old value, so no two threads get the same sprite.
    // Each worker stops after claiming one index past the end.
    for (size_t i = next++; i < art.sprites.size(); i = next++) {
      std::string error;
      if (!writer.write(art.sprites[i], error)) {
        // A failed sprite is counted and the worker goes on, so one run reports every bad picture.
        ++failures;
        std::lock_guard<std::mutex> lock(logMutex);
        std::fprintf(stderr, "bt_artgen: %s\n", error.c_str());
      }
    }
  };
  // hardware_concurrency() may return 0 when the count is unknown; the clamp then gives 2 threads,
  // while 16 cores give 8.
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 2u, 8u);
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t) pool.emplace_back(worker);
  // The workers hold references to this function's locals, so all must finish before it returns,
  // and before failures is read.
  for (auto& t : pool) t.join();
  return failures;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: bt_artgen <generated resources root>\n");
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  const fs::path root = argv[1];

  ArtSet art;
  addZombies(art);
  addPirates(art);
  addAnimals(art);
  addShapes(art);
  addBackgrounds(art);
  addProps(art);
  addInterface(art);
  addPromoPanel(art);
  addControls(art);
  addEffects(art);
  addTileSets(art);
  addHazardArt(art);
  addFeedbackArt(art);

  // Folders first, so the drawing threads only write files.
  std::set<std::string> paths;
  std::set<fs::path> folders;
  for (const auto& job : art.sprites) {
    // insert() reports false for a path already present. Two jobs with one path would have two
    // threads writing the same file, so the run stops here, before anything is written.
    if (!paths.insert(job.path).second) {
      std::fprintf(stderr, "bt_artgen: %s is drawn twice\n", job.path.c_str());
      return 1;
    }
    folders.insert((root / job.path).parent_path());
  }
  for (const auto& clip : art.clips) folders.insert((root / "Animations" / clip.resourceName).parent_path());
  for (const auto& folder : folders) {
    // With an error_code the call does not throw, and a folder that already exists is not an
    // error.
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
      std::fprintf(stderr, "bt_artgen: cannot create %s: %s\n", folder.c_str(), error.message().c_str());
      return 1;
    }
  }

  int failures = drawSprites(art, root);
  for (const auto& clip : art.clips) {
    for (const auto& frame : clip.frames) {
      // A clip frame must equal the path of some sprite job exactly. A missing one counts as a
      // failure, but the template is still written.
      if (!paths.count(frame)) {
        std::fprintf(stderr, "bt_artgen: %s uses the missing frame %s\n", clip.resourceName.c_str(), frame.c_str());
        ++failures;
      }
    }
    if (!writeText(root / "Animations" / (clip.resourceName + ".json"), clip.toTemplate().dump(2) + "\n")) {
      std::fprintf(stderr, "bt_artgen: cannot write the template %s\n", clip.resourceName.c_str());
      ++failures;
    }
  }
  // The set iterates in sorted order, so the manifest does not depend on the order of the add
  // calls above.
  const nlohmann::json manifest(std::vector<std::string>(paths.begin(), paths.end()));
  if (!writeText(root / "Sprites" / "manifest.json", manifest.dump(1) + "\n")) ++failures;

  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("bt_artgen: %zu sprites, %zu animation templates in %.1f s\n", art.sprites.size(), art.clips.size(),
              seconds);
  return failures == 0 ? 0 : 1;
}
