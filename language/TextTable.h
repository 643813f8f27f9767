#pragma once
// The raw rows of the text table, by id: the text in each language (column order of
// Texts::LANGUAGE), the character size of each and the font index of each.
#include <array>

namespace Orvane::Language {

using TextRow = std::array<const char*, 9>;
using SizeRow = std::array<float, 9>;
using FontRow = std::array<int, 9>;

extern const std::array<TextRow, 107> kTextStrings;
extern const std::array<const char*, 107> kTextNames;
// Built once on first use.
const std::array<SizeRow, 107>& TextSizes();
const std::array<FontRow, 107>& TextFonts();

// The texts added after the fixed table, each with its name, its text, character size and
// font index per language; their ids follow the fixed table's in the same order.
struct ExtraText {
  const char* name;
  TextRow strings;
  SizeRow sizes;
  FontRow fonts;
};
constexpr int kExtraTextCount = 16;
extern const std::array<ExtraText, kExtraTextCount> kExtraTexts;

}  // namespace Orvane::Language
