/*
 * Hands GET requests to one replaceable backend and reports their results from Poll. Get makes the
 * curl backend on first need, while Cancel, Poll and Pending leave it unmade. An address Get
 * refuses waits in its own list until the next Poll, which answers refusals first, then polls the
 * backend, then delivers finished picture decodes. The address helpers reduce a URL to scheme,
 * host and port, so that origins can be compared as text.
 */
#include "engine/web/Web.h"

#include <cctype>
#include <optional>
#include <vector>

#include "engine/web/CurlWebBackend.h"
#include "engine/web/PictureJobs.h"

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

namespace {
struct Authority {
  std::string scheme, host, port;
};

// The parts of an http(s) address before its path; none for anything else.
std::optional<Authority> Split(const std::string& url) {
  const auto colon = url.find("://");
  if (colon == std::string::npos) return std::nullopt;
  Authority a;
  for (char c : url.substr(0, colon)) a.scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (a.scheme != "http" && a.scheme != "https") return std::nullopt;
  std::string rest = url.substr(colon + 3);
  // Cut at the path first, so an @ or : in the path or query is not taken for part of the host.
  rest = rest.substr(0, rest.find_first_of("/?#"));
  // Whatever stands before the last @ is user information, not the host.
  if (const auto at = rest.rfind('@'); at != std::string::npos) rest = rest.substr(at + 1);
  std::string host = rest;
  // A bracketed IPv6 host contains colons itself, so its port is looked for after the closing
  // bracket.
  if (!rest.empty() && rest[0] == '[') {
    const auto close = rest.find(']');
    if (close == std::string::npos) return std::nullopt;
    host = rest.substr(0, close + 1);
    if (close + 1 < rest.size()) {
      if (rest[close + 1] != ':') return std::nullopt;
      a.port = rest.substr(close + 2);
    }
  } else if (const auto c = rest.rfind(':'); c != std::string::npos) {
    host = rest.substr(0, c);
    a.port = rest.substr(c + 1);
  }
  for (char ch : host) a.host += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  if (a.host.empty()) return std::nullopt;
  // The default port is filled in so that an https address with and without :443 gives the same
  // origin.
  if (a.port.empty()) a.port = a.scheme == "https" ? "443" : "80";
  for (char ch : a.port)
    if (!std::isdigit(static_cast<unsigned char>(ch))) return std::nullopt;
  return a;
}
}  // namespace

std::string WebOrigin(const std::string& url) {
  const auto a = Split(url);
  return a ? a->scheme + "://" + a->host + ":" + a->port : std::string();
}

bool IsSecureOrLoopback(const std::string& url) {
  const auto a = Split(url);
  if (!a) return false;
  if (a->scheme == "https") return true;
  const std::string& h = a->host;
  // Digits and dots alone are required, so a domain name that merely begins with 127. does not
  // count as loopback.
  return h == "localhost" || h == "[::1]" || (h.rfind("127.", 0) == 0 && h.find_first_not_of("0123456789.") == std::string::npos);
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
  // The list is moved out first, because a callback may call Get and add another refusal, which
  // could invalidate this loop; that one is answered at the next Poll.
  auto refused = std::move(Refused());
  Refused().clear();
  for (auto& [done, response] : refused)
    if (done) done(response);
  if (Backend()) Backend()->Poll();
  PictureJobs::Deliver();
}

int Web::Pending() {
  return static_cast<int>(Refused().size()) + (Backend() ? Backend()->Pending() : 0) + PictureJobs::Pending();
}

void Web::SetBackend(std::unique_ptr<WebBackend> backend) { Backend() = std::move(backend); }

}  // namespace engine
