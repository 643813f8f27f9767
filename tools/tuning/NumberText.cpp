/*
 * Formats floats as text, with std::to_chars independent of the locale and with snprintf, whose
 * decimal sign follows the C locale.
 */
#include "tools/tuning/NumberText.h"

#include <charconv>
#include <cstdio>

namespace tuning {

std::string FloatText(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string TwoDecimals(float value) {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value));
  return buffer;
}

}  // namespace tuning
