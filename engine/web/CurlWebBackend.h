#pragma once
// GET requests over libcurl's multi interface, moved along by Poll() without ever blocking:
// only http(s), redirects only to http(s) and followed here (the request's headers stay with its
// origin), connect and total timeouts, a cap on the answer's size.
// libcurl is opened at run time: without it every request fails with the reason.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/web/WebBackend.h"

namespace engine {

class CurlWebBackend : public WebBackend {
 public:
  CurlWebBackend();
  ~CurlWebBackend() override;
  CurlWebBackend(const CurlWebBackend&) = delete;
  CurlWebBackend& operator=(const CurlWebBackend&) = delete;

  int Start(const WebRequest& request, WebCallback done) override;
  void Cancel(int id) override;
  void Poll() override;
  int Pending() const override { return static_cast<int>(_transfers.size() + _failed.size()); }

  struct Transfer;

 private:
  // Sends a finished transfer on to its redirect target; false when it has none to follow
  // (error says why when the redirect itself is refused).
  bool Redirect(Transfer& transfer, long status, std::string& error);

  const struct CurlLibrary* _curl = nullptr;  // null: libcurl is missing
  void* _multi = nullptr;  // CURLM*
  std::vector<std::pair<int, WebCallback>> _failed;  // answered at the next poll
  int _nextId = 1;
  std::map<int, std::unique_ptr<Transfer>> _transfers;
};

}  // namespace engine
