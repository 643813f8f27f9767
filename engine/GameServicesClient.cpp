/*
 * Holds the game-services client in use, a scripted one that refuses sign-in until SetClient
 * replaces it, and posts the scripted client's answers through ServiceCompletions instead of
 * calling them inside the request.
 */
#include "engine/GameServicesClient.h"

#include "engine/ServiceCompletions.h"

namespace engine {

namespace {
std::unique_ptr<GameServicesClient>& Current() {
  static std::unique_ptr<GameServicesClient> client = [] {
    auto none = std::make_unique<ScriptedGameServices>();
    none->signInSucceeds = false;
    return none;
  }();
  return client;
}

void Answer(GameServicesClient::Completion done, bool success) {
  ServiceCompletions::Post([done = std::move(done), success] {
    if (done) done(success);
  });
}
}  // namespace

GameServicesClient& GameServices::Client() { return *Current(); }

void GameServices::SetClient(std::unique_ptr<GameServicesClient> client) {
  // A null client is ignored, so Client() always has an object to return.
  if (client) Current() = std::move(client);
}

void ScriptedGameServices::SignIn(Completion done) {
  ++signIns;
  if (signInSucceeds) signedIn = true;
  Answer(std::move(done), signInSucceeds);
}

void ScriptedGameServices::ReportScore(const std::string& boardId, std::int64_t score, Completion done) {
  // Recorded even when the report is answered as failed.
  reports.emplace_back(boardId, score);
  Answer(std::move(done), signedIn && reportSucceeds);
}

}  // namespace engine
