/*
 * Runs web requests side by side on one libcurl multi handle. Start prepares an easy handle and
 * files its Transfer under a new id, and Collect gathers the answer into that Transfer's body.
 * Transfers advance and callbacks run only inside Poll, so it has to be called again and again.
 * Poll takes out the finished handles, lets Redirect send some on to a new address, and answers
 * the rest with a WebResponse. Requests that could not start wait in _failed for the next Poll.
 */
#include "engine/web/CurlWebBackend.h"

#include <vector>

#include "engine/Log.h"
#include "engine/web/CurlLibrary.h"

namespace engine {

// What one request needs while it runs. libcurl holds raw pointers to this object and to its
// header list, so it stays at one heap address. The easy handle must have left the multi handle
// before this is destroyed; the destructor then frees the handle ahead of the list it refers to.
struct CurlWebBackend::Transfer {
  const CurlLibrary& curl;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  WebCallback done;
  std::size_t maxBytes = 0;
  bool tooLong = false;
  std::string body;
  std::string origin;     // where the headers may go
  int redirectsLeft = 0;

  explicit Transfer(const CurlLibrary& library) : curl(library) {}
  ~Transfer() {
    if (easy) curl.easy_cleanup(easy);
    if (headers) curl.slist_free_all(headers);
  }
};

namespace {

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user) {
  auto* transfer = static_cast<CurlWebBackend::Transfer*>(user);
  const std::size_t n = size * count;
  // Checked before appending, so the body never grows past maxBytes: with a limit of 1000 and 900
  // held, a piece of 100 fits and one of 200 is refused whole.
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
  // A colon may stay in a value. Without the line break, "a\r\nB: 1" becomes "aB: 1", still one
  // header and not two.
  for (char c : value)
    if (c != '\r' && c != '\n') line += c;
  return line;
}

}  // namespace

CurlWebBackend::CurlWebBackend() : _curl(Curl()) {
  if (_curl) _multi = _curl->multi_init();
}

CurlWebBackend::~CurlWebBackend() {
  if (!_multi) return;
  // Requests still running end here without their callbacks. Each handle leaves the multi handle
  // before it is freed, and the multi handle goes last.
  for (auto& [id, transfer] : _transfers) _curl->multi_remove_handle(static_cast<CURLM*>(_multi), transfer->easy);
  _transfers.clear();
  _curl->multi_cleanup(static_cast<CURLM*>(_multi));
}

int CurlWebBackend::Start(const WebRequest& request, WebCallback done) {
  const int id = _nextId++;
  CURL* easy = _multi ? _curl->easy_init() : nullptr;
  if (!easy) {
    // The callback is not run from here, so the caller has the id before any answer comes and can
    // still cancel.
    _failed.emplace_back(id, std::move(done));
    return id;
  }
  auto transfer = std::make_unique<Transfer>(*_curl);
  transfer->done = std::move(done);
  transfer->maxBytes = request.limits.maxBytes;
  transfer->easy = easy;
  // Named as libcurl's own, so its header's checks of each option's type still apply.
  const auto curl_easy_setopt = _curl->easy_setopt;
  for (const auto& [name, value] : request.headers)
    transfer->headers = _curl->slist_append(transfer->headers, HeaderLine(name, value).c_str());
  curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirects are followed here, not by libcurl, which would send the headers wherever they lead.
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  transfer->origin = WebOrigin(request.url);
  transfer->redirectsLeft = request.limits.maxRedirects;
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, request.limits.connectTimeoutMs);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, request.limits.totalTimeoutMs);
  // Refuses an answer whose announced length is too big before its body is read; Collect stops
  // those that only turn out too long on the way.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.limits.maxBytes));
  // Keeps libcurl from using signals for its timeouts, which would be unsafe with several threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  // The handle carries the id, by which Poll finds the Transfer in _transfers.
  curl_easy_setopt(easy, CURLOPT_PRIVATE, reinterpret_cast<char*>(static_cast<std::intptr_t>(id)));
  _curl->multi_add_handle(static_cast<CURLM*>(_multi), easy);
  _transfers.emplace(id, std::move(transfer));
  return id;
}

// The id may be waiting in _failed or running; either way its callback is dropped uncalled. An
// unknown id does nothing.
void CurlWebBackend::Cancel(int id) {
  std::erase_if(_failed, [id](const auto& failed) { return failed.first == id; });
  auto it = _transfers.find(id);
  if (it == _transfers.end()) return;
  _curl->multi_remove_handle(static_cast<CURLM*>(_multi), it->second->easy);
  _transfers.erase(it);
}

