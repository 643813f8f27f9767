/*
 * Turns the price file into one cached Prices object. Get loads it on demand and passes it to
 * From, which starts from the built-in values and lets Read replace them field by field, so a bad
 * entry costs only itself.
 */
#include "game/Prices.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace {

const char* kPath = "Prices";
std::optional<Prices> loaded;

void Read(const nlohmann::json& json, const char* key, int& value, const std::string& source) {
  if (!json.contains(key)) {
    engine::LogOnce("Prices: " + source + " has no \"" + key + "\"; it stays " + std::to_string(value));
    return;
  }
  const nlohmann::json& v = json[key];
  // The type test comes first, then the range is tested as long long, before narrowing: 3000000000
  // is refused, not cut to an int. 25.0 counts as a float and is refused too.
  if (!v.is_number_integer() || v.get<long long>() < 0 || v.get<long long>() > 1000000) {
    engine::LogOnce("Prices: " + source + " has a bad \"" + key + "\"; it stays " + std::to_string(value));
    return;
  }
  value = v.get<int>();
}

}  // namespace

Prices Prices::From(const nlohmann::json& json, const std::string& source) {
  Prices prices;
  if (!json.is_object()) {
    engine::LogOnce("Prices: " + source + " is missing or not an object; the built-in prices hold");
    return prices;
  }
  Read(json, "BiggerHerd", prices.BiggerHerd, source);
  Read(json, "AdFree", prices.AdFree, source);
  Read(json, "AdFreeHours", prices.AdFreeHours, source);
  Read(json, "RewardBlocks", prices.RewardBlocks, source);
  Read(json, "RewardCoins", prices.RewardCoins, source);
  Read(json, "RewardedVideosPerDay", prices.RewardedVideosPerDay, source);
  const nlohmann::json cards = json.value("PowerUps", nlohmann::json::object());
  // Order must match the indices of PowerUps: i = 2 reads "OneMoreZombie" into PowerUps[2], which
  // otherwise stays 30.
  static const char* kCards[] = {"Boost", "Fire", "OneMoreZombie", "Berserker"};
  for (std::size_t i = 0; i < prices.PowerUps.size(); ++i)
    Read(cards.is_object() ? cards : nlohmann::json::object(), kCards[i], prices.PowerUps[i], source + " PowerUps");
  return prices;
}

const Prices& Prices::Get() {
  if (!loaded) {
    auto json = engine::Resources::LoadJson(kPath);
    // A failed load becomes a null json, and the resulting defaults are cached as well, with no
    // retry until Forget.
    loaded = From(json ? *json : nlohmann::json(), std::string(kPath) + ".json");
  }
  return *loaded;
}

// Ends the life of the object that references from earlier Get calls point to.
void Prices::Forget() { loaded.reset(); }
