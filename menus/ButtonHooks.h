#pragma once
// Subscriptions of a screen to its buttons' releases (or presses), dropped again when the screen
// goes: a button may live on after the screen that listens to it.
#include <functional>
#include <vector>

#include "engine/Event.h"
#include "engine/Ref.h"
#include "ui/Touch.h"

namespace Orvane::UI::Menu {

class ButtonHooks {
 public:
  ButtonHooks() = default;
  ButtonHooks(const ButtonHooks&) = delete;
  ButtonHooks& operator=(const ButtonHooks&) = delete;
  ~ButtonHooks() { Clear(); }

  // Calls handler with the button's ID on each release (or press); nothing for an absent button.
  void OnUp(const engine::Ref<Touch>& button, std::function<void(int)> handler) { Hook(button, std::move(handler), true); }
  void OnDown(const engine::Ref<Touch>& button, std::function<void(int)> handler) {
    Hook(button, std::move(handler), false);
  }
  void Clear() {
    for (const Entry& e : _entries)
      if (Touch* touch = e.button.Get()) (e.up ? touch->OnUp : touch->OnDown).Unsubscribe(e.token);
    _entries.clear();
  }

 private:
  struct Entry {
    engine::Ref<Touch> button;
    engine::Event<int>::Token token;
    bool up;
  };
  void Hook(const engine::Ref<Touch>& button, std::function<void(int)> handler, bool up) {
    Touch* touch = button.Get();
    if (!touch) return;
    auto& event = up ? touch->OnUp : touch->OnDown;
    _entries.push_back({button, event.Subscribe(std::move(handler)), up});
  }
  std::vector<Entry> _entries;
};

// A button handler that raises a screen's event, only when someone listens to it.
template <class Screen>
std::function<void(int)> Raiser(engine::Ref<Screen> self, engine::Event<> Screen::*event) {
  return [self, event](int) {
    if (Screen* screen = self.Get(); screen && (screen->*event).HasSubscribers()) (screen->*event).Raise();
  };
}

}  // namespace Orvane::UI::Menu
