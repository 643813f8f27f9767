#pragma once
// The ads service the game asks for video ads: whether a placement can be shown now, and show
// it, answering once (between frames) with how it ended. The desktop provider shows the
// game's own house ads; tests install a scripted one; a network provider could stand here.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class AdResult { Failed = 0, Skipped = 1, Finished = 2 };

class AdsClient {
 public:
  using Completion = std::function<void(AdResult)>;
  virtual ~AdsClient() = default;
  virtual void Initialize(const std::string& /*gameId*/, bool /*testMode*/) {}
  virtual bool IsReady(const std::string& placement) const = 0;
  // Calls onResult exactly once, never from inside Show.
  virtual void Show(const std::string& placement, Completion onResult) = 0;
};

// The client in use; a scripted one answering Failed until a provider is installed.
class Ads {
 public:
  static AdsClient& Client();
  static void SetClient(std::unique_ptr<AdsClient> client);
};

// For tests: ready per placement as configured, every Show answers the configured result.
class ScriptedAdsClient : public AdsClient {
 public:
  bool ready = true;
  AdResult result = AdResult::Finished;
  std::vector<std::string> shown;  // placements shown, in order

  bool IsReady(const std::string& /*placement*/) const override { return ready; }
  void Show(const std::string& placement, Completion onResult) override;
};

}  // namespace engine
