#pragma once
// The one live session with the promotion service: sends the app's identity to the session
// endpoint and keeps the list of services the app may use (address and key of each), renewed
// after a day. The endpoint and the access key are settings; with no endpoint configured (the
// default) the component stays idle and makes no network attempt. Survives scene changes.
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/web/WebRequest.h"
#include "services/TmTypes.h"

namespace Tamberlyn {

// Request headers in the order they are sent.
using Parameters = std::vector<std::pair<std::string, std::string>>;

class Tamberlyn : public engine::Component {
 public:
  // Settings store keys.
  static constexpr const char* UID_KEY = "[tm].uid";               // the device's user id
  static constexpr const char* ACCOUNT_URL_KEY = "[tm].accountUrl";  // base address of the account service
  static constexpr const char* API_KEY_KEY = "[tm].apiKey";        // developer id, "|", key
  static constexpr const char* SESSION_PATH = "/api/StartSession";
  static constexpr const char* SETTINGS_RESOURCE = "TamberlynAppSettings";
  static constexpr float RETRY_SECONDS = 60;

  static void Describe(engine::FieldBuilder<Tamberlyn>& f);
  static Tamberlyn* Instance() { return _instance.Get(); }

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnAppPause(bool paused) override;
  void OnDestroyed() override;

  void Initialize();
  void Initialize(const std::string& appId, const std::string& storeId);
  bool IsInitialized() const { return _settings.has_value(); }
  bool IsInitializing() const { return _initBusy; }
  bool AreSettingsValid() const;
  bool IsSessionExpired() const { return !AreSettingsValid(); }
  std::string GetUid() const;
  const std::string& GetDevId() const { return _devId; }
  const std::string& GetAppId() const { return _tm_appid; }
  static std::string GetStoreId(const std::string& customId) { return customId.empty() ? "googleplay" : customId; }
  static std::string GetDefaultAppId(const TamberlynAppSettings* settings) {
    return settings ? settings->appIdGooglePlay : "";
  }
  void FillStockParameters(Parameters& p) const;
  void NotifyApiCall() {}
  const TmSessionSettings* Session() const { return _settings ? &*_settings : nullptr; }
  void SetTag(const std::string& tag) { _tag = tag; }

 private:
  enum class STATE { IDLE = 0, SENDING = 1, WAITING_TO_RETRY = 2 };
  // The app's identity: the resource's app ids, the access key from the settings store
  // (or the resource when the store has none); none when the resource is missing.
  static std::optional<TamberlynAppSettings> LoadAppSettings();
  static std::optional<TamberlynAppSettings> ConfiguredSettings();
  void StartSession(const std::string& apiKey, const std::string& appId, const std::string& storeId);
  void OnSessionAnswer(const engine::WebResponse& response);
  void ScheduleRetry();
  void AttachClients();

  bool autoInitialize = true;
  bool autoRetry = true;

  std::string _tm_appid;
  std::string _devId;
  std::string _tag;
  std::string _store;
  std::string _adId;
  std::chrono::system_clock::time_point _settingsTimestamp{};
  std::optional<TmSessionSettings> _settings;
  bool _initBusy = false;
  bool _pendingRetry = false;
  bool _hadSession = false;
  STATE _state = STATE::IDLE;
  float _retryAt = 0;  // unscaled time of the scheduled retry
  int _request = 0;
  // What the pending retry sends again.
  std::string _retryKey, _retryAppId, _retryStoreId;

  static inline engine::Ref<Tamberlyn> _instance;
};


}  // namespace Tamberlyn
