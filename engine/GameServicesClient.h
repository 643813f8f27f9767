#pragma once
// The game-services account the game reports its best scores to: sign in, tell whether signed
// in, report a 64-bit score to a board, show the board. Completions arrive between frames.
// The desktop provider keeps a local profile and board; tests install a scripted one.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameServicesClient {
 public:
  using Completion = std::function<void(bool success)>;
  virtual ~GameServicesClient() = default;
  virtual bool IsSignedIn() const = 0;
  virtual void SignIn(Completion done) = 0;
  virtual void ReportScore(const std::string& boardId, std::int64_t score, Completion done) = 0;
  virtual void ShowLeaderboard() = 0;
};

class GameServices {
 public:
  // The client in use; a scripted one that stays signed out until a provider is installed.
  static GameServicesClient& Client();
  static void SetClient(std::unique_ptr<GameServicesClient> client);
};

// For tests: sign-in and reports succeed as configured; reports are recorded.
class ScriptedGameServices : public GameServicesClient {
 public:
  bool signedIn = false;
  bool signInSucceeds = true;
  bool reportSucceeds = true;
  int signIns = 0;
  int boardsShown = 0;
  std::vector<std::pair<std::string, std::int64_t>> reports;

  bool IsSignedIn() const override { return signedIn; }
  void SignIn(Completion done) override;
  void ReportScore(const std::string& boardId, std::int64_t score, Completion done) override;
  void ShowLeaderboard() override { ++boardsShown; }
};

}  // namespace engine
