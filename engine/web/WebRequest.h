#pragma once
// One HTTP GET: its address, request headers and the limits it runs under, and what came back.
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct WebLimits {
  long connectTimeoutMs = 5000;  // to establish the connection
  long totalTimeoutMs = 15000;   // for the whole exchange, however slowly the answer trickles
  std::size_t maxBytes = 2 * 1024 * 1024;  // answers longer than this are cut off as failures
  int maxRedirects = 3;          // only to http(s) addresses
};

struct WebRequest {
  std::string url;  // only http:// and https:// are fetched
  // Sent only to the origin (scheme, host and port) of url: a redirect that leaves it goes on
  // without them, so an access key or a device id never reaches another server.
  std::vector<std::pair<std::string, std::string>> headers;
  WebLimits limits;
};

struct WebResponse {
  bool ok = false;      // a 2xx answer, received whole and within the limits
  long status = 0;      // the HTTP status, 0 when none arrived
  std::string error;    // why it failed, empty when ok
  std::string body;     // the answer's bytes
};

using WebCallback = std::function<void(const WebResponse&)>;

// True for an address the web layer will fetch: http or https with a host.
bool IsWebAddress(const std::string& url);
// "scheme://host:port" of an http(s) address, lower case, the port always given; empty for
// anything else.
std::string WebOrigin(const std::string& url);
// True for https, and for http to this machine (127.0.0.0/8, ::1, localhost): the only
// addresses a secret may be sent to.
bool IsSecureOrLoopback(const std::string& url);

}  // namespace engine
