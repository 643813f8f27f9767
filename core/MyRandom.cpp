/*
 * Init draws 257 floats and Value walks them with _index, wrapping from 256 to 0, so the 258th
 * read returns the first entry again.
 */
#include "core/MyRandom.h"

#include "engine/Log.h"
#include "engine/Random.h"

namespace Orvane::Core {

void MyRandom::Init() {
  _random.assign(static_cast<std::size_t>(_maxBuffer) + 1, 0.0f);
  for (float& entry : _random) entry = engine::Random::Range(0.0f, 1.0f);
  _index = 0;
}

float MyRandom::Value() {
  if (_random.empty()) {
    engine::LogOnce("MyRandom: Value read before Init; giving 0");
    return 0;
  }
  const float value = _random[static_cast<std::size_t>(_index)];
  _index = _index == _maxBuffer ? 0 : _index + 1;
  return value;
}

}  // namespace Orvane::Core
