/*
 * Holds one client for the whole process, created on first use as a scripted one that is never
 * ready. SetClient ignores null, so Client has an object to return.
 */
#include "engine/AdsClient.h"

#include "engine/ServiceCompletions.h"

namespace engine {

namespace {
std::unique_ptr<AdsClient>& Current() {
  static std::unique_ptr<AdsClient> client = [] {
    auto none = std::make_unique<ScriptedAdsClient>();
    none->ready = false;
    none->result = AdResult::Failed;
    return none;
  }();
  return client;
}
}  // namespace

AdsClient& Ads::Client() { return *Current(); }

void Ads::SetClient(std::unique_ptr<AdsClient> client) {
  if (client) Current() = std::move(client);
}

void ScriptedAdsClient::Show(const std::string& placement, Completion onResult) {
  shown.push_back(placement);
  // Fixed at the call, so later changes to ready or result do not alter an answer already posted.
  const AdResult answer = ready ? result : AdResult::Failed;
  ServiceCompletions::Post([onResult = std::move(onResult), answer] {
    if (onResult) onResult(answer);
  });
}

}  // namespace engine
