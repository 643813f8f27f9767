#pragma once
// The game's words: one fixed table of texts in nine languages, with the character size and
// the font index each text uses in each language, the language in effect and the font list.
// The table and the language are class-wide; a Texts component in a scene supplies the fonts
// (the first one created wins) and logs the table's row counts.
#include <memory>
#include <string>
#include <vector>

#include "engine/EnumNames.h"
#include "engine/Event.h"
#include "engine/Reflection.h"
#include "engine/render/Font.h"

namespace Orvane::Language {

class Texts : public engine::Component {
 public:
  enum class LANGUAGE { NONE = -1, ENGLISH, RUSSIAN, SPANISH, FRENCH, GERMAN, DUTCH, ITALIAN, CHINESE, PORTUGUESE };
  enum class TEXTS {
    NONE = -1,
    SELECT_SKIN,
    SELECT_LEVEL,
    START_LEVEL_WITH_3_ZOMBIES,
    REMOVE_ADS,
    GO,
    BACK,
    SCORE_RESET,
    RESET_AT_GAME_OVER,
    LOADING,
    LANGUAGE,
    START,
    RESUME,
    RESTART,
    MAIN_MENU,
    MORE_GAMES,
    TITLE,
    SELECT_SKIN_TITLE,
    COMING_SOON,
    SKIP,
    NEXT,
    WIN_MESSAGE,
    TARGET_REACHED,
    OUTRO_PIRATE_TEXT,
    INTRO_1_PIRATE_1,
    INTRO_1_PIRATE_2,
    INTRO_1_PIRATE_3,
    INTRO_1_PIRATE_4,
    INTRO_1_PIRATE_5,
    INTRO_1_PIRATE_6,
    INTRO_1_PIRATE_7,
    INTRO_1_DUCK_1,
    INTRO_1_DUCK_2,
    INTRO_1_DUCK_3,
    INTRO_1_PIRATE5_1,
    INTRO_1_PIRATE5_2,
    INTRO_1_PIRATE5_3,
    INTRO_1_PIRATE5_4,
    INTRO_2_PIRATE2_1,
    INTRO_2_PIRATE2_2,
    INTRO_2_PIRATE2_3,
    INTRO_2_PIRATE2_4,
    INTRO_2_PIRATE2_5,
    INTRO_2_PIRATE2_6,
    INTRO_2_PIRATE5_1,
    INTRO_2_PIRATE5_2,
    INTRO_2_PIRATE5_3,
    INTRO_2_PIRATE5_4,
    INTRO_2_PIRATE5_5,
    INTRO_2_PIRATE5_6,
    INTRO_2_PIRATE1_1,
    INTRO_2_PIRATE1_2,
    INTRO_2_PIRATE1_3,
    INTRO_2_PIRATE1_4,
    INTRO_2_PIRATE1_5,
    INTRO_2_PIRATE1_6,
    INTRO_2_PIRATE1_7,
    INTRO_2_PIRATE1_8,
    INTRO_2_PIRATE1_9,
    INTRO_2_PIRATE1_10,
    INTRO_2_PIRATE1_11,
    PIRATE_TAUNT_01,
    PIRATE_TAUNT_02,
    PIRATE_TAUNT_03,
    PIRATE_TAUNT_04,
    PIRATE_TAUNT_05,
    PIRATE_TAUNT_06,
    PIRATE_TAUNT_07,
    PIRATE_TAUNT_08,
    PIRATE_TAUNT_09,
    PIRATE_TAUNT_10,
    PIRATE_TAUNT_11,
    PIRATE_TAUNT_12,
    PIRATE_TAUNT_13,
    PIRATE_TAUNT_14,
    PIRATE_TAUNT_15,
    PIRATE_SCREAM_01,
    PIRATE_SCREAM_02,
    PIRATE_SCREAM_03,
    PIRATE_SCREAM_04,
    PIRATE_SCREAM_05,
    PIRATE_SCREAM_06,
    PIRATE_SCREAM_07,
    PIRATE_SCREAM_08,
    PIRATE_SCREAM_09,
    PIRATE_SCREAM_10,
    ZOMBIE_TAUNT_01,
    ZOMBIE_TAUNT_02,
    ZOMBIE_TAUNT_03,
    ZOMBIE_TAUNT_04,
    ZOMBIE_TAUNT_05,
    ZOMBIE_TAUNT_06,
    ZOMBIE_TAUNT_07,
    ZOMBIE_TAUNT_08,
    ZOMBIE_TAUNT_09,
    ZOMBIE_TAUNT_10,
    ANIMAL_TAUNT_01,
    ANIMAL_TAUNT_02,
    ANIMAL_TAUNT_03,
    ANIMAL_TAUNT_04,
    HINT_1,
    HINT_2,
    HINT_3,
    HINT_4,
    HINT_5,
    HINT_6,
    ZOMBIE_TAUNT_11,
    ZOMBIE_TAUNT_12,
    // The desktop menus' labels, after the fixed table.
    OPTIONS,
    HIGH_SCORES,
    SOUND_ON,
    SOUND_OFF,
    MUSIC,
    EFFECTS,
    FULL_SCREEN,
    ON,
    OFF,
    // The question before the game ends from the main view, and its keys.
    QUIT_GAME,
    QUIT_KEYS,
    // Shown words that had no row before: the skin grid's mark of the chosen skin, the board of
    // best scores, the house ads and the intro scenes' shouts.
    CHOSEN,
    SCORES_TITLE,
    NO_SCORES,
    SCORES_CLOSE,
    AD_CAPTION_SKINS,
    AD_CAPTION_HERD,
    AD_CAPTION_PIRATES,
    AD_ENDS_IN,
    AD_SKIP,
    SHOUT_ZOMBIES_RUN,
    SHOUT_BRAINS,
    // What the play scene shows: the steering hint and the end screens' results.
    STEER_HINT,
    GAME_OVER_TITLE,
    RESULT_SCORE,
    RESULT_BEST,
    RESULT_LEVEL,
    NEW_BEST,
    // Shown while the game plays without saving (no data folder, or another instance holds it).
    PROGRESS_NOT_SAVED
  };
  using FontRef = std::shared_ptr<const engine::Font>;

