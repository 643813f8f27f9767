#include "services/ServiceTypes.h"

#include <memory>

#include "engine/AdsClient.h"
#include "engine/GameServicesClient.h"
#include "engine/HouseAds.h"
#include "engine/LocalGameServices.h"
#include "engine/Reflection.h"
#include "engine/ServiceCompletions.h"
#include "game/Prices.h"
#include "services/Authenticate.h"
#include "services/Leaderboards.h"

namespace {

const char* kFont = "Fonts/DejaVuSans-Bold";
const char* kBacking = "Sprites/Shapes/Square";

// Our own ads: the skins and the power-ups the game offers.
engine::HouseAdsSettings HouseAds() {
  engine::HouseAdsSettings settings;
  settings.font = kFont;
  settings.backing = kBacking;
  settings.rewardedPerDay = Prices::Get().RewardedVideosPerDay;
  settings.ads = {{"Sprites/Shapes/Zombie1_3", "New skins in the shop: dress up your herd!"},
                  {"Sprites/Shapes/Zombie1_7", "Start bigger: buy a larger herd with blocks"},
                  {"Sprites/Shapes/Pirate5Sword", "Pirates ahoy! How big can your herd grow?"}};
  return settings;
}

}  // namespace

void RegisterServiceTypes() {
  engine::ServiceCompletions::Install();
  auto& registry = engine::TypeRegistry::Instance();
  registry.Register<Leaderboards>("Leaderboards");
  registry.Register<Authenticate>("Authenticate");
  registry.Register<engine::HouseAdCard>("HouseAdCard");
  registry.Register<engine::LeaderboardScreen>("LeaderboardScreen");
  engine::Ads::SetClient(std::make_unique<engine::HouseAdsClient>(HouseAds()));
  engine::GameServices::SetClient(std::make_unique<engine::LocalGameServices>(kFont, std::filesystem::path(), kBacking));
}
