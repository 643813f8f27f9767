#pragma once
// Where GET requests go: the desktop's libcurl client, or a stand-in in tests.
#include "engine/web/WebRequest.h"

namespace engine {

class WebBackend {
 public:
  virtual ~WebBackend() = default;
  // Starts a request; its completion is reported by a later Poll(), never from inside Start().
  virtual int Start(const WebRequest& request, WebCallback done) = 0;
  // Drops a request: its callback is never called.
  virtual void Cancel(int id) = 0;
  // Moves transfers along without blocking and calls the callbacks of those that ended.
  virtual void Poll() = 0;
  virtual int Pending() const = 0;
};

}  // namespace engine
