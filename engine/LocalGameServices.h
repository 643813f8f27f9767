#pragma once
// The desktop game-services provider: a local profile in "profile.json" in the data folder.
// Signing in always succeeds and is remembered; a reported score goes into the profile's board
// of that id (the ten best kept); showing the board opens an overlay listing the best scores,
// above every screen of the scene and holding the input, closed by Escape, B or a tap. A profile that cannot be read is set
// aside with one log line and a fresh one is used.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameServicesClient.h"
#include "engine/LeaderboardView.h"
#include "engine/Reflection.h"

namespace engine {

class LocalGameServices : public GameServicesClient {
 public:
  static constexpr int kKeptScores = 10;
  // The folder of the profile; empty: the settings store's folder at first use.
  // font and backing (a sprite stretched dark over the screen behind the board) are resources;
  // either may be empty.
  explicit LocalGameServices(std::string font, std::filesystem::path folder = {}, std::string backing = {})
      : _font(std::move(font)), _folder(std::move(folder)) {
    _look.backing = std::move(backing);
  }

  bool IsSignedIn() const override;
  void SignIn(Completion done) override;
  void ReportScore(const std::string& boardId, std::int64_t score, Completion done) override;
  void ShowLeaderboard() override;

  const std::vector<std::int64_t>& Board(const std::string& boardId) const;
  void SetWords(std::function<LeaderboardWords()> words) { _words = std::move(words); }
  // The panel and plate sprites the board is drawn with; the backing given at construction stays.
  void SetLook(std::string panel, std::string plate) {
    _look.panel = std::move(panel);
    _look.plate = std::move(plate);
  }

 private:
  std::filesystem::path File() const;
  void Load() const;
  void Save() const;

  std::string _font;
  LeaderboardLook _look;
  std::function<LeaderboardWords()> _words;
  std::filesystem::path _folder;
  mutable bool _loaded = false;
  mutable bool _signedIn = false;
  mutable std::map<std::string, std::vector<std::int64_t>> _boards;
  std::string _lastBoard;
};

// The leaderboard screen; Escape, the gamepad's B or a tap closes it.
class LeaderboardScreen : public Component {
 public:
  void OnFrame() override;
};

}  // namespace engine