  static constexpr int kLanguageCount = 9;
  // The fixed table's rows, then the rows added after it; every id below kAllTextCount has a text.
  static constexpr int kTextCount = 107;
  static constexpr int kExtraTextCount = 29;
  static constexpr int kAllTextCount = kTextCount + kExtraTextCount;
  static inline const std::string LANGUAGE_KEY = "SW_LANG";
  static inline const std::string LANGUAGE_SET_KEY = "SW_LANG_SET";

  static void Describe(engine::FieldBuilder<Texts>& f);
  void OnCreate() override;

  // The text, size, font and line spacing of an id in the language in effect. An id outside
  // the table gives "", 0, defaultFont and 1.
  static std::string Get(TEXTS text);
  static float GetSize(TEXTS text);
  static FontRef GetFont(TEXTS text, FontRef defaultFont);
  static float GetFontSpacing(TEXTS text);
  static float GetOffsetY();
  // The same for any language (the table checks and the designers' scenes read every column).
  static std::string Get(TEXTS text, LANGUAGE language);
  static float GetSize(TEXTS text, LANGUAGE language);
  static int GetFontIndex(TEXTS text, LANGUAGE language);
  // True where the translation file says the language uses the English word on purpose.
  static bool IsAsEnglish(TEXTS text, LANGUAGE language);

  // The language in effect: a --lang override, else the stored choice, else the device's: the
  // first of the LANGUAGE list the game has, else the locale's.
  static LANGUAGE CurrentLanguage();
  // Stores the player's choice and raises OnLanguageChanged; NONE and unknown values are ignored.
  static void SetCurrentLanguage(LANGUAGE language);
  static bool LanguageNeverSet();
  static LANGUAGE SysLang();
  // The language of a POSIX or BCP 47 locale ("de_DE.UTF-8", "pt-BR", "zh_CN"); ENGLISH for
  // any other, for "C", "POSIX" and for an empty one.
  static LANGUAGE FromLocale(const std::string& locale);
  // The same, but NONE for a language the game does not have.
  static LANGUAGE Known(const std::string& locale);
  // A short code ("en", "ru", ...) per language, used by --lang, the designers' scenes and the
  // names of the translation files ("Texts/<code>.po").
  static std::string Code(LANGUAGE language);
  static const std::vector<std::string>& Codes();  // in column order
  static const std::vector<std::string>& Names();  // the text ids' names, by id
  // What was missing or malformed in the translation files when the table was read.
  static const std::vector<std::string>& TableProblems();

  // Raised after every accepted language change.
  static inline engine::Event<> OnLanguageChanged;
  // Raised when the first Texts component supplies the font list, so that labels refreshed before
  // it existed take their fonts.
  static inline engine::Event<> OnFontsLoaded;

  // Forgets the language in effect and the font list, as at the start of the program.
  static void Reset();
  static int FontCount() { return static_cast<int>(_fonts.size()); }

  std::vector<FontRef> Fonts;
  std::vector<float> LineSpacing;

 private:
  static bool Valid(TEXTS text) { return static_cast<int>(text) >= 0 && static_cast<int>(text) < kAllTextCount; }
  static bool Valid(LANGUAGE l) { return static_cast<int>(l) >= 0 && static_cast<int>(l) < kLanguageCount; }

  static inline std::vector<FontRef> _fonts;
  static inline std::vector<float> _lineSpacing;
  static inline LANGUAGE _currentLanguage = LANGUAGE::NONE;
};

}  // namespace Orvane::Language

BT_ENUM_TABLE(
    Orvane::Language::Texts::LANGUAGE, {Orvane::Language::Texts::LANGUAGE::NONE, "NONE"},
    {Orvane::Language::Texts::LANGUAGE::ENGLISH, "ENGLISH"}, {Orvane::Language::Texts::LANGUAGE::RUSSIAN, "RUSSIAN"},
    {Orvane::Language::Texts::LANGUAGE::SPANISH, "SPANISH"}, {Orvane::Language::Texts::LANGUAGE::FRENCH, "FRENCH"},
    {Orvane::Language::Texts::LANGUAGE::GERMAN, "GERMAN"}, {Orvane::Language::Texts::LANGUAGE::DUTCH, "DUTCH"},
    {Orvane::Language::Texts::LANGUAGE::ITALIAN, "ITALIAN"}, {Orvane::Language::Texts::LANGUAGE::CHINESE, "CHINESE"},
    {Orvane::Language::Texts::LANGUAGE::PORTUGUESE, "PORTUGUESE"});

// The text ids by name ("NONE", "SELECT_SKIN", ...), from the table's name column.
template <>
struct engine::EnumNames<Orvane::Language::Texts::TEXTS> {
  static const std::vector<std::pair<Orvane::Language::Texts::TEXTS, std::string>>& Values();
};
