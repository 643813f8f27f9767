#pragma once
// The base of every client of a promotion-service endpoint: finds its service's address and key
// in the session, sends GETs with every parameter as a request header, waits up to ten seconds
// of game time for a session that is still being opened, and reports failures as
// TmApiRequestError records. Requests run one step a frame on the main thread.
#include <functional>
#include <list>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "services/Tamberlyn.h"
#include "services/TmTypes.h"

namespace Tamberlyn {

class TmApiClientBase : public engine::Component {
 public:
  using OnText = std::function<void(const std::string&)>;
  using OnFailed = std::function<void(const TmApiRequestError&)>;
  using OnPicture = std::function<void(std::shared_ptr<const engine::Picture>)>;
  static constexpr float SESSION_WAIT_SECONDS = 10;
  static constexpr std::size_t MAX_ANSWER_BYTES = 1024 * 1024;       // JSON answers
  static constexpr std::size_t MAX_PICTURE_BYTES = 4 * 1024 * 1024;  // downloaded pictures
  // Pixels kept per side of a downloaded picture: the panel, made for pictures 300 units wide,
  // never shows more; a bigger one is scaled down once, when it is decoded, and drawn as large.
  static constexpr int MAX_KEPT_PICTURE_SIDE = 1024;

  static void Describe(engine::FieldBuilder<TmApiClientBase>& f);

  void OnFrame() override;
  void OnDestroyed() override;

  void SetTestMode(const std::string& url, const std::string& key) {
    _urlOverride = url;
    _keyOverride = key;
  }
  void ClearTestMode() { SetTestMode("", ""); }
  bool InTestMode() const { return !_urlOverride.empty(); }

  std::string GetBaseUrl() const;
  std::string GetApiKey() const;
  std::string GetDevId() const;
  std::string GetAppId() const;
  void FillStockParameters(Parameters& p) const;
  Tamberlyn* tamberlyn() const { return _super.Get(); }
  // The session component hands itself over when its session opens.
  void Attach(Tamberlyn* session) { _super = session; }

  void SendApiRequest(const std::string& url, OnText onSucceeded, OnFailed onFailed);
  void SendApiRequest(const std::string& url, Parameters parameters, OnText onSucceeded, OnFailed onFailed);
  // The answer read as JSON into a T; an unreadable answer fails with ERR_JSON_PARSE_ERROR.
  template <class T>
  void SendApiRequest(const std::string& url, Parameters parameters, std::function<void(const T&)> onSucceeded,
                      OnFailed onFailed) {
    SendApiRequest(
        url, std::move(parameters),
        [onSucceeded, onFailed](const std::string& text) {
          T value;
          std::string error;
          if (ReadJson(text, value, error)) {
            if (onSucceeded) onSucceeded(value);
          } else if (onFailed) {
            onFailed(TmApiRequestError{0, TmApiRequestError::ERR_JSON_PARSE_ERROR, error});
          }
        },
        onFailed);
  }
  void SendImageRequest(const std::string& url, OnPicture onSucceeded, OnFailed onFailed);

  int PendingRequests() const { return static_cast<int>(_requests.size()); }
  // Connect and total timeouts of every request (tests shorten them).
  static void SetTimeouts(long connectMs, long totalMs) {
    _connectTimeoutMs = connectMs;
    _totalTimeoutMs = totalMs;
  }
  static constexpr long CONNECT_TIMEOUT_MS = 5000;
  static constexpr long TOTAL_TIMEOUT_MS = 15000;

 protected:
  std::string serviceId;

 private:
  struct Request {
    std::string url;
    Parameters parameters;
    OnText onSucceeded;
    OnFailed onFailed;
    float waited = 0;  // game seconds spent waiting for a session
    int web = 0;       // the running GET, 0 before it is sent
    bool done = false;
  };
  const TmServiceDefinition* Service() const;
  // Sends the request once a session or a test address is there; true when it ended.
  bool Step(const std::shared_ptr<Request>& request);
  void Send(const std::shared_ptr<Request>& request);

  engine::Ref<Tamberlyn> _super;
  std::string _urlOverride;
  std::string _keyOverride;
  std::list<std::shared_ptr<Request>> _requests;
  static inline long _connectTimeoutMs = CONNECT_TIMEOUT_MS;
  static inline long _totalTimeoutMs = TOTAL_TIMEOUT_MS;
};

}  // namespace Tamberlyn
