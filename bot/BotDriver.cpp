/*
 * Plays the bot through the same input events a player would cause, and writes a summary of the
 * run if a file is named. Each frame Drive reads the world into a view, lets the recorder observe
 * it, and turns the bot's decision into key and pointer events. Steering and recording are
 * independent, so a run can be recorded without the bot pressing anything.
 */
#include "bot/BotDriver.h"

#include <utility>

#include "engine/DurableFile.h"
#include "engine/Log.h"

using engine::InputEvent;
using engine::Key;

namespace {
InputEvent KeyEvent(Key key, bool down) {
  InputEvent e;
  e.kind = down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
  e.key = key;
  return e;
}
constexpr Key kSlotKeys[] = {Key::Num1, Key::Num2, Key::Num3};
}  // namespace

BotDriver::BotDriver(const engine::AppOptions& options, BotProfile profile)
    : _steer(options.bot), _summaryFile(options.runSummaryFile), _seed(options.seed), _bot(std::move(profile)) {}

// Sends an event only when the key changes, so a steady hold gives one key down and later one key
// up.
void BotDriver::Hold(Key key, bool down, bool& held, std::vector<InputEvent>& events) {
  if (down == held) return;
  held = down;
  events.push_back(KeyEvent(key, down));
}

void BotDriver::Press(const BotControls& controls, std::vector<InputEvent>& events) {
  // Keys and taps pressed in the last call are released before anything new is pressed. Each press
  // thus lasts until the next call, and the same key can be pressed again at once.
  for (Key key : _letGo) events.push_back(KeyEvent(key, false));
  _letGo.clear();
  if (_lift) {
    InputEvent up;
    up.kind = InputEvent::Kind::PointerUp;
    up.position = *_lift;
    events.push_back(up);
    _lift.reset();
  }
  Hold(Key::Up, controls.up, _up, events);
  Hold(Key::Down, controls.down, _down, events);
  auto tap = [&](Key key) {
    events.push_back(KeyEvent(key, true));
    _letGo.push_back(key);
  };
  // Slots without a key, including -1 for none, are ignored.
  if (controls.slot >= 0 && controls.slot < 3) tap(kSlotKeys[controls.slot]);
  if (controls.tap) {
    InputEvent down;
    down.kind = InputEvent::Kind::PointerDown;
    down.position = *controls.tap;
    events.push_back(down);
    _lift = controls.tap;
  }
}

bool BotDriver::Drive(engine::World& world, long frame, std::vector<InputEvent>& events) {
  const BotView view = _eyes.Read(world, _bot.Profile().beyondView);
  // The recorder watches the herd for the summary alone: a plain --bot run has no use for it.
  if (!_summaryFile.empty()) _recorder.Observe(world, view, frame);
  if (_steer) Press(_bot.Decide(view), events);
  // Without a summary file the driver never ends the run; with one, it returns false once the
  // recorder has ended and the summary was attempted.
  if (_summaryFile.empty() || !_recorder.Ended()) return true;
  Finish(world);
  return false;
}

void BotDriver::Finish(engine::World& /*world*/) {
  if (_summaryFile.empty() || _written) return;
  // Set before writing, so a failed write is logged once and not retried.
  _written = true;
  if (!engine::WriteFileDurably(_summaryFile, _recorder.Summary(_seed, _steer ? _bot.Profile().name : std::string()).dump(1) + "\n", false))
    engine::Log("Run summary: cannot write \"" + _summaryFile + "\"");
}

void InstallBot() {
  engine::SetInputDriverFactory(
      [](const engine::AppOptions& options) -> std::unique_ptr<engine::InputDriver> {
        // No name means the strong profile, while an unknown name is logged and yields no driver.
        const std::optional<BotProfile> profile =
            options.botProfile.empty() ? BotProfile::Strong() : BotProfile::Named(options.botProfile);
        if (!profile) {
          engine::Log("Bot: no profile \"" + options.botProfile + "\" (there are " + BotProfile::Names() + ")");
          return nullptr;
        }
        return std::make_unique<BotDriver>(options, *profile);
      });
}
