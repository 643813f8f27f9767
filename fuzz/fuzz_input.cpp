// Any bytes as an input script and as a replay: refused with a reason, or read so that its
// text form reads back to the same timeline.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/InputScript.h"
#include "engine/Replay.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  if (auto script = engine::InputScript::Parse(text, &error)) {
    auto back = engine::InputScript::Parse(script->ToText(), &error);
    if (!back || back->ToText() != script->ToText()) __builtin_trap();
  } else if (error.empty()) {
    __builtin_trap();
  }
  error.clear();
  if (auto replay = engine::Replay::Parse(text, &error)) {
    auto back = engine::Replay::Parse(replay->ToText(), &error);
    if (!back || back->seed != replay->seed || back->input.ToText() != replay->input.ToText()) __builtin_trap();
  } else if (error.empty()) {
    __builtin_trap();
  }
  return 0;
}
