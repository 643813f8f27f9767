/*
 * Sends each GET to a single shared backend, made on the first accepted request, and queues
 * refused addresses here. Poll() answers the queued refusals before it polls the backend. The
 * shared state is unlocked, so calls belong on one thread.
 */
#include "engine/web/Web.h"

#include <vector>

#include "engine/web/CurlWebBackend.h"

namespace engine {
namespace {

std::unique_ptr<WebBackend>& Backend() {
  static std::unique_ptr<WebBackend> backend;
  return backend;
}

// Refusals are answered at the next poll, like every other completion.
std::vector<std::pair<WebCallback, WebResponse>>& Refused() {
  static std::vector<std::pair<WebCallback, WebResponse>> refused;
  return refused;
}

WebBackend& Current() {
  if (!Backend()) Backend() = std::make_unique<CurlWebBackend>();
  return *Backend();
}

}  // namespace

bool IsWebAddress(const std::string& url) {
  for (const char* scheme : {"http://", "https://"}) {
    const std::string s = scheme;
    if (url.size() > s.size() && url.compare(0, s.size(), s) == 0) return true;
  }
  return false;
}

int Web::Get(const WebRequest& request, WebCallback done) {
  if (!IsWebAddress(request.url)) {
    WebResponse refused;
    refused.error = "not an http(s) address";
    Refused().emplace_back(std::move(done), std::move(refused));
    return 0;
  }
  return Current().Start(request, std::move(done));
}

void Web::Cancel(int id) {
  if (Backend() && id != 0) Backend()->Cancel(id);
}

void Web::Poll() {
  // Taken out first, so a callback whose own Get() is refused waits for the next poll.
  auto refused = std::move(Refused());
  Refused().clear();
  for (auto& [done, response] : refused)
    if (done) done(response);
  if (Backend()) Backend()->Poll();
}

int Web::Pending() { return static_cast<int>(Refused().size()) + (Backend() ? Backend()->Pending() : 0); }

void Web::SetBackend(std::unique_ptr<WebBackend> backend) { Backend() = std::move(backend); }

}  // namespace engine
