#include "language/TextFrames.h"

namespace Orvane::Language {
namespace {

// A pill button's face is 2.34 units wide, 2.05 between its rounded ends; panels and banners span more of the 17.8-unit
// view; a speech bubble's body is 1.84 by 1 units at scale 1; hints run under the loading banner.
constexpr TextFrame kButton{"ButtonLabel", 25, 2.05f, 0.7f};
constexpr TextFrame kPanel{"PanelLabel", 40, 4.2f, 2.0f};
constexpr TextFrame kBanner{"BannerLabel", 25, 9.0f, 2.0f};
constexpr TextFrame kDialogue{"DialogueLabel", 20, 1.7f, 0.9f};
constexpr TextFrame kBubble{"BubbleLabel", 55, 1.7f, 0.92f};
constexpr TextFrame kHint{"HintLabel", 4, 12.0f, 2.0f};
// The options view's row captions end 2.4 units left of the view's middle, left of their buttons;
// their rows are 1.2 units apart.
constexpr TextFrame kCaption{"PanelLabel", 40, 4.5f, 1.0f};

}  // namespace

const TextFrame& TextFrames::For(Texts::TEXTS text) {
  using T = Texts::TEXTS;
  switch (text) {
    case T::START_LEVEL_WITH_3_ZOMBIES:
    case T::REMOVE_ADS:
    case T::SCORE_RESET:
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
    case T::ON:
    case T::OFF:
      return kButton;
    case T::LOADING:
    case T::SELECT_SKIN_TITLE:
    case T::WIN_MESSAGE:
    case T::TARGET_REACHED:
    case T::STEER_HINT:
    case T::GAME_OVER_TITLE:
    case T::TAP_TO_SKIP:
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
