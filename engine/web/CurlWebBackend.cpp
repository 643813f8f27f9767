#include "engine/web/CurlWebBackend.h"

#include <curl/curl.h>

#include <vector>

#include "engine/Log.h"

namespace engine {

struct CurlWebBackend::Transfer {
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  WebCallback done;
  std::size_t maxBytes = 0;
  bool tooLong = false;
  std::string body;

  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
    if (headers) curl_slist_free_all(headers);
  }
};

namespace {

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user) {
  auto* transfer = static_cast<CurlWebBackend::Transfer*>(user);
  const std::size_t n = size * count;
  if (transfer->body.size() + n > transfer->maxBytes) {
    transfer->tooLong = true;
    return 0;  // makes curl end the transfer with a write error
  }
  transfer->body.append(data, n);
  return n;
}

// Header names and values never carry line breaks or the separator into the request.
std::string HeaderLine(const std::string& name, const std::string& value) {
  std::string line;
  for (char c : name)
    if (c != '\r' && c != '\n' && c != ':') line += c;
  line += ": ";
  for (char c : value)
    if (c != '\r' && c != '\n') line += c;
  return line;
}

void EnsureCurl() {
  static const bool ready = [] {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) Log("Web: libcurl failed to start");
    return true;
  }();
  (void)ready;
}

}  // namespace

CurlWebBackend::CurlWebBackend() {
  EnsureCurl();
  _multi = curl_multi_init();
}

CurlWebBackend::~CurlWebBackend() {
  for (auto& [id, transfer] : _transfers) curl_multi_remove_handle(static_cast<CURLM*>(_multi), transfer->easy);
  _transfers.clear();
  curl_multi_cleanup(static_cast<CURLM*>(_multi));
}

int CurlWebBackend::Start(const WebRequest& request, WebCallback done) {
  auto transfer = std::make_unique<Transfer>();
  transfer->done = std::move(done);
  transfer->maxBytes = request.limits.maxBytes;
  transfer->easy = curl_easy_init();
  CURL* easy = transfer->easy;
  for (const auto& [name, value] : request.headers)
    transfer->headers = curl_slist_append(transfer->headers, HeaderLine(name, value).c_str());
  curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, request.limits.maxRedirects > 0 ? 1L : 0L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(request.limits.maxRedirects));
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, request.limits.connectTimeoutMs);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, request.limits.totalTimeoutMs);
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.limits.maxBytes));
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  const int id = _nextId++;
  curl_easy_setopt(easy, CURLOPT_PRIVATE, reinterpret_cast<char*>(static_cast<std::intptr_t>(id)));
  curl_multi_add_handle(static_cast<CURLM*>(_multi), easy);
  _transfers.emplace(id, std::move(transfer));
  return id;
}

void CurlWebBackend::Cancel(int id) {
  auto it = _transfers.find(id);
  if (it == _transfers.end()) return;
  curl_multi_remove_handle(static_cast<CURLM*>(_multi), it->second->easy);
  _transfers.erase(it);
}

void CurlWebBackend::Poll() {
  if (_transfers.empty()) return;
  CURLM* multi = static_cast<CURLM*>(_multi);
  int running = 0;
  curl_multi_perform(multi, &running);

  // Collect the finished transfers first: their callbacks may start or cancel others.
  std::vector<std::pair<std::unique_ptr<Transfer>, WebResponse>> finished;
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    char* privateData = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &privateData);
    const int id = static_cast<int>(reinterpret_cast<std::intptr_t>(privateData));
    auto it = _transfers.find(id);
    if (it == _transfers.end()) continue;
    std::unique_ptr<Transfer> transfer = std::move(it->second);
    _transfers.erase(it);
    curl_multi_remove_handle(multi, transfer->easy);

    WebResponse response;
    curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &response.status);
    const CURLcode result = message->data.result;
    if (transfer->tooLong || result == CURLE_FILESIZE_EXCEEDED) {
      response.error = "answer longer than " + std::to_string(transfer->maxBytes) + " bytes";
    } else if (result != CURLE_OK) {
      response.error = curl_easy_strerror(result);
    } else if (response.status < 200 || response.status >= 300) {
      response.error = "HTTP " + std::to_string(response.status);
    } else {
      response.ok = true;
    }
    response.body = response.ok ? std::move(transfer->body) : std::string();
    finished.emplace_back(std::move(transfer), std::move(response));
  }
  for (auto& [transfer, response] : finished)
    if (transfer->done) transfer->done(response);
}

}  // namespace engine
