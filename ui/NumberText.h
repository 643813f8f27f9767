#pragma once
// The characters a number display draws: the decimal digits of the value's magnitude (a minus
// sign has no digit image), without leading zeros.
#include <cstdlib>
#include <string>

namespace Orvane::UI {

inline std::string NumberText(int value) {
  const long long magnitude = std::llabs(static_cast<long long>(value));
  return std::to_string(magnitude);
}

}  // namespace Orvane::UI
