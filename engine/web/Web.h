#pragma once
// HTTP GET for the game's online services. Requests run without blocking a frame; their
// callbacks run on the main thread when the world polls, once per frame. No backend is made
// (and no network library set up) until the first request.
#include <memory>

#include "engine/web/WebBackend.h"

namespace engine {

class Web {
 public:
  // Returns a request id, or 0 when the address is refused (the callback then runs at the next poll).
  static int Get(const WebRequest& request, WebCallback done);
  static void Cancel(int id);
  static void Poll();
  static int Pending();
  // Replaces the backend (tests); none restores the default.
  static void SetBackend(std::unique_ptr<WebBackend> backend);
};

}  // namespace engine
