/*
 * Keeps a sign-in flag and score boards in memory and mirrors them to a JSON profile on disk.
 * Calls that need the state run Load() first, which reads the disk once and can fall back on a
 * backup; each change is followed by Save(), which writes the whole profile again. Showing the
 * board picks a board id, fills in missing words, draws into a new overlay and leaves a component
 * there that waits for the closing press.
 */
#include "engine/LocalGameServices.h"

#include <algorithm>
#include <map>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/DurableFile.h"
#include "engine/JsonParse.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Overlay.h"
#include "engine/ServiceCompletions.h"
#include "engine/SettingsStore.h"
#include "engine/World.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {

// The callback is posted to ServiceCompletions rather than called from here; an empty one is
// accepted and skipped when its turn comes.
void Answer(GameServicesClient::Completion done, bool success) {
  ServiceCompletions::Post([done = std::move(done), success] {
    if (done) done(success);
  });
}

constexpr std::size_t kMaxProfileBytes = 64 * 1024;

}  // namespace

// An empty path means there is nowhere to keep a profile: Load() and Save() then leave the disk
// alone and the state lives in memory only.
std::filesystem::path LocalGameServices::File() const {
  std::filesystem::path folder = _folder.empty() ? Settings::Store().File().parent_path() : _folder;
  return folder.empty() ? folder : folder / "profile.json";
}

namespace {

// Holds what was read until the whole text has passed its checks, so a half-good file never
// reaches the members.
struct Profile {
  bool signedIn = false;
  std::map<std::string, std::vector<std::int64_t>> boards;
};

// A profile from a file's text, through the depth-capped parser; none when it is not one.
std::optional<Profile> ReadProfile(const std::optional<std::string>& text) {
  if (!text || text->size() > kMaxProfileBytes) return std::nullopt;
  std::string error;
  const std::optional<nlohmann::json> parsed = ParseJson(*text, error);
  if (!parsed) return std::nullopt;
  const nlohmann::json& json = *parsed;
  // Both keys are optional, but a wrong type in either rejects the whole text. "{}" is a valid
  // profile: signed out, no boards.
  bool good = json.is_object() && (!json.contains("signedIn") || json["signedIn"].is_boolean()) &&
              (!json.contains("boards") || json["boards"].is_object());
  Profile profile;
  if (good && json.contains("boards"))
    for (auto it = json["boards"].begin(); it != json["boards"].end() && good; ++it) {
      // The loop below may still walk a value that is no array, but good stays false, so whatever
      // it gathers is discarded.
      if (!it.value().is_array()) good = false;
      for (const auto& score : it.value())
        if (score.is_number_integer())
          profile.boards[it.key()].push_back(score.get<std::int64_t>());
        else
          good = false;
    }
  if (!good) return std::nullopt;
  // value() would throw on a signedIn of another type; the check above has ruled that out.
  profile.signedIn = json.value("signedIn", false);
  return profile;
}

}  // namespace

void LocalGameServices::Load() const {
  if (_loaded) return;
  // Raised before any reading, so a failed read is not tried again on every call.
  _loaded = true;
  const std::filesystem::path file = File();
  if (file.empty()) return;
  const std::filesystem::path backup = BackupPathOf(file);
  std::error_code ec;
  const bool present = std::filesystem::exists(file, ec);
  std::optional<Profile> profile = present ? ReadProfile(ReadWholeFile(file)) : std::nullopt;
  if (!profile) {
    // A bad or missing profile falls back on its last good copy, which is written back at once.
    std::optional<Profile> kept = std::filesystem::exists(backup, ec) ? ReadProfile(ReadWholeFile(backup)) : std::nullopt;
    // The unreadable file is set aside before Save() below writes to the same path.
    if (present) {
      const auto aside = SetAside(file);
      Log("GameServices: " + file.string() + " is not a profile; set aside as " + aside.string() +
          (kept ? ", restored from " + backup.string() : ", a new one is used"));
    } else if (kept) {
      Log("GameServices: " + file.string() + " is missing; restored from " + backup.string());
    }
    // With no usable copy the defaults stay, and nothing is written until SignIn().
    if (!kept) return;
    profile = std::move(kept);
    _signedIn = profile->signedIn;
    _boards = std::move(profile->boards);
    Save();
    return;
  }
  _signedIn = profile->signedIn;
  _boards = std::move(profile->boards);
}

