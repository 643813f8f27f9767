#pragma once
// Readable names for the cases of parameterised tests: the test list shows "ObjectDestroyed"
// and the failure message "object destroyed" instead of a case number and raw bytes.
#include <cctype>
#include <string>
#include <string_view>

namespace testcase {

// "kinematic trigger moved by request" -> "KinematicTriggerMovedByRequest": letters and digits
// only, each word capitalised, as test names require.
inline std::string CaseName(std::string_view text) {
  std::string out;
  bool startWord = true;
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (!std::isalnum(c)) {
      startWord = true;
      continue;
    }
    out += startWord ? static_cast<char>(std::toupper(c)) : ch;
    startWord = false;
  }
  return out.empty() ? "Case" : out;
}

}  // namespace testcase
