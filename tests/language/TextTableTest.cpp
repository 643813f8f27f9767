// Checks over the whole text table: every text present, drawable in its font without boxes, and
// narrow enough for the label that shows it.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/EnumNames.h"
#include "engine/Resources.h"
#include "engine/render/Font.h"
#include "language/PoFile.h"
#include "language/TextFrames.h"
#include "language/Texts.h"

using Orvane::Language::TextFrames;
using Orvane::Language::Texts;
using LANGUAGE = Texts::LANGUAGE;
using TEXTS = Texts::TEXTS;

namespace {

// Walks the text table, every text in every language, and checks that each string can be shown:
// present, drawable in its font, and within the width and height of its label. ForEveryCell()
// drives these walks; the callbacks take string, size and font index from Texts, measure with the
// font at that index and compare with the frame TextFrames gives for the text. The other tests pin
// chosen rows, ids and font choices, so an edit to the table cannot shift those unnoticed.
const char* const kFontFiles[] = {"Fonts/DejaVuSans-Bold", "Fonts/WqyMicroHei", "Fonts/ComicNeue-Bold"};

// The order of kFontFiles is the meaning of a font index, and the 3 must match its length. An
// index outside it gives null, which the callers catch with an assertion.
std::shared_ptr<const engine::Font> FontOf(int index) {
  return index >= 0 && index < 3 ? engine::Resources::Load<engine::Font>(kFontFiles[index]) : nullptr;
}

std::string Where(TEXTS text, LANGUAGE language) {
  return engine::EnumName(text) + " in " + engine::EnumName(language);
}

// Splits at line breaks and keeps empty pieces: "a\n" gives "a" and "". There is always at least
// one line, even for empty text, which the height sum relies on.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find('\n', start);
    out.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return out;
    start = end + 1;
  }
}

// Code points of UTF-8 text; the table is written by hand, so a bad sequence is a failure.
std::vector<char32_t> CodePoints(const std::string& s, bool& ok) {
  std::vector<char32_t> out;
  ok = true;
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte's top bits tell how many bytes follow: none below 0x80, one for 110, two for
    // 1110, three for 11110. Anything else, such as a stray continuation byte, gives -1.
    const int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    // Also refuses a sequence cut off by the end of the text: a two-byte lead at index 4 of 5
    // bytes gives 4 + 1 >= 5. The added 1 keeps a plain last character from being refused.
    if (extra < 0 || i + extra >= s.size() + (extra == 0 ? 1 : 0)) {
      ok = false;
      return out;
    }
    // The shift leaves just the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three
    // further bytes. C3 9C gives 3, then 3 * 64 + 28 = 0xDC, the letter Ü.
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

// Relies on text and language ids running from 0 without gaps. A fatal assertion inside the
// callback ends that one call only, so the walk goes on and reports every bad cell.
template <class F>
void ForEveryCell(F check) {
  for (int id = 0; id < Texts::kAllTextCount; ++id)
    for (int l = 0; l < Texts::kLanguageCount; ++l) check(static_cast<TEXTS>(id), static_cast<LANGUAGE>(l));
}

}  // namespace

TEST(TextTable, TheTranslationFilesReadWithoutProblems) {
  std::string all;
  for (const std::string& problem : Texts::TableProblems()) all += problem + "\n";
  EXPECT_TRUE(all.empty()) << all;
}

// The build checks the files LINGUAS lists; the game reads one per language column.
TEST(TextTable, LinguasListsTheGamesLanguagesInColumnOrder) {
  const auto path = engine::Resources::Find("Texts/LINGUAS", "");
  ASSERT_TRUE(path);
  std::ifstream in(*path);
  std::vector<std::string> codes;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    for (std::string code; words >> code;) codes.push_back(code);
  }
  EXPECT_EQ(codes, Texts::Codes());
}

// The menu entry's and the metadata's words (entries without an id) are translated in every file.
TEST(TextTable, TheMenuEntrysWordsAreTranslatedInEveryLanguage) {
  auto read = [](const std::string& code) {
    const auto path = engine::Resources::Find("Texts/" + code, ".po");
    std::ifstream in(path.value_or(""));
    std::stringstream text;
    text << in.rdbuf();
    return Orvane::Language::PoFile::Parse(text.str());
  };
  std::vector<std::string> english;
  for (const auto& entry : read("en").entries)
    if (entry.context.empty()) english.push_back(entry.id);
  EXPECT_GE(english.size(), 3u);
  for (const std::string& code : Texts::Codes()) {
    std::map<std::string, std::string> words;
    for (const auto& entry : read(code).entries)
      if (entry.context.empty() && !entry.fuzzy) words[entry.id] = entry.text;
    for (const std::string& id : english) EXPECT_FALSE(words[id].empty()) << code << ": \"" << id << "\"";
  }
}

