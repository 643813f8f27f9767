/*
 * Sends a service client's GET requests and hands each answer to a success or failure callback. A
 * text request is stored in _requests and stepped once right away; while neither a session nor a
 * test address is there, OnFrame steps it again each frame. Send then resolves address and key and
 * starts the GET, and later steps only wait for the request's done flag. Pictures take a separate
 * path without session or queue: a download, then decoding through PictureJobs.
 */
#include "services/TmApiClientBase.h"

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/web/PictureJobs.h"
#include "engine/web/Web.h"

namespace Tamberlyn {

void TmApiClientBase::Describe(engine::FieldBuilder<TmApiClientBase>& f) {
  f.Field("serviceId", &TmApiClientBase::serviceId);  // the service's name in the session
}

void TmApiClientBase::OnDestroyed() {
  for (const auto& request : _requests) engine::Web::Cancel(request->web);
  _requests.clear();
}

void TmApiClientBase::OnFrame() {
  // Steps may add requests (a success handler asking for more): walk a copy.
  auto running = _requests;
  for (const auto& request : running)
    if (Step(request)) _requests.remove(request);
}

// Looks the service up anew on each call, so a session attached later is noticed. The first entry
// with a matching id wins, and the pointer refers into the session's own list, so it must not be
// kept across changes to that list.
const TmServiceDefinition* TmApiClientBase::Service() const {
  const Tamberlyn* session = _super.Get();
  if (!session || !session->Session()) return nullptr;
  for (const auto& service : session->Session()->services)
    if (service.id == serviceId) return &service;
  return nullptr;
}

std::string TmApiClientBase::GetBaseUrl() const {
  if (!_urlOverride.empty()) return _urlOverride;
  const auto* service = Service();
  return service ? service->url : "";
}

std::string TmApiClientBase::GetApiKey() const {
  if (!_keyOverride.empty()) return _keyOverride;
  const auto* service = Service();
  return service ? service->key : "";
}

std::string TmApiClientBase::GetDevId() const { return _super ? _super->GetDevId() : ""; }
std::string TmApiClientBase::GetAppId() const { return _super ? _super->GetAppId() : ""; }

void TmApiClientBase::FillStockParameters(Parameters& p) const {
  if (const Tamberlyn* session = _super.Get()) session->FillStockParameters(p);
}

void TmApiClientBase::SendApiRequest(const std::string& url, OnText onSucceeded, OnFailed onFailed) {
  SendApiRequest(url, {}, std::move(onSucceeded), std::move(onFailed));
}

void TmApiClientBase::SendApiRequest(const std::string& url, Parameters parameters, OnText onSucceeded,
                                     OnFailed onFailed) {
  auto request = std::make_shared<Request>();
  request->url = url;
  request->parameters = std::move(parameters);
  request->onSucceeded = std::move(onSucceeded);
  request->onFailed = std::move(onFailed);
  _requests.push_back(request);
  // The first step runs inside this call, so onFailed can be called before SendApiRequest returns,
  // for instance when the session doesn't list the service.
  if (Step(request)) _requests.remove(request);
}

bool TmApiClientBase::Step(const std::shared_ptr<Request>& request) {
  if (request->done) return true;
  if (request->web != 0) return false;  // in flight
  if (!_super && _urlOverride.empty()) {
    // The time is checked before it is added: at 0.02 s a frame about 500 steps return false, and
    // the step after them reports the failure.
    if (request->waited < SESSION_WAIT_SECONDS) {
      request->waited += engine::Time::FrameTime();
      return false;
    }
    if (request->onFailed) request->onFailed({0, TmApiRequestError::ERR_NOT_INITIALIZED, "Tamberlyn not initialized."});
    return true;
  }
  Send(request);
  return request->done;
}

void TmApiClientBase::Send(const std::shared_ptr<Request>& request) {
  const std::string base = GetBaseUrl(), key = GetApiKey();
  if (base.empty() || key.empty()) {
    request->done = true;
    if (request->onFailed)
      request->onFailed({0, TmApiRequestError::ERR_SERVICE_NOT_AVAILABLE, "Service not available."});
    return;
  }
  engine::WebRequest web;
  // rfind from position 0 matches only at the start, so a url beginning with "http" is taken as
  // complete. Others are joined to base with no slash added; one of the two has to bring it.
  web.url = request->url.rfind("http", 0) == 0 ? request->url : base + request->url;
  // The key goes only to the service's own origin, and only over https (or to this machine).
  if (engine::WebOrigin(web.url) != engine::WebOrigin(base) || !engine::IsSecureOrLoopback(web.url)) {
    engine::LogOnce("Tamberlyn: " + serviceId + " is not at an https address of its own (" + engine::WebOrigin(web.url) +
                    "); its key is not sent there");
    request->done = true;
    if (request->onFailed)
      request->onFailed({0, TmApiRequestError::ERR_SERVICE_NOT_AVAILABLE, "Service not available."});
    return;
  }
  web.limits.maxBytes = MAX_ANSWER_BYTES;
  web.limits.connectTimeoutMs = _connectTimeoutMs;
  web.limits.totalTimeoutMs = _totalTimeoutMs;
  web.headers.emplace_back("x-functions-key", key);
  Parameters parameters = request->parameters;
  FillStockParameters(parameters);
  for (auto& header : parameters)
    if (!header.second.empty()) web.headers.push_back(std::move(header));
  std::weak_ptr<Request> weak = request;
  request->web = engine::Web::Get(web, [weak](const engine::WebResponse& response) {
    // The lock keeps the request, and with it the callback being run, alive even if that callback
    // destroys the client and clears the list.
    auto r = weak.lock();
    if (!r) return;
    r->done = true;
    if (response.ok) {
      if (r->onSucceeded) r->onSucceeded(response.body);
    } else if (r->onFailed) {
      r->onFailed({response.status, TmApiRequestError::ERR_HTTP, response.error});
    }
  });
  // Step takes a value other than 0 as in flight; leaving 0 here would send the request again on
  // the next frame.
  if (request->web == 0) request->web = -1;  // refused: the answer comes with the next poll
}

void TmApiClientBase::SendImageRequest(const std::string& url, OnPicture onSucceeded, OnFailed onFailed) {
  engine::WebRequest web;
  web.url = url;
  web.limits.maxBytes = MAX_PICTURE_BYTES;
  web.limits.connectTimeoutMs = _connectTimeoutMs;
  web.limits.totalTimeoutMs = _totalTimeoutMs;
  engine::Ref<TmApiClientBase> self(this);
  // self is tested here and again after decoding, as the component may go away during either wait;
  // OnDestroyed doesn't cancel picture downloads.
  engine::Web::Get(web, [self, onSucceeded, onFailed](const engine::WebResponse& response) {
    if (!self) return;
    if (!response.ok) {
      if (onFailed) onFailed({response.status, TmApiRequestError::ERR_HTTP, response.error});
      return;
    }
    // Decoded on the worker thread; the answer comes back at a later frame.
    const long status = response.status;
    engine::PictureJobs::Decode(response.body, MAX_KEPT_PICTURE_SIDE,
                                [self, onSucceeded, onFailed, status](std::shared_ptr<const engine::Picture> picture,
                                                                      const std::string& error) {
                                  if (!self) return;
                                  if (picture) {
                                    if (onSucceeded) onSucceeded(std::move(picture));
                                  } else if (onFailed) {
                                    // A picture that fails to decode also gets ERR_HTTP, with the
                                    // status of the download that succeeded, such as 200, so the
                                    // message and not errorCode tells the cause.
                                    onFailed({status, TmApiRequestError::ERR_HTTP, error});
                                  }
                                });
  });
}

}  // namespace Tamberlyn
