#include "language/TextFrames.h"

namespace Orvane::Language {
namespace {

// A pill button's face is 2.34 units wide, 2.05 between its rounded ends; panels and banners span more of the 17.8-unit
// view; a speech bubble's body is 1.84 by 1 units at scale 1, and bubbles are shown at 1.5; the
// intro's dialogue lines stand over the speakers' heads; hints run under the loading banner.
constexpr TextFrame kButton{"ButtonLabel", 25, 2.05f, 0.7f};
// The main menu's own pill buttons are drawn 15% wider, for the words of its main and options views.
constexpr TextFrame kMenuPill{"ButtonLabel", 25, 2.36f, 0.7f};
constexpr TextFrame kPanel{"PanelLabel", 40, 4.2f, 2.0f};
constexpr TextFrame kBanner{"BannerLabel", 25, 9.0f, 2.0f};
constexpr TextFrame kDialogue{"DialogueLabel", 38, 3.3f, 1.8f};
constexpr TextFrame kBubble{"BubbleLabel", 55, 1.7f, 0.92f, 1.5f};
constexpr TextFrame kHint{"HintLabel", 4, 12.0f, 2.0f};
// Labels the game makes in code rather than from a template (label ""), at font size 10: the
// board of best scores (one label of lines over the whole view), the house ad's caption across its
// card and its corner texts; the intro scenes' shouts; the skin grid's mark under a skin, as wide
// as the grid's column.
constexpr TextFrame kBoard{"", 10, 14.0f, 1.0f};
// The loadout's offers: a button label at 2.6 on a bubble 4.2 units wide; the note above them that
// the score will be reset, a label at 2.8 between the title and the screen's edge.
constexpr TextFrame kOffer{"", 26, 3.7f, 1.15f};
constexpr TextFrame kScoreNote{"", 28, 4.4f, 1.2f};
constexpr TextFrame kAdCaption{"", 10, 16.5f, 1.2f};
constexpr TextFrame kAdCorner{"", 10, 6.0f, 0.6f};
constexpr TextFrame kShout{"", 10, 4.0f, 1.4f};
constexpr TextFrame kSkinMark{"", 25, 2.6f, 0.7f};
// The loadout's title over the level choice, a button label at 2.8 with no plate around it; its GO
// button, a third larger than the others.
constexpr TextFrame kTitle{"", 28, 8.0f, 0.8f};
constexpr TextFrame kGoButton{"", 34, 2.7f, 0.9f};
// The options view's row captions end 2.4 units left of the view's middle, left of their buttons;
// their rows are 1.2 units apart.
constexpr TextFrame kCaption{"PanelLabel", 40, 4.5f, 1.0f};
// The notice that progress is not saved runs along the bottom of the view.
constexpr TextFrame kNotice{"NoticeLabel", 40, 12.0f, 0.6f};

}  // namespace

const TextFrame& TextFrames::For(Texts::TEXTS text) {
  using T = Texts::TEXTS;
  switch (text) {
    case T::START_LEVEL_WITH_3_ZOMBIES:
    case T::REMOVE_ADS:
      return kOffer;
    case T::SCORE_RESET:
      return kScoreNote;
    case T::RESET_AT_GAME_OVER:
    case T::TITLE:
    case T::COMING_SOON:
      return kPanel;
    case T::MUSIC:
    case T::EFFECTS:
    case T::FULL_SCREEN:
      return kCaption;
    case T::OPTIONS:
    case T::HIGH_SCORES:
    case T::SOUND_ON:
    case T::SOUND_OFF:
    case T::MORE_GAMES:
    case T::ON:
    case T::OFF:
      return kMenuPill;
    case T::SCORES_TITLE:
    case T::NO_SCORES:
    case T::SCORES_CLOSE:
      return kBoard;
    case T::AD_CAPTION_SKINS:
    case T::AD_CAPTION_HERD:
    case T::AD_CAPTION_PIRATES:
      return kAdCaption;
    case T::AD_ENDS_IN:
    case T::AD_SKIP:
      return kAdCorner;
    case T::SHOUT_ZOMBIES_RUN:
    case T::SHOUT_BRAINS:
      return kShout;
    case T::CHOSEN:
      return kSkinMark;
    case T::SELECT_LEVEL:
      return kTitle;
    case T::GO:
      return kGoButton;
    case T::QUIT_GAME:
      return kBanner;
    case T::QUIT_KEYS:
      return kHint;
      return kButton;
    case T::PROGRESS_NOT_SAVED:
      return kNotice;
    case T::LOADING:
    case T::SELECT_SKIN_TITLE:
    case T::WIN_MESSAGE:
    case T::TARGET_REACHED:
    case T::STEER_HINT:
    case T::GAME_OVER_TITLE:
      return kBanner;
    case T::RESULT_SCORE:
    case T::RESULT_BEST:
    case T::RESULT_LEVEL:
    case T::NEW_BEST:
      return kPanel;
    default:
      break;
  }
  const int id = static_cast<int>(text);
  if (id >= static_cast<int>(T::OUTRO_PIRATE_TEXT) && id <= static_cast<int>(T::INTRO_2_PIRATE1_11)) return kDialogue;
  if (id >= static_cast<int>(T::HINT_1) && id <= static_cast<int>(T::HINT_6)) return kHint;
  if (id >= static_cast<int>(T::PIRATE_TAUNT_01)) return kBubble;
  return kButton;
}

}  // namespace Orvane::Language