TEST(TextTable, EveryTextIsPresentInEveryLanguage) {
  ForEveryCell([](TEXTS text, LANGUAGE language) {
    // The title line exists only where the game's name is translated.
    const bool titleOnly = language == LANGUAGE::RUSSIAN || language == LANGUAGE::CHINESE;
    // The title must be filled for Russian and Chinese and empty for the others. It returns early
    // because the general checks below would refuse an empty text.
    if (text == TEXTS::TITLE) {
      EXPECT_EQ(Texts::Get(text, language).empty(), !titleOnly) << Where(text, language);
      return;
    }
    EXPECT_FALSE(Texts::Get(text, language).empty()) << Where(text, language);
    EXPECT_GT(Texts::GetSize(text, language), 0) << Where(text, language);
  });
}

// A text left in English in another language is a missed translation, unless its file marks the
// word as the language's own ("# as in English": START in German, a pirate's "Arrrrr!"); texts
// of punctuation alone are the same everywhere.
TEST(TextTable, EveryTextIsInItsOwnLanguage) {
  ForEveryCell([](TEXTS text, LANGUAGE language) {
    if (language == LANGUAGE::ENGLISH) return;
    const std::string shown = Texts::Get(text, language);
    const bool letters = std::any_of(shown.begin(), shown.end(), [](char c) {
      return std::isalpha(static_cast<unsigned char>(c)) || (static_cast<unsigned char>(c) & 0x80);
    });
    if (letters && shown == Texts::Get(text, LANGUAGE::ENGLISH)) {
      EXPECT_TRUE(Texts::IsAsEnglish(text, language))
          << Where(text, language) << " shows the English \"" << shown << "\"; translate it or mark it \"# as in English\"";
    }
  });
}

TEST(TextTable, EveryGlyphIsInTheFontThatDrawsIt) {
  ForEveryCell([](TEXTS text, LANGUAGE language) {
    const auto font = FontOf(Texts::GetFontIndex(text, language));
    ASSERT_TRUE(font) << Where(text, language);
    bool ok = true;
    for (char32_t cp : CodePoints(Texts::Get(text, language), ok)) {
      // Line breaks split the text and are never drawn, so no glyph is needed for them.
      if (cp == U'\n') continue;
      // Asking needs a face opened at some size; whether the glyph exists does not depend on
      // which.
      EXPECT_TRUE(TTF_GlyphIsProvided32(font->Face(64), cp))
          << Where(text, language) << ": U+" << std::hex << static_cast<unsigned>(cp) << " missing from "
          << font->Path();
    }
    // Stands after the loop because CodePoints() sets the flag when the loop header calls it.
    EXPECT_TRUE(ok) << Where(text, language) << " is not valid UTF-8";
  });
}

TEST(TextTable, EveryTextFitsTheLabelThatShowsIt) {
  ForEveryCell([](TEXTS text, LANGUAGE language) {
    const auto font = FontOf(Texts::GetFontIndex(text, language));
    ASSERT_TRUE(font);
    const auto& frame = TextFrames::For(text);
    // Turns font measures into the label's units: a size of 0.05 with a font size of 100 would
    // give 0.5. The height test uses the same formula, and the two must stay alike.
    const float em = Texts::GetSize(text, language) * static_cast<float>(frame.fontSize) / 10.0f;
    // Each line is measured alone, since the widest one decides. On failure the message solves the
    // same formula for the size at which the line would fit.
    for (const std::string& line : Lines(Texts::Get(text, language)))
      EXPECT_LE(font->LineWidth(line) * em, frame.width)
          << Where(text, language) << ": \"" << line << "\" is too wide for " << frame.label << " (size "
          << Texts::GetSize(text, language) << ", fits at "
          << frame.width / (font->LineWidth(line) * static_cast<float>(frame.fontSize) / 10.0f) << ")";
  });
}

// The height of a capital (of an ideograph for the Chinese face) in ems: what a reader needs to
// make out a word.
float CapitalHeight(const engine::Font& font, LANGUAGE language) {
  const char32_t probe = language == LANGUAGE::CHINESE ? U'\u4E2D' : U'H';
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  TTF_Font* face = font.Face(256);
  if (!face || TTF_GlyphMetrics32(face, probe, &minX, &maxX, &minY, &maxY, &advance) != 0) return 0;
  return static_cast<float>(maxY - std::max(minY, 0)) / 256.0f;
}

