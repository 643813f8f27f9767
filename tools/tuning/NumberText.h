#pragma once
// Number texts of the tuning screens.
#include <string>

namespace tuning {

// The shortest text that reads back as the same float ("0.15", "1", "1.9").
std::string FloatText(float value);
// Two decimals ("20.00").
std::string TwoDecimals(float value);

}  // namespace tuning
