// Character sizes and font indices of the text table. Sizes start from the English column;
// the other languages differ where their words are longer or shorter. Font indices: 0 the
// bold display face, 1 the face with Cyrillic and Han, 2 the speech face.
#include <initializer_list>

#include "language/TextTable.h"

namespace Orvane::Language {
namespace {

// Column numbers within each size and font row, in the same order as the language columns of the
// extra texts.
constexpr int EN = 0, RU = 1, ES = 2, FR = 3, DE = 4, NL = 5, IT = 6, ZH = 7, PT = 8;

// The position in this array is the text id, so inserting or removing a value shifts the size of
// each id after it. The ids in the margin help to check this: the line marked 90-99 ends with id
// 99, the first one at 0.8.
constexpr float kEnglishSizes[107] = {
    0.1f,   0.1f,   0.08f, 0.08f, 0.15f, 0.1f,  0.09f, 0.045f, 0.125f, 0.125f,  // 0-9
    0.125f, 0.1f,   0.1f,  0.1f,  0.1f,  0.05f, 0.11f, 0.07f,  0.125f, 0.125f,  // 10-19
    0.125f, 0.125f, 0.09f, 0.09f, 0.15f, 0.09f, 0.09f, 0.09f,  0.09f,  0.09f,   // 20-29
    0.09f,  0.09f,  0.09f, 0.09f, 0.09f, 0.09f, 0.09f, 0.1f,   0.1f,   0.1f,    // 30-39
    0.09f,  0.12f,  0.1f,  0.12f, 0.09f, 0.09f, 0.09f, 0.09f,  0.09f,  0.12f,   // 40-49
    0.12f,  0.09f,  0.09f, 0.09f, 0.09f, 0.09f, 0.1f,  0.12f,  0.12f,  0.12f,   // 50-59
    0.04f,  0.04f,  0.04f, 0.04f, 0.04f, 0.04f, 0.04f, 0.04f,  0.05f,  0.04f,   // 60-69
    0.04f,  0.04f,  0.04f, 0.04f, 0.04f, 0.04f, 0.04f, 0.04f,  0.04f,  0.04f,   // 70-79
    0.04f,  0.04f,  0.04f, 0.04f, 0.04f, 0.04f, 0.04f, 0.04f,  0.04f,  0.04f,   // 80-89
    0.04f,  0.04f,  0.04f, 0.04f, 0.04f, 0.04f, 0.04f, 0.04f,  0.04f,  0.8f,    // 90-99
    0.8f,   0.8f,   0.8f,  0.8f,  0.8f,  0.04f, 0.04f,                          // 100-106
};

// One cell of the size table, by row and column. A cell without an entry keeps the English size:
// id 1 is 0.08 in French, but stays at 0.1 in Spanish.
struct SizeOverride {
  int id;
  int language;
  float size;
};

// Cells whose size differs from the English one.
constexpr SizeOverride kSizeOverrides[] = {
    // SELECT_SKIN, GO, LOADING and REMOVE_ADS in every language.
    {0, RU, 0.05f},
    {0, DE, 0.05f},
    {0, NL, 0.065f},
    {0, IT, 0.065f},
    {0, ZH, 0.06f},
    {4, RU, 0.045f},
    {4, ES, 0.07f},
    {4, FR, 0.1f},
    {4, DE, 0.125f},
    {4, NL, 0.09f},
    {4, IT, 0.08f},
    {4, PT, 0.2f},
    {3, RU, 0.05f},
    {3, ES, 0.065f},
    {3, FR, 0.045f},
    {3, DE, 0.05f},
    {3, NL, 0.07f},
    {3, IT, 0.07f},
    {3, ZH, 0.05f},
    {3, PT, 0.05f},
    // Longer words than the English.
    {1, FR, 0.08f},
    {1, IT, 0.09f},
    {13, FR, 0.084f},
    {13, IT, 0.078f},
    {13, PT, 0.084f},
    {14, NL, 0.095f},
    {18, DE, 0.11f},
    {18, NL, 0.115f},
    {22, DE, 0.085f},
};

// A run of text ids that share a font, both ends included, so {7, 7, 1} covers id 7 alone. Each
// list below runs from 0 to 106 without gaps or overlaps; an id left out would silently get font
// 0.
struct FontRange {
  int first, last, font;
};
using FontRanges = std::initializer_list<FontRange>;

// The array behind a std::initializer_list lives as long as the list it initialises, here the
// whole program, so Fill can safely read it through a reference. In each of the lists, ids 7, 15
// and 99 to 104 take font 1, and ids 105 and 106 take font 2.
const FontRanges kEnglishDutchFonts = {{0, 6, 0},   {7, 7, 1},   {8, 14, 0},   {15, 15, 1},
                                       {16, 21, 0}, {22, 98, 2}, {99, 104, 1}, {105, 106, 2}};
// Font 1 is the face with Cyrillic and Han, hence the single long run; only the last two ids leave
// it.
const FontRanges kRussianChineseFonts = {{0, 104, 1}, {105, 106, 2}};
// The other languages need lists of their own because the same id can differ in font: id 24 has
// font 1 here and in Italian, but font 2 in English, French, German and Portuguese.
const FontRanges kSpanishFonts = {{0, 5, 0},   {6, 7, 1},   {8, 12, 0},   {13, 15, 1},  {16, 21, 0}, {22, 23, 2},
                                  {24, 24, 1}, {25, 26, 2}, {27, 28, 1},  {29, 32, 2},  {33, 37, 1}, {38, 39, 2},
                                  {40, 84, 1}, {85, 98, 2}, {99, 104, 1}, {105, 106, 2}};
const FontRanges kFrenchFonts = {{0, 2, 0},   {3, 3, 1},   {4, 5, 0},   {6, 7, 1},    {8, 9, 0},    {10, 10, 1},
                                 {11, 11, 0}, {12, 12, 1}, {13, 14, 0}, {15, 15, 1},  {16, 19, 0},  {20, 21, 1},
                                 {22, 42, 2}, {43, 84, 1}, {85, 98, 2}, {99, 104, 1}, {105, 106, 2}};
const FontRanges kGermanFonts = {{0, 1, 1},   {2, 2, 0},   {3, 3, 1},   {4, 5, 0},    {6, 7, 1},
                                 {8, 12, 0},  {13, 13, 1}, {14, 14, 0}, {15, 16, 1},  {17, 17, 0},
                                 {18, 19, 1}, {20, 20, 0}, {21, 21, 1}, {22, 25, 2},  {26, 26, 1},
                                 {27, 59, 2}, {60, 94, 1}, {95, 98, 2}, {99, 104, 1}, {105, 106, 2}};
const FontRanges kItalianFonts = {{0, 5, 0},   {6, 7, 1},   {8, 13, 0},  {14, 15, 1}, {16, 21, 0},  {22, 23, 2},
                                  {24, 24, 1}, {25, 25, 2}, {26, 26, 1}, {27, 32, 2}, {33, 36, 1},  {37, 37, 2},
                                  {38, 38, 1}, {39, 41, 2}, {42, 84, 1}, {85, 98, 2}, {99, 104, 1}, {105, 106, 2}};
const FontRanges kPortugueseFonts = {{0, 0, 0},   {1, 1, 1},   {2, 2, 0},   {3, 3, 1},    {4, 5, 0},
                                     {6, 7, 1},   {8, 9, 0},   {10, 10, 1}, {11, 11, 0},  {12, 12, 1},
                                     {13, 14, 0}, {15, 15, 1}, {16, 18, 0}, {19, 19, 1},  {20, 20, 0},
                                     {21, 21, 1}, {22, 24, 2}, {25, 26, 1}, {27, 29, 2},  {30, 37, 1},
                                     {38, 40, 2}, {41, 94, 1}, {95, 97, 2}, {98, 104, 1}, {105, 106, 2}};

// Writes one language's column and leaves the others alone. Neither the ids nor the column are
// checked, so a range must end at 106 or below.
void Fill(std::array<FontRow, 107>& rows, int language, const FontRanges& ranges) {
  for (const FontRange& r : ranges)
    for (int id = r.first; id <= r.last; ++id) rows[id][language] = r.font;
}

}  // namespace

// The table is built on the first call and kept for the rest of the program, so later calls cost
// no rebuilding and the reference stays valid.
const std::array<SizeRow, 107>& TextSizes() {
  static const std::array<SizeRow, 107> rows = [] {
    std::array<SizeRow, 107> out{};
    // The English size goes into the whole row first and the overrides follow; the other way
    // round, the fill would wipe them. Id 22 starts at 0.09 in each column, then German becomes
    // 0.085.
    for (int id = 0; id < 107; ++id) out[id].fill(kEnglishSizes[id]);
    for (const SizeOverride& o : kSizeOverrides) out[o.id][o.language] = o.size;
    return out;
  }();
  return rows;
}

// Built once, like the sizes, but column by column, since whole runs of ids share a font.
const std::array<FontRow, 107>& TextFonts() {
  static const std::array<FontRow, 107> rows = [] {
    // The braces zero the table, so a language without a Fill call below would show font 0 for
    // each id. A new language needs both a column and a call here.
    std::array<FontRow, 107> out{};
    Fill(out, EN, kEnglishDutchFonts);
    Fill(out, NL, kEnglishDutchFonts);
    Fill(out, RU, kRussianChineseFonts);
    Fill(out, ZH, kRussianChineseFonts);
    Fill(out, ES, kSpanishFonts);
    Fill(out, FR, kFrenchFonts);
    Fill(out, DE, kGermanFonts);
    Fill(out, IT, kItalianFonts);
    Fill(out, PT, kPortugueseFonts);
    return out;
  }();
  return rows;
}

}  // namespace Orvane::Language
