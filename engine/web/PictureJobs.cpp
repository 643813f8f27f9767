/*
 * Decodes pictures on one background thread, in the order they were queued. Decode queues a job,
 * Run takes it and moves the result to the finished list, and Deliver runs the callbacks on its
 * caller's thread. One mutex guards both lists and the flags, and is not held during a decode or a
 * callback.
 */
#include "engine/web/PictureJobs.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct Job {
  std::string bytes;
  int keptSide = 0;
  PictureJobs::Done done;
  std::shared_ptr<const Picture> picture;
  std::string error;
};

// The worker starts with the first job and is stopped and joined when the program ends.
class Worker {
 public:
  ~Worker() { Stop(); }

  void Add(Job job) {
    std::lock_guard<std::mutex> lock(_mutex);
    // There is no thread before the first job or after Stop, so a job added after Clear starts a
    // new one.
    if (!_thread.joinable()) {
      _stopping = false;
      _thread = std::thread([this] { Run(); });
    }
    _queued.push_back(std::move(job));
    _wake.notify_one();
  }
  // Callbacks run after the lock is released, so one may queue another decode without deadlock.
  std::vector<Job> TakeFinished() {
    std::lock_guard<std::mutex> lock(_mutex);
    std::vector<Job> finished(std::make_move_iterator(_finished.begin()), std::make_move_iterator(_finished.end()));
    _finished.clear();
    return finished;
  }
  int Pending() {
    std::lock_guard<std::mutex> lock(_mutex);
    return static_cast<int>(_queued.size() + _finished.size()) + (_running ? 1 : 0);
  }
  void Stop() {
    {
      std::lock_guard<std::mutex> lock(_mutex);
      _stopping = true;
      _queued.clear();
      _wake.notify_one();
    }
    // Joined without the lock, because Run must take it again to finish a decode in progress; that
    // result is then dropped.
    if (_thread.joinable()) _thread.join();
    std::lock_guard<std::mutex> lock(_mutex);
    _finished.clear();
  }

 private:
  void Run() {
    std::unique_lock<std::mutex> lock(_mutex);
    while (true) {
      _wake.wait(lock, [this] { return _stopping || !_queued.empty(); });
      if (_stopping) return;
      Job job = std::move(_queued.front());
      _queued.pop_front();
      _running = true;
      lock.unlock();
      job.picture = PictureDecoder::Decode(job.bytes, job.error, job.keptSide);
      // The encoded bytes are freed here rather than held until delivery.
      job.bytes.clear();
      job.bytes.shrink_to_fit();
      lock.lock();
      _running = false;
      if (!_stopping) _finished.push_back(std::move(job));
    }
  }

  std::mutex _mutex;
  std::condition_variable _wake;
  std::deque<Job> _queued, _finished;
  bool _running = false;
  bool _stopping = false;
  std::thread _thread;
};

Worker& TheWorker() {
  static Worker worker;
  return worker;
}

}  // namespace

void PictureJobs::Decode(std::string bytes, int keptSide, Done done) {
  TheWorker().Add(Job{std::move(bytes), keptSide, std::move(done), nullptr, {}});
}

void PictureJobs::Deliver() {
  for (Job& job : TheWorker().TakeFinished())
    if (job.done) job.done(std::move(job.picture), job.error);
}

int PictureJobs::Pending() { return TheWorker().Pending(); }

void PictureJobs::Clear() { TheWorker().Stop(); }

}  // namespace engine
