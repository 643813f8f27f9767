#pragma once
// The client of the service "crosspromo": loads the list of the maker's other apps, drops those
// already installed, weights the rest by their instance count, picks one at random, resolves
// dynamic placements, downloads its three pictures and keeps it ready for the panel; reports
// impressions and clicks. Lives on the same object as the session component.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/TmApiClientBase.h"

namespace Tamberlyn {

class CrossPromoService : public TmApiClientBase {
 public:
  static constexpr const char* SERVICE_ID = "crosspromo";
  static constexpr int CACHE_TRIES = 3;
  static constexpr float DYNAMIC_RETRY_SECONDS = 0.5f;
  static constexpr int CLICK_DELAY_FRAMES = 3;

  static void Describe(engine::FieldBuilder<CrossPromoService>& f);

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  void LoadPromos();
  bool IsLoading() const { return _loading; }
  bool IsPromoReady() const { return _cached; }
  bool IsInstalled(const std::string& tmAppId, const std::string& storeAppId) const;
  // The item ready for display (reported as seen), or none; starts preparing the next one.
  std::shared_ptr<const CrossPromoItem> DisplayCachedPromo();
  void ClickPromo(const CrossPromoItem& item);
  void ProcessResult(CrossPromoSet& set) const;
  static void AddCpParameters(const CrossPromoItem& item, Parameters& p);
  bool IsSessionExpired() const { return false; }
  // A session address or a test address is set: without one the client makes no request.
  bool IsConfigured() const;

  // The pictures of the last few addresses, newest first: an item shown again is neither
  // downloaded nor decoded again, and no more than these stay in memory besides the items'.
  static constexpr std::size_t KEPT_PICTURES = 6;

 private:
  enum class STATE { IDLE = 0, RESOLVING_DYNAMIC = 1, WAITING_TO_RETRY = 2, DOWNLOADING = 3 };
  void StartCaching(int tries, bool retry);
  void OnDynamicAnswer(const CrossPromoItem* answer);
  void DownloadPicture(int index);
  void FinishCaching();
  void Report(const char* endpoint, const CrossPromoItem& item);

  std::optional<CrossPromoSet> _set;
  std::shared_ptr<CrossPromoItem> _cpCached;
  bool _cached = false;
  bool _loading = false;
  std::shared_ptr<const engine::Picture> _textureWorker;
  std::vector<std::pair<std::string, std::shared_ptr<const engine::Picture>>> _pictures;
  void KeepPicture(const std::string& url, std::shared_ptr<const engine::Picture> picture);
  std::shared_ptr<const engine::Picture> KeptPicture(const std::string& url);
  std::shared_ptr<CrossPromoItem> _cpWorker;

  STATE _state = STATE::IDLE;
  int _tries = 0;            // tries left for the item being prepared
  float _retryAt = 0;        // unscaled time of the next try after a dynamic placement failed
  int _picture = 0;          // which of the three pictures is downloading
  int _downloaded = 0;       // pictures that arrived for the item being prepared
  std::vector<std::pair<int, std::string>> _clicks;  // frames left, address to open
};

}  // namespace Tamberlyn
