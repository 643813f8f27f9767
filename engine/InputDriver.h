#pragma once
// Something that plays in the player's place: before each frame runs it looks at the world as
// the last frame left it and adds the input events a player would make (keys, pointer), which
// then go through the same input path as a window's or a script's. The game installs the
// factory; the main loop creates a driver when the command line asks for one.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Input.h"
#include "engine/Platform.h"

namespace engine {

class World;

class InputDriver {
 public:
  virtual ~InputDriver() = default;
  // Adds this frame's events; false ends the run after this frame.
  virtual bool Drive(World& world, long frame, std::vector<InputEvent>& events) = 0;
  // The run is over (last frame, quit or Drive's false); the world still holds its objects.
  virtual void Finish(World& /*world*/) {}
};

using InputDriverFactory = std::function<std::unique_ptr<InputDriver>(const AppOptions&)>;
void SetInputDriverFactory(InputDriverFactory factory);
const InputDriverFactory& GetInputDriverFactory();

}  // namespace engine
