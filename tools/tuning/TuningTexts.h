#pragma once
// The texts of the tuning screens: numbers, and what became of a store.
#include <string>
#include <vector>

namespace tuning {

// The shortest text that reads back as the same float ("0.15", "1", "1.9").
std::string FloatText(float value);
// Two decimals ("20.00").
std::string TwoDecimals(float value);
// The message after storing: done when every field was stored, else the fields that were not
// numbers; a settings file that could not be written is said as well.
std::string StoreReport(const std::vector<std::string>& notNumbers, const std::string& done, bool written);

}  // namespace tuning
