/*
 * Turns a number into slot contents, and the widths of the drawn slots into offsets along the row.
 * The functions share no state: a display calls Glyphs first, measures what it drew, then passes
 * those widths to Positions.
 */
#include "ui/DigitSlots.h"

#include <string>

#include "ui/NumberText.h"

namespace Orvane::UI::DigitSlots {

std::vector<int> Glyphs(int value, bool hasPrefix, std::size_t slots) {
  const std::string text = NumberText(value);
  std::vector<int> glyphs(slots, kEmpty);
  std::size_t k = 0;
  // k advances only on digits, so a prefix pushes them one slot along: -42 with a prefix in 4
  // slots gives kPrefix, 4, 2, kEmpty. With 2 slots the 2 is dropped.
  for (std::size_t i = 0; i < slots && k < text.size(); ++i) {
    if (i == 0 && hasPrefix) {
      glyphs[i] = kPrefix;
      continue;
    }
    glyphs[i] = text[k++] - '0';
  }
  return glyphs;
}

std::vector<float> Positions(const std::vector<float>& widths, float spacing, SPACING mode, bool centre,
                             bool reverse) {
  std::vector<float> at;
  float sum = 0, offset = 0, last = 0;
  for (std::size_t i = 0; i < widths.size(); ++i) {
    last = widths[i] + spacing;
    if (mode == SPACING::HALF_EXTENT) {
      at.push_back(offset - last / 2);
      offset += reverse ? -last : last;
      sum += last;
    } else if (i == 0) {
      at.push_back(0);
      sum += last;
    } else {
      // last already holds one spacing, so widths of 2 with spacing 1 give (3 + 2 + 1) / 2 = 3
      // between centres.
      const float gap = (last + widths[i - 1] + spacing) / 2;
      offset += gap;
      at.push_back(offset);
      sum += gap;
    }
  }
  if (!centre) return at;
  const float back = (sum - last) / 2;
  for (float& x : at) x += (mode == SPACING::HALF_EXTENT && reverse) ? back : -back;
  return at;
}

}  // namespace Orvane::UI::DigitSlots
