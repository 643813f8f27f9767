#pragma once
// The input driver behind --bot and --run-summary: each frame it reads the world, lets the bot
// decide (with --bot) and turns the decision into key events, exactly as a player's keyboard
// would send them: a steering key is held down while wanted and let go when not, a control is
// pressed for one frame, a button is tapped (pointer down, up the next frame). With --run-summary it records the level being played, writes the
// summary when the level is won or lost (or the run ends) and then ends the run.
#include <optional>
#include <string>
#include <vector>

#include "bot/Bot.h"
#include "bot/BotEyes.h"
#include "bot/RunRecorder.h"
#include "engine/InputDriver.h"

class BotDriver : public engine::InputDriver {
 public:
  // Plays with the given profile (the strong one when the options name none).
  explicit BotDriver(const engine::AppOptions& options, BotProfile profile = BotProfile::Strong());

  bool Drive(engine::World& world, long frame, std::vector<engine::InputEvent>& events) override;
  void Finish(engine::World& world) override;

  // The key events that move from what is held to what controls ask for.
  void Press(const BotControls& controls, std::vector<engine::InputEvent>& events);

 private:
  void Hold(engine::Key key, bool down, bool& held, std::vector<engine::InputEvent>& events);

  bool _steer = false;
  std::string _summaryFile;
  unsigned _seed = 0;
  bool _written = false;
  Bot _bot;
  BotEyes _eyes;
  RunRecorder _recorder;
  bool _up = false, _down = false;
  std::vector<engine::Key> _letGo;  // keys pressed last frame, released this one
  std::optional<engine::Vec2> _lift;  // where the pointer went down last frame, lifted this one
};

// Installs the driver factory in the application shell.
void InstallBot();
