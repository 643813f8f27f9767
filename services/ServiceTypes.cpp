#include "services/ServiceTypes.h"

#include <memory>

#include "engine/AdsClient.h"
#include "engine/GameServicesClient.h"
#include "engine/HouseAds.h"
#include "engine/LocalGameServices.h"
#include "engine/Overlay.h"
#include "engine/Reflection.h"
#include "engine/ServiceCompletions.h"
#include "engine/render/Font.h"
#include "language/Texts.h"
#include "game/Prices.h"
#include "services/Authenticate.h"
#include "services/Leaderboards.h"

namespace {

using Orvane::Language::Texts;

// The font resource of a text in the language in effect; empty until the game's fonts are known.
std::string FontOf(Texts::TEXTS text) {
  const auto font = Texts::GetFont(text, nullptr);
  return font ? font->Path() : std::string();
}

const char* kFont = "Fonts/DejaVuSans-Bold";
const char* kBacking = "Sprites/Shapes/Square";
// The front end's panel, stretched dark behind the board's rows and light behind its title.
const char* kPanel = "Sprites/UI/Panel";

// Our own ads: the skins and the power-ups the game offers.
engine::HouseAdsSettings HouseAds() {
  engine::HouseAdsSettings settings;
  settings.font = kFont;
  settings.backing = kBacking;
  settings.rewardedPerDay = Prices::Get().RewardedVideosPerDay;
  // The captions come from the text table when a card opens, in the language in effect.
  settings.ads = {{"Sprites/Shapes/Zombie1_3", ""}, {"Sprites/Shapes/Zombie1_7", ""}, {"Sprites/Shapes/Pirate5Sword", ""}};
  settings.words = [] {
    engine::HouseAdWords words;
    words.captions = {Texts::Get(Texts::TEXTS::AD_CAPTION_SKINS), Texts::Get(Texts::TEXTS::AD_CAPTION_HERD),
                      Texts::Get(Texts::TEXTS::AD_CAPTION_PIRATES)};
    words.countdown = Texts::Get(Texts::TEXTS::AD_ENDS_IN);
    words.skip = Texts::Get(Texts::TEXTS::AD_SKIP);
    words.font = FontOf(Texts::TEXTS::AD_CAPTION_SKINS);
    return words;
  };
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
  registry.Register<engine::Overlay>("Overlay");
  engine::Ads::SetClient(std::make_unique<engine::HouseAdsClient>(HouseAds()));
  auto services = std::make_unique<engine::LocalGameServices>(kFont, std::filesystem::path(), kBacking);
  services->SetLook(kPanel, kPanel);
  services->SetWords([] {
    engine::LeaderboardWords words;
    words.title = Texts::Get(Texts::TEXTS::SCORES_TITLE);
    words.empty = Texts::Get(Texts::TEXTS::NO_SCORES);
    words.close = Texts::Get(Texts::TEXTS::SCORES_CLOSE);
    words.font = FontOf(Texts::TEXTS::SCORES_TITLE);
    return words;
  });
  engine::GameServices::SetClient(std::move(services));
}