// True means the handle is on its way to the new address and the Transfer keeps its id and place
// in _transfers. False with an empty error means the answer stands as it is; false with an error
// means the redirect was refused.
bool CurlWebBackend::Redirect(Transfer& transfer, long status, std::string& error) {
  if (status != 301 && status != 302 && status != 303 && status != 307 && status != 308) return false;
  char* location = nullptr;
  _curl->easy_getinfo(transfer.easy, CURLINFO_REDIRECT_URL, &location);
  if (!location) return false;  // a 3xx without a target is answered as it is
  // Copied, because the string belongs to the easy handle, which is changed below.
  const std::string target = location;
  // With two redirects allowed, the count goes 2, 1, 0 and the third redirect is refused.
  if (transfer.redirectsLeft <= 0) {
    error = "more than the allowed redirects";
    return false;
  }
  if (!IsWebAddress(target)) {
    error = "redirect to an unsupported protocol";
    return false;
  }
  --transfer.redirectsLeft;
  const auto curl_easy_setopt = _curl->easy_setopt;
  if (transfer.headers && WebOrigin(target) != transfer.origin) {
    // Leaving the origin: the rest of the way goes without the request's headers.
    curl_easy_setopt(transfer.easy, CURLOPT_HTTPHEADER, static_cast<curl_slist*>(nullptr));
    // Freed only after the handle has let go of the list. With headers null from here on, a later
    // hop back to the first origin goes without them too.
    _curl->slist_free_all(transfer.headers);
    transfer.headers = nullptr;
  }
  curl_easy_setopt(transfer.easy, CURLOPT_URL, target.c_str());
  // The redirect's own body must not run into the next answer or count towards maxBytes.
  transfer.body.clear();
  _curl->multi_add_handle(static_cast<CURLM*>(_multi), transfer.easy);
  return true;
}

void CurlWebBackend::Poll() {
  if (!_failed.empty()) {
    // Their callbacks may start others, which then wait for the next poll.
    std::vector<std::pair<int, WebCallback>> failed = std::move(_failed);
    _failed.clear();
    WebResponse response;
    response.error = "no web client (" + std::string(kCurlLibraryFile) + " cannot be used)";
    for (auto& [id, done] : failed)
      if (done) done(response);
  }
  // Transfers are filed only when there is a multi handle, so _multi is not null below.
  if (_transfers.empty()) return;
  CURLM* multi = static_cast<CURLM*>(_multi);
  int running = 0;
  _curl->multi_perform(multi, &running);

  // Collect the finished transfers first: their callbacks may start or cancel others.
  std::vector<std::pair<std::unique_ptr<Transfer>, WebResponse>> finished;
  int queued = 0;
  while (CURLMsg* message = _curl->multi_info_read(multi, &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    char* privateData = nullptr;
    _curl->easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &privateData);
    const int id = static_cast<int>(reinterpret_cast<std::intptr_t>(privateData));
    auto it = _transfers.find(id);
    if (it == _transfers.end()) continue;
    Transfer& running = *it->second;
    _curl->multi_remove_handle(multi, running.easy);
    WebResponse response;
    _curl->easy_getinfo(running.easy, CURLINFO_RESPONSE_CODE, &response.status);
    const CURLcode result = message->data.result;
    std::string redirectError;
    if (result == CURLE_OK && !running.tooLong && Redirect(running, response.status, redirectError)) continue;
    std::unique_ptr<Transfer> transfer = std::move(it->second);
    _transfers.erase(it);

    // The order matters: a transfer stopped by Collect also ends with a curl error, so tooLong is
    // asked first to give the clearer message.
    if (!redirectError.empty()) {
      response.error = redirectError;
    } else if (transfer->tooLong || result == CURLE_FILESIZE_EXCEEDED) {
      response.error = "answer longer than " + std::to_string(transfer->maxBytes) + " bytes";
    } else if (result != CURLE_OK) {
      response.error = _curl->easy_strerror(result);
    } else if (response.status < 200 || response.status >= 300) {
      response.error = "HTTP " + std::to_string(response.status);
    } else {
      response.ok = true;
    }
    // Only a 2xx answer passes its body on; with an error the body is empty.
    response.body = response.ok ? std::move(transfer->body) : std::string();
    finished.emplace_back(std::move(transfer), std::move(response));
  }
  // The local list owns these Transfers until the callbacks have run, so a Cancel or Start from
  // one of them cannot free the callback being run.
  for (auto& [transfer, response] : finished)
    if (transfer->done) transfer->done(response);
}

}  // namespace engine
