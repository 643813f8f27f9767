/*
 * Prepares one promotion ahead of need: the list is fetched when missing, an entry is drawn and
 * copied into _cpWorker, and once its pictures are in, the copy becomes _cpCached. _loading is set
 * while a request or a preparation is under way, retry waits included, and keeps a second one from
 * starting. DisplayCachedPromo hands out the finished item and starts on the next. Answers arrive
 * through callbacks, which first check that the component still exists.
 */
#include "services/CrossPromoService.h"

#include <charconv>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SettingsStore.h"
#include "engine/Time.h"
#include "engine/UrlOpener.h"
#include "services/InstalledApps.h"

namespace Tamberlyn {
namespace {

// A copy of the record without its pictures, as a fresh item to fill.
std::shared_ptr<CrossPromoItem> FreshCopy(const CrossPromoItem& item) {
  // The list may hold the same record several times, so the pictures go into a copy and the list
  // stays as loaded.
  auto copy = std::make_shared<CrossPromoItem>(item);
  copy->imageTexture = copy->imageEffectTexture = copy->imageOverlayTexture = nullptr;
  return copy;
}

}  // namespace

void CrossPromoService::Describe(engine::FieldBuilder<CrossPromoService>& f) {
  f.State("_cached", &CrossPromoService::_cached)
      .State("_loading", &CrossPromoService::_loading)
      .State("_state", &CrossPromoService::_state)
      .State("_tries", &CrossPromoService::_tries);
}

void CrossPromoService::OnCreate() { serviceId = SERVICE_ID; }

void CrossPromoService::OnFirstFrame() {
  if (IsConfigured()) StartCaching(CACHE_TRIES, false);
}

bool CrossPromoService::IsConfigured() const {
  return InTestMode() || !engine::Settings::GetString(Tamberlyn::ACCOUNT_URL_KEY).empty();
}

void CrossPromoService::OnFrame() {
  TmApiClientBase::OnFrame();
  for (auto it = _clicks.begin(); it != _clicks.end();) {
    // Counts down before testing: a click queued with 3 opens its address on the third frame.
    if (--it->first > 0) {
      ++it;
      continue;
    }
    engine::OpenAddress(it->second);
    it = _clicks.erase(it);
  }
  if (_state == STATE::WAITING_TO_RETRY && engine::Time::UnscaledTime() >= _retryAt) {
    _state = STATE::IDLE;
    // _loading is still set from the failed attempt, so the retry flag is needed to pass the guard
    // in StartCaching. The attempts run with 3, 2 and 1 tries left; 0 gives up.
    StartCaching(_tries - 1, true);
  }
}

void CrossPromoService::LoadPromos() {
  _loading = true;
  engine::Ref<CrossPromoService> self(this);
  SendApiRequest<CrossPromoSet>(
      "StartSession", {},
      [self](const CrossPromoSet& answer) {
        CrossPromoService* s = self.Get();
        if (!s) return;
        CrossPromoSet set = answer;
        s->ProcessResult(set);
        // Cleared before StartCaching, which would otherwise return at once. The set must be in
        // place by then too, or the list would be requested again.
        s->_loading = false;
        s->_set = std::move(set);
        s->StartCaching(CACHE_TRIES, false);
      },
      [self](const TmApiRequestError& error) {
        CrossPromoService* s = self.Get();
        if (!s) return;
        s->_loading = false;
        s->_set.reset();
        engine::Log("CrossPromo: the promotions did not load: " + error.message);
      });
}

void CrossPromoService::ProcessResult(CrossPromoSet& set) const {
  auto& items = set.items;
  // Goes from the back, so an erase moves only entries already checked.
  for (std::size_t i = items.size(); i-- > 0;)
    if (!items[i] || IsInstalled(items[i]->tmAppid, items[i]->storeAppId)) items.erase(items.begin() + i);
  // Fixed before the list grows, so the added entries are not multiplied in turn. Instances of 3
  // and 1 make four entries, three of them the first item; 0 still leaves one.
  const std::size_t distinct = items.size();
  for (std::size_t i = 0; i < distinct; ++i)
    for (int extra = 1; extra < items[i]->instances; ++extra) items.push_back(items[i]);
}

bool CrossPromoService::IsInstalled(const std::string& tmAppId, const std::string& storeAppId) const {
  // An item without an id counts as not installed, whatever its storeAppId; the running app itself
  // counts as installed.
  if (tmAppId.empty()) return false;
  if (tmAppId == GetAppId()) return true;
  return InstalledApps::IsAppInstalled(storeAppId);
}

void CrossPromoService::StartCaching(int tries, bool retry) {
  if (_loading && !retry) return;
  // Out of tries: the worker is dropped, while an item cached earlier stays ready.
  if (tries <= 0) {
    _cpWorker.reset();
    _loading = false;
    _state = STATE::IDLE;
    return;
  }
  if (!_set) {
    LoadPromos();
    return;
  }
  if (_set->items.empty()) return;
  _loading = true;
  _tries = tries;
  const int pick = engine::Random::Range(0, static_cast<int>(_set->items.size()));
  _cpWorker = FreshCopy(*_set->items[static_cast<std::size_t>(pick)]);
  if (_cpWorker->placementType == CrossPromoItem::DYNAMIC_PLACEMENT) {
    // An empty adDevId marks the placement as unresolved; OnDynamicAnswer goes on only once an
    // answer has filled it.
    _cpWorker->adDevId.clear();
    _state = STATE::RESOLVING_DYNAMIC;
    engine::Ref<CrossPromoService> self(this);
    SendApiRequest<CrossPromoItem>(
        "DynamicAd", {},
        [self](const CrossPromoItem& answer) {
          if (CrossPromoService* s = self.Get()) s->OnDynamicAnswer(&answer);
        },
        [self](const TmApiRequestError&) {
          if (CrossPromoService* s = self.Get()) s->OnDynamicAnswer(nullptr);
        });
    return;
  }
  _downloaded = 0;
  DownloadPicture(0);
}

void CrossPromoService::OnDynamicAnswer(const CrossPromoItem* answer) {
  // A failed request or an app already installed leaves the worker as it was, without adDevId, and
  // so leads to a retry.
  if (answer && !IsInstalled(answer->tmAppid, answer->storeAppId)) _cpWorker = FreshCopy(*answer);
  if (_cpWorker->adDevId.empty()) {
    _state = STATE::WAITING_TO_RETRY;
    _retryAt = engine::Time::UnscaledTime() + DYNAMIC_RETRY_SECONDS;
    return;
  }
  _downloaded = 0;
  DownloadPicture(0);
}

// The three pictures one after the other: background, front, overlay.
void CrossPromoService::DownloadPicture(int index) {
  _state = STATE::DOWNLOADING;
  _picture = index;
  if (index > 2) {
    FinishCaching();
    return;
  }
  const std::string& url =
      index == 0 ? _cpWorker->imageUrl : index == 1 ? _cpWorker->imageEffectUrl : _cpWorker->imageOverlayUrl;
  if (url.empty()) {
    DownloadPicture(index + 1);
    return;
  }
  engine::Ref<CrossPromoService> self(this);
  // Shared by kept, downloaded and failed pictures. A null picture leaves its slot empty and is
  // not counted, but the chain still goes on to the next index.
  auto store = [self, index, url](std::shared_ptr<const engine::Picture> picture) {
    CrossPromoService* s = self.Get();
    if (!s || !s->_cpWorker) return;
    if (picture) s->KeepPicture(url, picture);
    s->_textureWorker = picture;
    auto& slot = index == 0   ? s->_cpWorker->imageTexture
                 : index == 1 ? s->_cpWorker->imageEffectTexture
                              : s->_cpWorker->imageOverlayTexture;
    slot = std::move(picture);
    if (slot) ++s->_downloaded;
    s->DownloadPicture(index + 1);
  };
  if (auto kept = KeptPicture(url)) return store(std::move(kept));
  SendImageRequest(url, store, [store, url](const TmApiRequestError& error) {
    engine::Log("CrossPromo: picture \"" + url.substr(0, 120) + "\" not used: " + error.message);
    store(nullptr);
  });
}

void CrossPromoService::KeepPicture(const std::string& url, std::shared_ptr<const engine::Picture> picture) {
  // Removing the old entry first puts a reused picture back at the front, so the trim drops the
  // one unused for longest.
  std::erase_if(_pictures, [&](const auto& kept) { return kept.first == url; });
  _pictures.insert(_pictures.begin(), {url, std::move(picture)});
  if (_pictures.size() > KEPT_PICTURES) _pictures.resize(KEPT_PICTURES);
}

std::shared_ptr<const engine::Picture> CrossPromoService::KeptPicture(const std::string& url) {
  for (const auto& [keptUrl, picture] : _pictures)
    if (keptUrl == url) return picture;
  return nullptr;
}

void CrossPromoService::FinishCaching() {
  // One picture is enough. With none, the item prepared before stays cached and can be shown
  // again.
  if (_downloaded > 0) {
    _cpCached = _cpWorker;
    _cached = true;
  }
  _loading = false;
  _cpWorker.reset();
  _state = STATE::IDLE;
}

std::shared_ptr<const CrossPromoItem> CrossPromoService::DisplayCachedPromo() {
  if (!_cached) {
    StartCaching(CACHE_TRIES, false);
    return nullptr;
  }
  // Taken before StartCaching: when the next item's pictures are all kept already, that call can
  // finish at once and replace _cpCached.
  std::shared_ptr<const CrossPromoItem> shown = _cpCached;
  Report("TrackImpression", *shown);
  StartCaching(CACHE_TRIES, false);
  return shown;
}

void CrossPromoService::ClickPromo(const CrossPromoItem& item) {
  if (item.clickUrl.empty()) return;
  Report("TrackClick", item);
  _clicks.emplace_back(CLICK_DELAY_FRAMES, item.clickUrl);
}

void CrossPromoService::Report(const char* endpoint, const CrossPromoItem& item) {
  Parameters p;
  AddCpParameters(item, p);
  SendApiRequest(endpoint, std::move(p), nullptr, nullptr);
}

void CrossPromoService::AddCpParameters(const CrossPromoItem& item, Parameters& p) {
  char cpm[32];
  // to_chars writes no terminating zero, so result.ptr marks where the text ends.
  const auto result = std::to_chars(cpm, cpm + sizeof cpm, item.cpm);
  p.emplace_back("campaign", item.campaign);
  p.emplace_back("creative", item.creative);
  p.emplace_back("cpm", std::string(cpm, result.ptr));
  p.emplace_back("medium", item.medium);
  p.emplace_back("ad-devid", item.adDevId);
  p.emplace_back("cp-appid", item.tmAppid);
  p.emplace_back("cp-store-appid", item.storeAppId);
}

}  // namespace Tamberlyn
