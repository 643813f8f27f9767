#pragma once
// A list of callbacks raised in subscription order. Handlers may subscribe or unsubscribe
// (themselves or others) while the event is being raised: a handler removed during a raise
// is not called afterwards, and one added during a raise is first called on the next raise.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  using Token = std::uint64_t;

  Token Subscribe(Handler handler) {
    Token token = ++_lastToken;
    _handlers.push_back({token, std::move(handler)});
    return token;
  }

  void Unsubscribe(Token token) {
    for (auto& entry : _handlers)
      if (entry.token == token) entry.token = 0;
    if (_raising == 0) Compact();
  }

  void Raise(Args... args) {
    ++_raising;
    const std::size_t count = _handlers.size();  // handlers added during the raise wait
    for (std::size_t i = 0; i < count; ++i) {
      if (_handlers[i].token == 0) continue;
      Handler handler = _handlers[i].handler;  // copy: the vector may grow under us
      handler(args...);
    }
    if (--_raising == 0) Compact();
  }

  bool HasSubscribers() const {
    return std::any_of(_handlers.begin(), _handlers.end(), [](const Entry& e) { return e.token != 0; });
  }
  void Clear() {
    for (auto& entry : _handlers) entry.token = 0;
    if (_raising == 0) Compact();
  }

 private:
  struct Entry {
    Token token;
    Handler handler;
  };
  void Compact() {
    std::erase_if(_handlers, [](const Entry& e) { return e.token == 0; });
  }
  std::vector<Entry> _handlers;
  Token _lastToken = 0;
  int _raising = 0;
};

}  // namespace engine
