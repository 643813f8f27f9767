/*
 * Answers lookups of a text, size or font by turning the id and language into a row and a column
 * of one catalog, loaded on first use and kept for the rest of the program. The language in effect
 * is worked out once and cached until SetCurrentLanguage or Reset changes it. Fonts come
 * separately, from the first component created with a font list, so font lookups have fallbacks.
 */
#include "language/Texts.h"

#include <cctype>

#include "engine/Analytics.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "engine/SystemLocale.h"
#include "language/TextCatalog.h"
#include "language/TextTable.h"

namespace Orvane::Language {
// Holds the counts to the enum: 107 + 29 = 136 rows, so the last id is 135. Adding an id means
// raising a count, and a new last id has to be named here.
static_assert(static_cast<int>(Texts::TEXTS::PROGRESS_NOT_SAVED) == Texts::kAllTextCount - 1);
namespace {

constexpr float kOffsetY[Texts::kLanguageCount] = {0, 0, 0, 0, 0, 0, 0, 0, 0};

// Two-letter language codes in the column order of the table.
constexpr const char* kCodes[Texts::kLanguageCount] = {"en", "ru", "es", "fr", "de", "nl", "it", "zh", "pt"};

// NONE gives -1, so an id is checked with Valid before it becomes an index.
int Row(Texts::TEXTS text) { return static_cast<int>(text); }
int Column(Texts::LANGUAGE language) { return static_cast<int>(language); }

// The table, read from the translation files on first use; what was wrong in them is logged once.
const TextCatalog& Table() {
  static const TextCatalog table = [] {
    TextCatalog t = TextCatalog::Load(Texts::Codes(), Texts::Names());
    for (const std::string& problem : t.Problems()) engine::LogOnce("Texts: " + problem);
    return t;
  }();
  return table;
}

std::string Name(Texts::LANGUAGE language) { return engine::EnumName(language); }

}  // namespace

void Texts::Describe(engine::FieldBuilder<Texts>& f) {
  f.Field("Fonts", &Texts::Fonts)                  // font list by font index
      .Field("LineSpacing", &Texts::LineSpacing);  // line spacing per font index
}

void Texts::OnCreate() {
  Table();
  engine::LogDebug("strings: " + std::to_string(kTextCount));
  engine::LogDebug("size: " + std::to_string(kTextCount));
  engine::LogDebug("font: " + std::to_string(kTextCount));
  // Noted before _fonts is filled, because the test would fail afterwards. The event is raised
  // last so that its listeners find both the fonts and the line spacing in place.
  const bool fontsArrive = !Fonts.empty() && _fonts.empty();
  if (fontsArrive) _fonts = Fonts;
  if (!LineSpacing.empty() && _lineSpacing.empty()) _lineSpacing = LineSpacing;
  if (fontsArrive) OnFontsLoaded.Raise();
}

std::string Texts::Get(TEXTS text) { return Get(text, CurrentLanguage()); }
float Texts::GetSize(TEXTS text) { return GetSize(text, CurrentLanguage()); }

std::string Texts::Get(TEXTS text, LANGUAGE language) {
  if (!Valid(text) || !Valid(language)) return "";
  return Table().Cell(Row(text), Column(language)).text;
}

float Texts::GetSize(TEXTS text, LANGUAGE language) {
  if (!Valid(text) || !Valid(language)) return 0;
  return Table().Cell(Row(text), Column(language)).size;
}

int Texts::GetFontIndex(TEXTS text, LANGUAGE language) {
  // -1 lies outside any font list, which leads GetFont to its default and GetFontSpacing to 1.
  if (!Valid(text) || !Valid(language)) return -1;
  return Table().Cell(Row(text), Column(language)).font;
}

bool Texts::IsAsEnglish(TEXTS text, LANGUAGE language) {
  return Valid(text) && Valid(language) && Table().Cell(Row(text), Column(language)).asEnglish;
}

Texts::FontRef Texts::GetFont(TEXTS text, FontRef defaultFont) {
  const int index = GetFontIndex(text, CurrentLanguage());
  if (index < 0 || index >= static_cast<int>(_fonts.size()) || !_fonts[index]) return defaultFont;
  return _fonts[index];
}

float Texts::GetFontSpacing(TEXTS text) {
  const int index = GetFontIndex(text, CurrentLanguage());
  if (_fonts.empty() || index < 0 || index >= static_cast<int>(_lineSpacing.size())) return 1;
  return _lineSpacing[index];
}

float Texts::GetOffsetY() {
  const LANGUAGE language = CurrentLanguage();
  return Valid(language) ? kOffsetY[Column(language)] : 0;
}

Texts::LANGUAGE Texts::CurrentLanguage() {
  if (_currentLanguage != LANGUAGE::NONE) return _currentLanguage;
  if (const std::string& code = engine::SystemLocale::Override(); !code.empty()) {
    // The override is cached here but not written to the settings, so an earlier stored choice is
    // kept.
    _currentLanguage = FromLocale(code);
    // FromLocale gives ENGLISH for unknown codes as well, so the first two letters tell the cases
    // apart: "en_US" passes quietly, "xx" is logged.
    const bool english = code.size() >= 2 && std::tolower(static_cast<unsigned char>(code[0])) == 'e' &&
                         std::tolower(static_cast<unsigned char>(code[1])) == 'n';
    if (_currentLanguage == LANGUAGE::ENGLISH && !english)
      engine::Log("Texts: language \"" + code + "\" is not one of the game's; using English");
    return _currentLanguage;
  }
  // The setting holds the column number, so reordering LANGUAGE would change the meaning of
  // choices already stored. With nothing stored, the device's language is used without being
  // saved.
  const int stored = engine::Settings::GetInt(LANGUAGE_KEY, Column(SysLang()));
  if (Valid(static_cast<LANGUAGE>(stored))) {
    _currentLanguage = static_cast<LANGUAGE>(stored);
  } else {
    // A stored value outside the table would index past its columns.
    engine::Log("Texts: stored language " + std::to_string(stored) + " is unknown; using the device's");
    _currentLanguage = SysLang();
  }
  return _currentLanguage;
}

void Texts::SetCurrentLanguage(LANGUAGE language) {
  if (!Valid(language)) return;
  // Both values are read before the writes below change them. A first choice goes through even
  // when it equals the language in effect: with German taken from the device, picking German still
  // stores it, marks the language as set and raises the event.
  const bool firstTime = LanguageNeverSet();
  const LANGUAGE old = CurrentLanguage();
  if (language == old && !firstTime) return;
  engine::Analytics::CustomEvent((firstTime ? "LanguageFirstTime." : "Language.") + Name(old) + "." + Name(language),
                                 {{"firstTime", firstTime ? 1 : 0}});
  _currentLanguage = language;
  engine::Settings::SetInt(LANGUAGE_KEY, Column(language));
  engine::Settings::SetInt(LANGUAGE_SET_KEY, 1);
  // Raised after the new language is in place, so listeners that ask for a text get it in that
  // language.
  OnLanguageChanged.Raise();
}

bool Texts::LanguageNeverSet() { return engine::Settings::GetInt(LANGUAGE_SET_KEY, 0) == 0; }

Texts::LANGUAGE Texts::SysLang() {
  // The first of the user's languages that the game has; the locale itself decides the rest.
  const std::vector<std::string> preferred = engine::SystemLocale::Preferred();
  // The last locale is left to FromLocale, which falls back to English: "pl", "de_DE" gives
  // GERMAN, while "pl", "sv" gives ENGLISH.
  for (std::size_t i = 0; i + 1 < preferred.size(); ++i)
    if (const LANGUAGE language = Known(preferred[i]); language != LANGUAGE::NONE) return language;
  return preferred.empty() ? LANGUAGE::ENGLISH : FromLocale(preferred.back());
}

Texts::LANGUAGE Texts::Known(const std::string& locale) {
  // The language part runs up to the first '_', '-', '.' or '@': "pt_BR", "zh-Hans", "de_DE.UTF-8".
  std::string code;
  for (char c : locale) {
    if (c == '_' || c == '-' || c == '.' || c == '@') break;
    code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  // "pt_BR" has been cut to "pt", which is found at index 8, PORTUGUESE. The index is cast
  // straight to the enum, so kCodes must keep its order.
  for (int i = 0; i < kLanguageCount; ++i)
    if (code == kCodes[i]) return static_cast<LANGUAGE>(i);
  return LANGUAGE::NONE;
}

Texts::LANGUAGE Texts::FromLocale(const std::string& locale) {
  const LANGUAGE language = Known(locale);
  return language == LANGUAGE::NONE ? LANGUAGE::ENGLISH : language;
}

std::string Texts::Code(LANGUAGE language) { return Valid(language) ? kCodes[Column(language)] : ""; }

const std::vector<std::string>& Texts::Codes() {
  static const std::vector<std::string> codes(std::begin(kCodes), std::end(kCodes));
  return codes;
}

const std::vector<std::string>& Texts::Names() {
  static const std::vector<std::string> names(kTextNames.begin(), kTextNames.end());
  return names;
}

const std::vector<std::string>& Texts::TableProblems() { return Table().Problems(); }

// The loaded table and the stored settings stay. The next CurrentLanguage call works the language
// out again, and the next component created with fonts raises OnFontsLoaded again.
void Texts::Reset() {
  _currentLanguage = LANGUAGE::NONE;
  _fonts.clear();
  _lineSpacing.clear();
}

}  // namespace Orvane::Language

const std::vector<std::pair<Orvane::Language::Texts::TEXTS, std::string>>&
engine::EnumNames<Orvane::Language::Texts::TEXTS>::Values() {
  using Orvane::Language::Texts;
  static const std::vector<std::pair<Texts::TEXTS, std::string>> names = [] {
    // NONE takes the first place, so id i stands at position i + 1: SELECT_SKIN, id 0, is at 1.
    std::vector<std::pair<Texts::TEXTS, std::string>> out{{Texts::TEXTS::NONE, "NONE"}};
    for (int i = 0; i < Texts::kAllTextCount; ++i)
      out.emplace_back(static_cast<Texts::TEXTS>(i), Orvane::Language::kTextNames[i]);
    return out;
  }();
  return names;
}
