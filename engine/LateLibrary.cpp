/*
 * Opens shared libraries, on a worker thread or on the caller's, and looks up functions in them.
 * Opening goes through one Opener, whose mutex guards a map from name to result. An entry whose
 * done is still false marks a library that is queued or being loaded, so later callers wait on
 * _changed instead of loading it again. The mutex is released around dlopen, so a slow load does
 * not hold up questions about other libraries.
 */
#include "engine/LateLibrary.h"

#include <dlfcn.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "engine/Log.h"

namespace engine {
namespace {

struct Opened {
  bool done = false;
  void* handle = nullptr;
  std::string error;
};

// The libraries asked for so far, and the thread opening the queued ones. The thread is joined
// when the program ends: a library half loaded must not meet the program's own teardown.
class Opener {
 public:
  ~Opener() {
    // The thread is moved out under the lock but joined without it, because Work needs the mutex
    // to go on. The join lasts until the whole queue has been worked through.
    std::thread worker;
    {
      std::lock_guard lock(_mutex);
      worker = std::move(_worker);
    }
    if (worker.joinable()) worker.join();
  }

  void Queue(std::initializer_list<const char*> names) {
    std::lock_guard lock(_mutex);
    for (const char* name : names)
      if (_libraries.emplace(name, Opened{}).second) _queue.emplace_back(name);
    if (!_queue.empty() && !_working) {
      // Joining with the mutex held cannot deadlock: Work clears _working as its last step under
      // the lock, so the old thread no longer needs it. Assigning over a thread that is still
      // joinable would end the program.
      if (_worker.joinable()) _worker.join();  // it has finished its last queue
      _working = true;
      _worker = std::thread([this] { Work(); });
    }
  }

  bool Finished(const std::string& name) {
    std::lock_guard lock(_mutex);
    auto it = _libraries.find(name);
    return it == _libraries.end() || it->second.done;
  }

  void* Open(const std::string& name, std::string* error) {
    std::unique_lock lock(_mutex);
    const auto emplaced = _libraries.emplace(name, Opened{});
    const auto it = emplaced.first;
    // Whoever inserted the entry does the loading; other callers find it present and go on to the
    // wait.
    if (emplaced.second) {
      lock.unlock();
      Opened opened = Load(name);
      lock.lock();
      it->second = std::move(opened);
      _changed.notify_all();
    }
    _changed.wait(lock, [&] { return it->second.done; });
    if (!it->second.handle && error) *error = it->second.error;
    return it->second.handle;
  }

 private:
  static Opened Load(const std::string& name) {
    Opened opened;
    opened.done = true;
    // Bound now, on the opening thread, so no first call pays for it later.
    opened.handle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!opened.handle) {
      // dlerror forgets its message once read, so it is called a single time and the result kept.
      const char* why = dlerror();
      opened.error = why ? why : "cannot be opened";
    }
    return opened;
  }

  void Work() {
    std::unique_lock lock(_mutex);
    while (!_queue.empty()) {
      const std::string name = std::move(_queue.front());
      _queue.pop_front();
      lock.unlock();
      Opened opened = Load(name);
      lock.lock();
      _libraries[name] = std::move(opened);
      _changed.notify_all();
    }
    _working = false;
  }

  std::mutex _mutex;
  std::condition_variable _changed;
  std::map<std::string, Opened> _libraries;  // std::map: entries stay where they are
  std::deque<std::string> _queue;
  std::thread _worker;
  bool _working = false;
};

Opener& TheOpener() {
  static Opener opener;
  return opener;
}

}  // namespace

namespace LateLibrary {

void OpenInBackground(std::initializer_list<const char*> names) { TheOpener().Queue(names); }

void* Open(const char* name, std::string* error) { return TheOpener().Open(name, error); }

bool Finished(const char* name) { return TheOpener().Finished(name); }

void* Function(void* library, const char* name) { return library ? dlsym(library, name) : nullptr; }

FunctionTable::FunctionTable(const char* library, const char* subject, const char* without)
    : _name(library), _subject(subject), _without(without) {
  std::string error;
  _library = Open(library, &error);
  if (!_library) Log(_subject + ": cannot open " + _name + " (" + error + "); " + _without);
}

// Carries on after logging, so a table with several functions missing reports each of them.
void FunctionTable::Missing(const char* name) {
  Log(_subject + ": " + _name + " has no " + name + "; " + _without);
  _complete = false;
}

}  // namespace LateLibrary

}  // namespace engine
