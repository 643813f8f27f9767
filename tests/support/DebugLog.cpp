// The tests read the components' diagnostic lines, in this process through log sinks and in
// the game runs they start through their output, so both write every level. The tests of the
// default level start the game without BONETIDE_LOG.
#include <cstdlib>

#include "engine/Log.h"

namespace {
const bool kEveryLevel = [] {
  setenv("BONETIDE_LOG", "debug", 1);
  engine::SetLogLevel(engine::LogLevel::Debug);
  return true;
}();
}  // namespace
