/*
 * Displays the current loadout and passes button releases on as events, without changing the
 * loadout itself. OnCreate ties the buttons to their events and keeps the tokens in _wires, with
 * which OnDestroyed undoes the ties. Refresh pulls level, blocks, skin and prices from static
 * stores, so it has to be called after they change; OnFrame renews only the ad countdown.
 */
#include "menus/LoadoutMenu.h"

#include <cstdio>

#include "engine/SceneObject.h"
#include "game/LevelManager.h"
#include "game/Loadout.h"
#include "game/MoneyBlocks.h"
#include "game/Prices.h"
#include "game/ScoreStore.h"
#include "services/AdPostponer.h"

using Orvane::Advertisements::AdPostponer;
using Orvane::UI::SpriteNumber;

namespace {
void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
  if (engine::SceneObject* o = object.Get()) o->SetActive(active);
}
void SetActive(SpriteNumber* number, bool active) {
  if (number) number->Object().SetActive(active);
}
}  // namespace

void LoadoutMenu::Describe(engine::FieldBuilder<LoadoutMenu>& f) {
  f.Field("_money", &LoadoutMenu::_money)
      .Field("_backButton", &LoadoutMenu::_backButton)
      .Field("_skinButton", &LoadoutMenu::_skinButton)
      .Field("_goButton", &LoadoutMenu::_goButton)
      .Field("_nextLevelButton", &LoadoutMenu::_nextLevelButton)
      .Field("_previousLevelButton", &LoadoutMenu::_previousLevelButton)
      .Field("_biggerHerdButton", &LoadoutMenu::_biggerHerdButton)
      .Field("_removeAdsButton", &LoadoutMenu::_removeAdsButton)
      .Field("_skin", &LoadoutMenu::_skin)  // index = skin value
      .Field("_removeAdsCheckMark", &LoadoutMenu::_removeAdsCheckMark)
      .Field("_biggerHerdCheckMark", &LoadoutMenu::_biggerHerdCheckMark)
      .Field("_removeAdCost", &LoadoutMenu::_removeAdCost)
      .Field("_biggerHerdCost", &LoadoutMenu::_biggerHerdCost)
      .Field("_currentLevel", &LoadoutMenu::_currentLevel)
      .Field("_resetScore", &LoadoutMenu::_resetScore)
      .Field("_duration", &LoadoutMenu::_duration)
      .State("_refreshes", &LoadoutMenu::_refreshes);
}

// Hours do not wrap into days, and a negative time counts as zero: 3725 seconds give "(01:02:05)",
// 360000 give "(100:00:00)".
std::string LoadoutMenu::DurationText(std::chrono::seconds remaining) {
  const long long total = remaining.count() > 0 ? remaining.count() : 0;
  char text[48];
  std::snprintf(text, sizeof text, "(%02lld:%02lld:%02lld)", total / 3600, total / 60 % 60, total % 60);
  return text;
}

void LoadoutMenu::OnCreate() {
  const std::pair<engine::Ref<Orvane::UI::Touch>*, engine::Event<int>*> buttons[] = {
      {&_backButton, &OnBack},           {&_skinButton, &OnSkin},
      {&_goButton, &OnGo},               {&_nextLevelButton, &OnNextLevel},
      {&_previousLevelButton, &OnPreviousLevel}, {&_biggerHerdButton, &OnBiggerHerd},
      {&_removeAdsButton, &OnRemoveAds}};
  for (const auto& [ref, event] : buttons) {
    Orvane::UI::Touch* button = ref->Get();
    if (!button) continue;
    // A lambda cannot capture a structured binding before C++20, hence the copy. The pointer leads
    // into this menu, so the subscription must be dropped before the menu goes.
    engine::Event<int>* raised = event;
    _wires.push_back({*ref, event, button->OnUp.Subscribe([raised](int id) { raised->Raise(id); })});
  }
}

void LoadoutMenu::OnDestroyed() {
  for (Wire& wire : _wires)
    if (Orvane::UI::Touch* button = wire.button.Get()) button->OnUp.Unsubscribe(wire.token);
  _wires.clear();
}

void LoadoutMenu::OnFrame() { RefreshAdPostponer(); }

void LoadoutMenu::Tint(SpriteNumber* price, bool affordable) {
  if (!price) return;
  price->Colour = affordable ? kCanAfford : kCannotAfford;
  price->UpdateColour();
}

void LoadoutMenu::Refresh() {
  ++_refreshes;
  const int blocks = MoneyBlocks::Blocks();
  // Levels count from 0 in the code and from 1 on screen.
  if (SpriteNumber* level = _currentLevel.Get()) level->SetNumber(LevelManager::CurrentLevel() + 1);
  if (SpriteNumber* money = _money.Get()) money->SetNumber(blocks);
  const int skin = Loadout::Skin();
  for (std::size_t i = 0; i < _skin.size(); ++i) SetActive(_skin[i], static_cast<int>(i) == skin);

  const bool canBuyHerd = Loadout::HerdStartSize() <= 1;
  SetActive(_biggerHerdCost.Get(), canBuyHerd);
  SetActive(_biggerHerdCheckMark, !canBuyHerd);
  if (SpriteNumber* price = _biggerHerdCost.Get(); price && canBuyHerd) {
    price->SetNumber(Prices::Get().BiggerHerd);
    Tint(price, blocks >= Prices::Get().BiggerHerd);
  }

  RefreshAdPostponer();
  // The number and tint are set even while the price is hidden: when the ad-free window runs out,
  // RefreshAdPostponer shows the price again from OnFrame, with no Refresh in between.
  if (SpriteNumber* price = _removeAdCost.Get()) {
    price->SetNumber(Prices::Get().AdFree);
    Tint(price, blocks >= Prices::Get().AdFree);
  }
  // Shows when starting the selected level would lose a saved score, because MainMenu zeroes the
  // score if the level differs from MostCurrentLevel. With level 3 most current and a score of
  // 500, selecting level 4 shows it.
  SetActive(_resetScore, LevelManager::CurrentLevel() != LevelManager::MostCurrentLevel() && ScoreStore::SavedScore() != 0);
}

void LoadoutMenu::RefreshAdPostponer() {
  const std::chrono::seconds remaining = AdPostponer::Postponed();
  const bool running = remaining.count() > 0;
  if (engine::TextLabel* duration = _duration.Get()) {
    // The text is set before the label becomes active, so an old time does not appear.
    if (running) duration->SetText(DurationText(remaining));
    duration->Object().SetActive(running);
  }
  SetActive(_removeAdsCheckMark, running);
  SetActive(_removeAdCost.Get(), !running);
}
