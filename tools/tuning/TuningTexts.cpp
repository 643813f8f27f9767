/*
 * Words the values and results that the tuning screens display, joining rejected field names and a
 * failed file write into one message.
 */
#include "tools/tuning/TuningTexts.h"

#include <charconv>
#include <cstdio>

namespace tuning {

std::string FloatText(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  // std::to_chars writes no terminating zero, so result.ptr marks the end of the text.
  return std::string(buffer, result.ptr);
}

std::string TwoDecimals(float value) {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value));
  return buffer;
}

std::string StoreReport(const std::vector<std::string>& notNumbers, const std::string& done, bool written) {
  std::string text = done;
  if (!notNumbers.empty()) {
    text = "Not a number, not stored: ";
    for (std::size_t i = 0; i < notNumbers.size(); ++i) text += (i ? ", " : "") + notNumbers[i];
  }
  if (!written) text += "  The settings file could not be written.";
  return text;
}

}  // namespace tuning
