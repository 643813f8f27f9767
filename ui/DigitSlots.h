#pragma once
// The slot layout shared by the number displays: what each slot shows (the prefix first when
// there is one, then the number's digits, then nothing) and where the drawn slots sit along
// the row, before the display's scale.
#include <cstddef>
#include <vector>

namespace Orvane::UI::DigitSlots {

inline constexpr int kEmpty = -1;   // the slot draws nothing
inline constexpr int kPrefix = -2;  // the slot draws the prefix

// One entry per slot: a digit 0 to 9, kPrefix or kEmpty. The drawn slots come first.
std::vector<int> Glyphs(int value, bool hasPrefix, std::size_t slots);

enum class SPACING {
  CENTRE_TO_CENTRE,  // neighbours' centres are half of both widths plus the spacing apart
  HALF_EXTENT,       // each slot is offset by half its own width from the running sum of widths + spacing
};

// The position of each drawn slot given their widths; centred rows are shifted back by half
// their length; reverse grows the row towards minus (HALF_EXTENT only).
std::vector<float> Positions(const std::vector<float>& widths, float spacing, SPACING mode, bool centre,
                             bool reverse = false);

}  // namespace Orvane::UI::DigitSlots
