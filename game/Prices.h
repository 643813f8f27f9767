#pragma once
// What the shop's goods cost in blocks and what a rewarded video pays, read once from the
// content file "Prices" (Resources/Prices.json, beside the skin catalogue). A missing file, or
// a missing or negative value, keeps the value below and writes one log line. The skins' own
// prices stay in their catalogue ("Skins").
#include <array>
#include <string>

#include <nlohmann/json_fwd.hpp>

struct Prices {
  int BiggerHerd = 200;        // a start herd of three for the next game
  int AdFree = 300;            // a window without game-over ads
  int AdFreeHours = 12;        // length of that window
  int RewardBlocks = 500;      // paid for a rewarded video watched to the end
  int RewardCoins = 10;        // coins thrown to the money display with it
  int RewardedVideosPerDay = 3;  // the desktop's house ads offer no more per UTC day
  std::array<int, 4> PowerUps{10, 25, 30, 25};  // per card: boost, fire, one more zombie, berserker

  // The prices of the content file, loaded at the first call.
  static const Prices& Get();
  // The prices in json (as in the content file), defaults for what it lacks; source names it in logs.
  static Prices From(const nlohmann::json& json, const std::string& source);
  // Loads the content file again at the next Get (for tests).
  static void Forget();
};
