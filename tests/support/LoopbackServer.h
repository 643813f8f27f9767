#pragma once
// A web server on 127.0.0.1 at a free port, run on its own thread for one test; it records
// every request it answers.
#include <httplib.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/World.h"
#include "engine/web/Web.h"

struct RecordedRequest {
  std::string path;
  httplib::Headers headers;
  std::string Header(const std::string& name) const {
    auto it = headers.find(name);
    return it == headers.end() ? std::string() : it->second;
  }
  bool Has(const std::string& name) const { return headers.count(name) > 0; }
};

class LoopbackServer {
 public:
  LoopbackServer() {
    server.set_keep_alive_max_count(1);  // no idle connection keeps stop() waiting
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LoopbackServer() {
    server.stop();
    thread.join();
  }
  std::string Url(const std::string& path = "") const { return "http://127.0.0.1:" + std::to_string(port) + path; }

  // Answers GET path with the handler, recording the request first.
  void On(const std::string& path, std::function<void(const httplib::Request&, httplib::Response&)> handler) {
    server.Get(path, [this, handler](const httplib::Request& req, httplib::Response& res) {
      {
        std::lock_guard<std::mutex> lock(mutex);
        recorded.push_back({req.path, req.headers});
      }
      handler(req, res);
    });
  }
  void OnJson(const std::string& path, const std::string& json) {
    On(path, [json](const httplib::Request&, httplib::Response& res) { res.set_content(json, "application/json"); });
  }
  std::vector<RecordedRequest> Requests(const std::string& path = "") {
    std::lock_guard<std::mutex> lock(mutex);
    std::vector<RecordedRequest> out;
    for (const auto& r : recorded)
      if (path.empty() || r.path == path) out.push_back(r);
    return out;
  }

  httplib::Server server;
  int port = 0;

 private:
  std::thread thread;
  std::mutex mutex;
  std::vector<RecordedRequest> recorded;
};

// Runs frames of the current world (which deliver web completions) until done() holds or the
// wall-clock limit passes; true when done() held.
inline bool RunFramesUntil(const std::function<bool()>& done, double seconds = 5, float frameTime = 0.02f) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    engine::World::Current()->RunFrame(frameTime);
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return done();
}
