#include "language/Texts.h"

#include <cctype>

#include "engine/Analytics.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "engine/SystemLocale.h"
#include "language/TextTable.h"

namespace Orvane::Language {
static_assert(Texts::kExtraTextCount == kExtraTextCount);
static_assert(static_cast<int>(Texts::TEXTS::TAP_TO_SKIP) == Texts::kAllTextCount - 1);
namespace {

constexpr float kOffsetY[Texts::kLanguageCount] = {0, 0, 0, 0, 0, 0, 0, 0, 0};

// Two-letter language codes in the column order of the table.
constexpr const char* kCodes[Texts::kLanguageCount] = {"en", "ru", "es", "fr", "de", "nl", "it", "zh", "pt"};

int Row(Texts::TEXTS text) { return static_cast<int>(text); }
// The row of an id past the fixed table among the extra texts; -1 for a fixed one.
int ExtraRow(Texts::TEXTS text) { return Row(text) >= Texts::kTextCount ? Row(text) - Texts::kTextCount : -1; }
int Column(Texts::LANGUAGE language) { return static_cast<int>(language); }

std::string Name(Texts::LANGUAGE language) { return engine::EnumName(language); }

}  // namespace

void Texts::Describe(engine::FieldBuilder<Texts>& f) {
  f.Field("Fonts", &Texts::Fonts)                  // font list by font index
      .Field("LineSpacing", &Texts::LineSpacing);  // line spacing per font index
}

void Texts::OnCreate() {
  engine::Log("strings: " + std::to_string(kTextStrings.size()));
  engine::Log("size: " + std::to_string(TextSizes().size()));
  engine::Log("font: " + std::to_string(TextFonts().size()));
  if (!Fonts.empty() && _fonts.empty()) _fonts = Fonts;
  if (!LineSpacing.empty() && _lineSpacing.empty()) _lineSpacing = LineSpacing;
}

std::string Texts::Get(TEXTS text) { return Get(text, CurrentLanguage()); }
float Texts::GetSize(TEXTS text) { return GetSize(text, CurrentLanguage()); }

std::string Texts::Get(TEXTS text, LANGUAGE language) {
  if (!Valid(text) || !Valid(language)) return "";
  if (const int extra = ExtraRow(text); extra >= 0) return kExtraTexts[extra].strings[Column(language)];
  return kTextStrings[Row(text)][Column(language)];
}

float Texts::GetSize(TEXTS text, LANGUAGE language) {
  if (!Valid(text) || !Valid(language)) return 0;
  if (const int extra = ExtraRow(text); extra >= 0) return kExtraTexts[extra].sizes[Column(language)];
  return TextSizes()[Row(text)][Column(language)];
}

int Texts::GetFontIndex(TEXTS text, LANGUAGE language) {
  if (!Valid(text) || !Valid(language)) return -1;
  if (const int extra = ExtraRow(text); extra >= 0) return kExtraTexts[extra].fonts[Column(language)];
  return TextFonts()[Row(text)][Column(language)];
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
    _currentLanguage = FromLocale(code);
    const bool english = code.size() >= 2 && std::tolower(static_cast<unsigned char>(code[0])) == 'e' &&
                         std::tolower(static_cast<unsigned char>(code[1])) == 'n';
    if (_currentLanguage == LANGUAGE::ENGLISH && !english)
      engine::Log("Texts: language \"" + code + "\" is not one of the game's; using English");
    return _currentLanguage;
  }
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
  const bool firstTime = LanguageNeverSet();
  const LANGUAGE old = CurrentLanguage();
  if (language == old && !firstTime) return;
  engine::Analytics::CustomEvent((firstTime ? "LanguageFirstTime." : "Language.") + Name(old) + "." + Name(language),
                                 {{"firstTime", firstTime ? 1 : 0}});
  _currentLanguage = language;
  engine::Settings::SetInt(LANGUAGE_KEY, Column(language));
  engine::Settings::SetInt(LANGUAGE_SET_KEY, 1);
  OnLanguageChanged.Raise();
}

bool Texts::LanguageNeverSet() { return engine::Settings::GetInt(LANGUAGE_SET_KEY, 0) == 0; }

Texts::LANGUAGE Texts::SysLang() { return FromLocale(engine::SystemLocale::Get()); }

Texts::LANGUAGE Texts::FromLocale(const std::string& locale) {
  // The language part runs up to the first '_', '-', '.' or '@': "pt_BR", "zh-Hans", "de_DE.UTF-8".
  std::string code;
  for (char c : locale) {
    if (c == '_' || c == '-' || c == '.' || c == '@') break;
    code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  for (int i = 0; i < kLanguageCount; ++i)
    if (code == kCodes[i]) return static_cast<LANGUAGE>(i);
  return LANGUAGE::ENGLISH;
}

std::string Texts::Code(LANGUAGE language) { return Valid(language) ? kCodes[Column(language)] : ""; }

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
    std::vector<std::pair<Texts::TEXTS, std::string>> out{{Texts::TEXTS::NONE, "NONE"}};
    for (int i = 0; i < Texts::kTextCount; ++i)
      out.emplace_back(static_cast<Texts::TEXTS>(i), Orvane::Language::kTextNames[i]);
    for (int i = 0; i < Texts::kExtraTextCount; ++i)
      out.emplace_back(static_cast<Texts::TEXTS>(Texts::kTextCount + i), Orvane::Language::kExtraTexts[i].name);
    return out;
  }();
  return names;
}