// Every view shows 10 world units over the window's height, and the labels are drawn at their
// frame's scale, so a label's em at a 960x540 window is 54 pixels per world unit.
constexpr float kPixelsPerUnitAt540 = 54.0f;
// About 12 pixels: the smallest capitals that read at a glance on a phone-sized window.
constexpr float kMinimumCapitalPixels = 11.5f;

TEST(TextTable, EveryLabelIsLargeEnoughToRead) {
  ForEveryCell([](TEXTS text, LANGUAGE language) {
    if (Texts::Get(text, language).empty()) return;
    const auto font = FontOf(Texts::GetFontIndex(text, language));
    ASSERT_TRUE(font);
    const auto& frame = TextFrames::For(text);
    const float em = Texts::GetSize(text, language) * static_cast<float>(frame.fontSize) / 10.0f;
    const float capital = CapitalHeight(*font, language) * em * frame.scale * kPixelsPerUnitAt540;
    EXPECT_GE(capital, kMinimumCapitalPixels)
        << Where(text, language) << " has capitals " << capital << " px tall at 960x540 (size "
        << Texts::GetSize(text, language) << ", readable from "
        << Texts::GetSize(text, language) * kMinimumCapitalPixels / capital << ")";
  });
}

// Line spacing per font index, as the game's Texts template sets it.
std::vector<float> GameLineSpacing() {
  std::vector<float> out;
  // If the template cannot be loaded the list stays empty, and the caller's check for three values
  // reports it.
  if (auto tree = engine::Resources::LoadJson("Prefabs/Language/Texts"))
    for (const auto& v : (*tree)["components"][0]["LineSpacing"]) out.push_back(v.get<float>());
  return out;
}

TEST(TextTable, EveryTextsLinesFitTheHeightOfItsLabel) {
  const std::vector<float> spacing = GameLineSpacing();
  ASSERT_EQ(spacing.size(), 3u);
  ForEveryCell([&](TEXTS text, LANGUAGE language) {
    const int index = Texts::GetFontIndex(text, language);
    const auto font = FontOf(index);
    ASSERT_TRUE(font);
    const auto& frame = TextFrames::For(text);
    const float em = Texts::GetSize(text, language) * static_cast<float>(frame.fontSize) / 10.0f;
    const auto lines = static_cast<float>(Lines(Texts::Get(text, language)).size());
    const float height = (font->Height() + (lines - 1) * font->LineSkip() * spacing[index]) * em;
    EXPECT_LE(height, frame.height) << Where(text, language) << " is too tall for " << frame.label << " (" << height
                                    << " > " << frame.height << ", fits at "
                                    << Texts::GetSize(text, language) * frame.height / height << ")";
  });
}

TEST(TextTable, TheFramesFontSizesAreTheLabelTemplatesOwn) {
  for (int id = 0; id < Texts::kAllTextCount; ++id) {
    const auto& frame = TextFrames::For(static_cast<TEXTS>(id));
    if (std::string(frame.label).empty()) continue;
    auto tree = engine::Resources::LoadJson(std::string("Prefabs/Language/") + frame.label);
    ASSERT_TRUE(tree) << frame.label;
    EXPECT_EQ((*tree)["components"][0]["fontSize"], frame.fontSize) << frame.label;
  }
}

// A few rows as they stand, among them mended ones, so that the table read from the files is
// the one written there: ids, sizes and the line breaks of multi-line entries.
TEST(TextTable, RowsReadFromTheFilesAsWritten) {
  struct Row {
    TEXTS text;
    LANGUAGE language;
    const char* string;
    float size;
  };
  const Row rows[] = {
      {TEXTS::LOADING, LANGUAGE::ITALIAN, "CARICAMENTO", 0.125f},
      {TEXTS::GO, LANGUAGE::SPANISH, "¡VÁMONOS!", 0.09f},
      {TEXTS::GO, LANGUAGE::CHINESE, "出发！", 0.15f},
      {TEXTS::REMOVE_ADS, LANGUAGE::GERMAN, "12 STUNDEN OHNE\nGAME-OVER-\nWERBUNG", 0.125f},
      {TEXTS::HINT_1, LANGUAGE::GERMAN, "Überzeuge Piraten, sich\ndeiner Horde anzuschließen.", 0.8f},
      {TEXTS::PIRATE_TAUNT_09, LANGUAGE::ENGLISH, "Shiver me\ntimbers!", 0.05f},
      {TEXTS::OFF, LANGUAGE::PORTUGUESE, "DESLIGADO", 0.125f},
      {TEXTS::AD_ENDS_IN, LANGUAGE::RUSSIAN, "Конец рекламы через %d с", 0.35f},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(Texts::Get(r.text, r.language), r.string) << Where(r.text, r.language);
    EXPECT_FLOAT_EQ(Texts::GetSize(r.text, r.language), r.size) << Where(r.text, r.language);
  }
}