void LocalGameServices::Save() const {
  const std::filesystem::path file = File();
  if (file.empty()) return;
  // boards is an object even when there are none, because ReadProfile() rejects a null there.
  nlohmann::json json{{"signedIn", _signedIn}, {"boards", nlohmann::json::object()}};
  for (const auto& [id, scores] : _boards) json["boards"][id] = scores;
  if (!WriteFileDurably(file, json.dump(1) + "\n")) Log("GameServices: " + file.string() + " could not be written");
}

bool LocalGameServices::IsSignedIn() const {
  Load();
  return _signedIn;
}

void LocalGameServices::SignIn(Completion done) {
  Load();
  _signedIn = true;
  Save();
  Answer(std::move(done), true);
}

void LocalGameServices::ReportScore(const std::string& boardId, std::int64_t score, Completion done) {
  Load();
  if (!_signedIn || boardId.empty()) return Answer(std::move(done), false);
  // Push, sort, cut: on a full board of 100, 90 down to 10, a 55 pushes out the 10, while a 5 is
  // itself dropped and still answered with true. Equal scores are all kept.
  auto& board = _boards[boardId];
  board.push_back(score);
  std::sort(board.begin(), board.end(), std::greater<>());
  if (board.size() > kKeptScores) board.resize(kKeptScores);
  _lastBoard = boardId;
  Save();
  Answer(std::move(done), true);
}

// An unknown id gets the shared empty list and adds no entry to _boards. Otherwise the reference
// points into the map, so a later ReportScore() on that board changes what it shows.
const std::vector<std::int64_t>& LocalGameServices::Board(const std::string& boardId) const {
  static const std::vector<std::int64_t> none;
  Load();
  auto it = _boards.find(boardId);
  return it == _boards.end() ? none : it->second;
}

void LocalGameServices::ShowLeaderboard() {
  Load();
  World* world = World::Current();
  if (!world) return;
  bool hasCamera = false;
  for (SceneObject* root : world->Roots())
    if (!hasCamera && !root->IsDestroyed()) hasCamera = root->GetComponentInChildren<Camera>() != nullptr;
  if (!hasCamera) return;
  LeaderboardWords words = _words ? _words() : LeaderboardWords{};
  const LeaderboardWords english;
  if (words.title.empty()) words.title = english.title;
  if (words.empty.empty()) words.empty = english.empty;
  if (words.close.empty()) words.close = english.close;
  if (words.font.empty()) words.font = _font;
  // _lastBoard is not saved, so until a score is accepted in this run the first id in map order is
  // shown: "a" when "a" and "b" were loaded.
  const std::string board = _lastBoard.empty() && !_boards.empty() ? _boards.begin()->first : _lastBoard;
  const auto& scores = Board(board);
  // The board is an overlay: above every screen of the scene, holding the input while shown.
  Overlay* overlay = Overlay::Open("LeaderboardScreen");
  if (!overlay) return;
  DrawLeaderboard(*overlay, words, _look, scores);
  // Must follow the drawing: Adopt() moves only the objects that exist by now onto the overlay's
  // layer.
  overlay->Adopt();
  overlay->Object().AddComponent<LeaderboardScreen>();
}

void LeaderboardScreen::OnFrame() {
  Overlay* overlay = Object().GetComponent<Overlay>();
  // ReadsInput() is still false in the frame of opening, so the press that opened the board cannot
  // also close it.
  if (overlay && !overlay->ReadsInput()) return;
  if (!Overlay::BackPressed() && !Input::Unfiltered::PointerDown()) return;
  if (overlay)
    overlay->Close();
  else
    Destroy(&Object());
}

}  // namespace engine
