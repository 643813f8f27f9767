#pragma once
// The ad-free window the player buys with blocks: its end is kept in the settings store as a
// UTC date and time ("YYYY-MM-DD HH:MM:SS"); while it runs, the game-over interstitial is
// skipped. Ad placements the game uses are named here once.
#include <chrono>
#include <optional>
#include <string>

namespace Orvane::Advertisements {

class AdPostponer {
 public:
  static inline const std::string TIME_STAMP = "AD_POSTPONE_TIMESTAMP";
  static inline const std::string kInterstitial = "video";
  static inline const std::string kRewarded = "rewardedVideo";

  // Window end minus now; 0 or less when no window runs (also with no or an unreadable end).
  static std::chrono::seconds Postponed();
  // Opens a window of hours from now, or extends a running one from its end.
  static void Postpone(int hours);

  static std::string ToText(std::chrono::system_clock::time_point time);
  static std::optional<std::chrono::system_clock::time_point> FromText(const std::string& text);
};

}  // namespace Orvane::Advertisements