// One bold face for the Latin and Cyrillic texts of a screen, the Chinese face for Chinese only,
// and the speech face for speech in the languages it has the letters of.
TEST(TextTable, EachLanguageDrawsItsTextsInItsOwnFaces) {
  ForEveryCell([](TEXTS text, LANGUAGE language) {
    constexpr int kBold = 0, kChinese = 1, kSpeech = 2;
    const int font = Texts::GetFontIndex(text, language);
    if (language == LANGUAGE::CHINESE) {
      EXPECT_EQ(font, kChinese) << Where(text, language);
    } else {
      EXPECT_NE(font, kChinese) << Where(text, language);
      if (language == LANGUAGE::RUSSIAN) {
        EXPECT_EQ(font, kBold) << Where(text, language);
      }
    }
    if (font == kSpeech) {
      const int id = static_cast<int>(text);
      const bool speech = (id >= static_cast<int>(TEXTS::OUTRO_PIRATE_TEXT) && id <= static_cast<int>(TEXTS::ANIMAL_TAUNT_04)) ||
                          text == TEXTS::ZOMBIE_TAUNT_11 || text == TEXTS::ZOMBIE_TAUNT_12 ||
                          text == TEXTS::SHOUT_ZOMBIES_RUN || text == TEXTS::SHOUT_BRAINS;
      EXPECT_TRUE(speech) << Where(text, language) << " is no speech but drawn in the speech face";
    }
  });
}

// The texts added after the fixed table take the ids after its last one, and the fixed rows keep
// their ids and names, so templates and stored scenes that name them read the same rows.
TEST(TextTable, AddedTextsFollowTheFixedTableWhoseIdsStay) {
  struct Row {
    const char* name;
    int id;
  };
  const Row rows[] = {{"SELECT_SKIN", 0},  {"LOADING", 8},      {"ZOMBIE_TAUNT_12", 106}, {"OPTIONS", 107},
                      {"SOUND_ON", 109},   {"SOUND_OFF", 110},  {"FULL_SCREEN", 113},     {"OFF", 115}};
  for (const Row& r : rows) {
    // Checked in both directions, name to id and id to name, so neither a renamed nor a shifted
    // entry gets through for these rows.
    const auto text = engine::EnumFromName<TEXTS>(r.name);
    ASSERT_TRUE(text) << r.name;
    EXPECT_EQ(static_cast<int>(*text), r.id) << r.name;
    EXPECT_EQ(engine::EnumName(static_cast<TEXTS>(r.id)), r.name);
  }
  // The fixed table has ids 0 to 106, which makes 107 rows and leaves 107, OPTIONS, as the first
  // added id.
  EXPECT_EQ(Texts::kTextCount, 107);
}

// Texts shown together (the two states of a toggle, the captions of one view) share a face in
// each language, so a toggle does not change weight as it flips and a column of captions reads
// as one.
TEST(TextTable, TextsShownTogetherShareAFaceInEveryLanguage) {
  struct Group {
    const char* name;
    std::vector<TEXTS> texts;
  };
  // Texts that come to be shown side by side belong in a group here.
  const Group groups[] = {
      {"the sound toggle", {TEXTS::SOUND_ON, TEXTS::SOUND_OFF}},
      {"the full-screen state", {TEXTS::ON, TEXTS::OFF}},
      {"the options captions", {TEXTS::FULL_SCREEN, TEXTS::MUSIC, TEXTS::EFFECTS}},
  };
  for (const Group& g : groups)
    for (int l = 0; l < Texts::kLanguageCount; ++l) {
      const auto language = static_cast<LANGUAGE>(l);
      // Everything is compared with the group's first text, so the groups must not be empty.
      for (TEXTS text : g.texts)
        EXPECT_EQ(Texts::GetFontIndex(text, language), Texts::GetFontIndex(g.texts.front(), language))
            << g.name << ": " << Where(text, language);
    }
}
