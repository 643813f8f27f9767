/*
 * Opens a session with a web service, treats it as valid for a day and hands itself to the client
 * components on the same object. Initialize gathers the settings; StartSession checks them, sends
 * the request and remembers its arguments. OnSessionAnswer then stores the session and attaches
 * the clients, or schedules a retry that OnFrame starts when its time has come. _initBusy and
 * AreSettingsValid keep a request from starting beside a running one or a fresh session.
 */
#include "services/Tamberlyn.h"

#include <random>

#include "engine/Device.h"
#include "engine/Log.h"
#include <nlohmann/json.hpp>

#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/SettingsStore.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/web/Web.h"
#include "services/TmApiClientBase.h"

namespace Tamberlyn {
namespace {

// A random version-4 id in its usual 36-character form. Not from the game's generator, so a
// seeded run plays the same whether or not an id already exists.
std::string NewGuid() {
  std::random_device device;
  // Two draws of the random device fill the upper and lower half of the 64-bit seed.
  std::mt19937_64 generator((static_cast<std::uint64_t>(device()) << 32) ^ device());
  const char* hex = "0123456789abcdef";
  std::string id;
  for (int i = 0; i < 32; ++i) {
    int digit = static_cast<int>(generator() & 15);
    // Digit 12 is the version, fixed at 4. Digit 16 carries the variant in its top two bits, so it
    // is 8, 9, a or b: a drawn 6 keeps its low bits, 2, and becomes 10, written "a".
    if (i == 12) digit = 4;
    if (i == 16) digit = 8 | (digit & 3);
    if (i == 8 || i == 12 || i == 16 || i == 20) id += '-';
    id += hex[digit];
  }
  return id;
}

}  // namespace

void Tamberlyn::Describe(engine::FieldBuilder<Tamberlyn>& f) {
  f.Field("autoInitialize", &Tamberlyn::autoInitialize)  // open the session on start and on resume
      .Field("autoRetry", &Tamberlyn::autoRetry)         // retry a failed session after a minute
      .State("_tm_appid", &Tamberlyn::_tm_appid)
      .State("_devId", &Tamberlyn::_devId)
      .State("_store", &Tamberlyn::_store)
      .State("_initBusy", &Tamberlyn::_initBusy)
      .State("_pendingRetry", &Tamberlyn::_pendingRetry)
      .State("_state", &Tamberlyn::_state);
}

void Tamberlyn::OnCreate() {
  // The first component stays the instance; a later one, such as from a scene loaded again,
  // removes its whole object.
  if (_instance && _instance.Get() != this) {
    engine::Destroy(&Object());
    return;
  }
  _instance = this;
  if (Object().Parent()) Object().SetParent(nullptr);
  engine::KeepAcrossScenes(&Object());
}

void Tamberlyn::OnFirstFrame() {
  // The instance check keeps a duplicate that OnCreate has given up from opening a session of its
  // own.
  if (_instance.Get() == this && autoInitialize && !AreSettingsValid() && !_initBusy) Initialize();
}

void Tamberlyn::OnAppPause(bool paused) {
  if (paused || _instance.Get() != this) return;
  // Coming back to the app is where a session older than a day gets renewed. One that was opened
  // by hand is renewed too, even with autoInitialize off.
  if (!AreSettingsValid() && !_initBusy && (_hadSession || autoInitialize)) Initialize();
}

void Tamberlyn::OnDestroyed() {
  engine::Web::Cancel(_request);
  if (_instance.Get() == this) _instance.Reset();
}

void Tamberlyn::OnFrame() {
  switch (_state) {
    case STATE::IDLE:
    case STATE::SENDING:
      break;
    case STATE::WAITING_TO_RETRY:
      if (engine::Time::UnscaledTime() >= _retryAt) {
        // Both are reset before the call, so a new failure can schedule the next retry, and a call
        // that StartSession turns down does not repeat every frame.
        _pendingRetry = false;
        _state = STATE::IDLE;
        StartSession(_retryKey, _retryAppId, _retryStoreId);
      }
      break;
  }
}

std::optional<TamberlynAppSettings> Tamberlyn::LoadAppSettings() {
  TamberlynAppSettings settings;
  if (auto json = engine::Resources::LoadJson(SETTINGS_RESOURCE)) {
    std::string error;
    if (!ReadJson(json->dump(), settings, error)) {
      engine::Log(std::string("Tamberlyn: \"") + SETTINGS_RESOURCE + "\" is unreadable: " + error);
      return std::nullopt;
    }
  } else {
    return std::nullopt;
  }
  // A key in the settings store wins over the one in the resource.
  const std::string storedKey = engine::Settings::GetString(API_KEY_KEY);
  if (!storedKey.empty()) settings.apiKey = storedKey;
  return settings;
}

// The app's identity when a service address is configured and the settings hold a key; none
// (with the line that says why) otherwise. Without an address nothing is said: that is the default.
std::optional<TamberlynAppSettings> Tamberlyn::ConfiguredSettings() {
  if (engine::Settings::GetString(ACCOUNT_URL_KEY).empty()) return std::nullopt;
  auto settings = LoadAppSettings();
  if (!settings) {
    engine::Log("TamberlynAppSettings not found!");
    return std::nullopt;
  }
  if (settings->apiKey.empty()) {
    engine::Log("TamberlynAppSettings ApiKey not set!");
    return std::nullopt;
  }
  return settings;
}

void Tamberlyn::Initialize() {
  const auto settings = ConfiguredSettings();
  if (!settings) return;
  std::string appId = _tm_appid, storeId = _store;
  // A renewal repeats the app and store ids of the last request, which may have come from the
  // other overload. Before the first session the ids come from the settings, and the cleared store
  // id makes GetStoreId pick its default.
  if (!_hadSession) {
    appId = GetDefaultAppId(&*settings);
    if (appId.empty()) {
      engine::Log("TamberlynAppSettings has no AppId set for this target platform!");
      return;
    }
    storeId.clear();
  }
  StartSession(settings->apiKey, appId, storeId);
}

void Tamberlyn::Initialize(const std::string& appId, const std::string& storeId) {
  if (const auto settings = ConfiguredSettings()) StartSession(settings->apiKey, appId, storeId);
}

// One session request at a time: a request while another runs is dropped, the running one
// answers for both.
void Tamberlyn::StartSession(const std::string& apiKey, const std::string& appId, const std::string& storeId) {
  if (_initBusy || AreSettingsValid()) return;
  // The desktop has no advertising identifier: the platform refuses at once, nothing to wait for.
  if (apiKey.empty() || appId.empty()) {
    engine::Log("Missing Tamberlyn component with set appid and apikey!");
    return;
  }
  const auto bar = apiKey.find('|');
  if (bar == std::string::npos) {
    engine::Log("Tamberlyn: the access key has no developer id before \"|\"; no session");
    return;
  }
  const std::string accountUrl = engine::Settings::GetString(ACCOUNT_URL_KEY);
  // Checked before the request is built, because the access key travels in its headers.
  if (!engine::IsSecureOrLoopback(accountUrl)) {
    engine::Log("Tamberlyn: the service address \"" + accountUrl +
                "\" is not https (plain http only to this machine); no session");
    return;
  }
  // Set only after the checks, so a refused call leaves the way open for a later one. From here on
  // OnSessionAnswer has to clear it.
  _initBusy = true;
  _tm_appid = appId;
  _store = GetStoreId(storeId);
  _devId = apiKey.substr(0, bar);
  std::string key = apiKey;
  const std::string prefix = _devId + "|";
  // The key is sent without its developer id: "dev|abc" becomes "abc". A repeated prefix goes as
  // well, so "dev|dev|abc" also gives "abc".
  for (auto at = key.find(prefix); at != std::string::npos; at = key.find(prefix)) key.erase(at, prefix.size());
  // The full key is kept, since the retry passes through StartSession again and needs the part
  // before the bar.
  _retryKey = apiKey;
  _retryAppId = appId;
  _retryStoreId = storeId;

  engine::WebRequest request;
  request.url = accountUrl + SESSION_PATH;
  request.headers.emplace_back("x-functions-key", key);
  // Must be read before FillStockParameters, whose GetUid creates and stores a missing id;
  // afterwards each user would look known.
  request.headers.emplace_back("new-user", engine::Settings::GetString(UID_KEY).empty() ? "true" : "false");
  Parameters stock;
  FillStockParameters(stock);
  for (auto& header : stock)
    if (!header.second.empty()) request.headers.push_back(std::move(header));
  _state = STATE::SENDING;
  // The callback holds a Ref instead of a bare pointer, so an answer that comes after the
  // component is gone is dropped.
  engine::Ref<Tamberlyn> self(this);
  _request = engine::Web::Get(request, [self](const engine::WebResponse& response) {
    if (Tamberlyn* t = self.Get()) t->OnSessionAnswer(response);
  });
}

void Tamberlyn::OnSessionAnswer(const engine::WebResponse& response) {
  _request = 0;
  _initBusy = false;
  _state = STATE::IDLE;
  TmSessionSettings session;
  std::string error = response.error;
  // A failed request keeps the error of the response; a body that cannot be read gets its error
  // from ReadJson. Either way an earlier session stays in _settings.
  if (!response.ok || !ReadJson(response.body, session, error)) {
    engine::Log("Tamberlyn: the session was not opened: " + error);
    if (autoRetry) ScheduleRetry();
    return;
  }
  _settingsTimestamp = engine::Time::UtcNow();
  _settings = std::move(session);
  _hadSession = true;
  AttachClients();
}

void Tamberlyn::ScheduleRetry() {
  if (_pendingRetry) return;
  _pendingRetry = true;
  // Unscaled time lets the wait run on while the game is paused. A failure at 100 seconds is
  // retried at 160.
  _retryAt = engine::Time::UnscaledTime() + RETRY_SECONDS;
  _state = STATE::WAITING_TO_RETRY;
}

// Runs after each opened session, renewals included, so a client can be attached more than once.
void Tamberlyn::AttachClients() {
  for (TmApiClientBase* client : Object().GetComponents<TmApiClientBase>()) client->Attach(this);
}

bool Tamberlyn::AreSettingsValid() const {
  if (!_settings) return false;
  const auto age = engine::Time::UtcNow() - _settingsTimestamp;
  // Whole hours are divided by 24 in integers: 23 hours 59 minutes gives 0 and is valid, 24 hours
  // gives 1 and is not.
  return std::chrono::duration_cast<std::chrono::hours>(age).count() / 24 <= 0;
}

// The id is made on first use and flushed at once, so later runs send the same one even if this
// run ends abruptly.
std::string Tamberlyn::GetUid() const {
  std::string uid = engine::Settings::GetString(UID_KEY);
  if (uid.empty()) {
    uid = NewGuid();
    engine::Settings::SetString(UID_KEY, uid);
    engine::Settings::Flush();
  }
  return uid;
}

// Appends to the list without clearing it. StartSession must have set the developer, app and store
// ids before, and it leaves out the entries that are empty.
void Tamberlyn::FillStockParameters(Parameters& p) const {
  p.emplace_back("_devid", _devId);
  p.emplace_back("_appid", _tm_appid);
  p.emplace_back("_appstore", _store);
  p.emplace_back("_app-version", BT_VERSION);
  p.emplace_back("_uid", GetUid());
  p.emplace_back("_ad-uid", _adId);
  p.emplace_back("_tag", _tag);
  p.emplace_back("_device", engine::DeviceModel());
  p.emplace_back("_os", engine::OperatingSystemName());
  p.emplace_back("_cm", "live");
  p.emplace_back("_l", engine::SystemLanguageEnglishName());
  p.emplace_back("_tmv", "4");
}

}  // namespace Tamberlyn
