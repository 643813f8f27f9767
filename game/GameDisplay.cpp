// The game controller's heads-up display, the wiring of its buttons and events when play
// starts, and the power-up actions with the boost.
#include "game/Game.h"
#include "game/LevelManager.h"
#include "game/MoneyBlocks.h"
#include "herd/Herd.h"
#include "herd/Player.h"
#include "world/DestructableObject.h"
#include "world/EnvironmentSettings.h"

namespace {
// Passed to the booster timer in Initialize, whose start and stop events call OnBoost and
// OnRevert.
constexpr float kBoostSeconds = 4;
// Red, for a price above the blocks the player owns.
const engine::Color kCannotAfford{1, 0, 0, 1};
// Yellow: the 8-bit channels 255, 235 and 4 scaled to the range 0 to 1.
const engine::Color kCanAfford{1, 235.0f / 255, 4.0f / 255, 1};
}  // namespace

// Connects the controller to the menus, the block count, the power-ups and the booster timer. Each
// handler captures a Ref instead of a bare this and asks it again at every event, so an event that
// finds no controller does nothing.
void Game::Initialize() {
  if (_initialized) return;  // the subscriptions are made once per controller
  _initialized = true;
  engine::Ref<Game> self(this);
  // Set once by hand, so the display has a number before the first change is reported.
  if (Orvane::UI::SpriteNumber* money = _money.Get()) money->SetNumber(MoneyBlocks::Blocks());
  // This event is class-wide rather than a member of the menus or the timer, and its token is kept
  // in _tokens, as for the two power-up events below.
  _tokens.blocks = MoneyBlocks::OnChanged.Subscribe([self](int blocks) {
    if (Game* game = self.Get()) game->OnBlocksChanged(blocks);
  });
  if (IGameMenus* menus = _menuManager.Get()) {
    menus->OnPause.Subscribe([self] { if (Game* g = self.Get()) g->OnPause(); });
    menus->OnResume.Subscribe([self] { if (Game* g = self.Get()) g->OnResume(); });
    menus->OnRestart.Subscribe([self] { if (Game* g = self.Get()) g->OnRestart(); });
    menus->OnMainMenu.Subscribe([self](int id) { if (Game* g = self.Get()) g->OnMainMenu(id); });
    menus->OnLanguage.Subscribe([self] { if (Game* g = self.Get()) g->OnLanguage(); });
    // A chosen language has no handler of its own; it goes to OnBack.
    menus->OnLanguageSelected.Subscribe([self] { if (Game* g = self.Get()) g->OnBack(); });
    menus->OnReward.Subscribe([self](int id) { if (Game* g = self.Get()) g->OnReward(id); });
    menus->OnSkip.Subscribe([self](int id) { if (Game* g = self.Get()) g->OnSkipIntro(id); });
    menus->OnNextLevel.Subscribe([self](int id) { if (Game* g = self.Get()) g->OnNextLevel(id); });
    menus->OnNewSkin.Subscribe([self](int id) { if (Game* g = self.Get()) g->OnSkinMenu(id); });
    menus->OnPowerUpSlot.Subscribe([self](int id) { if (Game* g = self.Get()) g->OnPowerUp(id); });
  }
  // One cleared flag per button. The length also limits the slots OnPowerUp accepts: with three
  // buttons, only 0 to 2 count.
  _powerUp.assign(_powerUpButton.size(), 0);
  _tokens.used = PowerUpManager::PowerUpUsed.Subscribe([self](PowerUpManager::POWER_UP p) {
    if (Game* game = self.Get()) game->PowerUpUsed(p);
  });
  _tokens.changed = PowerUpManager::OnPowerUpsChanged.Subscribe([self] {
    if (Game* game = self.Get()) game->UpdatePowerUpUI();
  });
  if (Orvane::Core::CooldownTimer* booster = _booster.Get()) {
    // Both handlers are attached before Init, so no start or stop raised from then on is missed.
    booster->OnStart.Subscribe([self] { if (Game* g = self.Get()) g->OnBoost(); });
    booster->OnStop.Subscribe([self] { if (Game* g = self.Get()) g->OnRevert(); });
    booster->Init(kBoostSeconds, 0);
  }
  // The multiplier is class-wide, so a value left by an earlier game would otherwise carry over
  // into this one.
  DestructableObject::SetHerdDamageMultiplier(1);
}

// Only marks the slot; nothing is bought or used here. A second press before the mark is taken
// changes nothing, and an id without a slot is ignored.
void Game::OnPowerUp(int buttonId) {
  if (buttonId >= 0 && buttonId < static_cast<int>(_powerUp.size())) _powerUp[static_cast<std::size_t>(buttonId)] = 1;
}

// Compares the herd with the size shown last and rewrites the two numbers only on a change.
// Without a player the size counts as 0.
void Game::UpdateHerdSize() {
  const Player* player = _player.Get();
  const int size = player ? player->HerdSize() : 0;
  if (size == _lastHerdSize) return;
  // CompleteLevel scores this remembered size instead of asking the player again, so it has to be
  // kept up to date during play.
  _lastHerdSize = size;
  if (Orvane::UI::SpriteNumber* value = _herdSizeValue.Get()) value->SetNumber(size);
  if (Orvane::UI::SpriteNumber* total = _herdSizeTotal.Get()) total->SetNumber(LevelManager::TargetHerdSize());
}

// Brings each slot button in line with the power-up it holds: hidden for NONE, otherwise shown
// with its picture and its price.
void Game::UpdatePowerUpUI() {
  for (std::size_t i = 0; i < _powerUpButton.size(); ++i) {
    engine::SceneObject* button = _powerUpButton[i].Get();
    const PowerUpManager::POWER_UP p = PowerUpManager::PowerUp(static_cast<int>(i));
    if (p == PowerUpManager::POWER_UP::NONE) {
      if (button) button->SetActive(false);
      continue;
    }
    if (button) button->SetActive(true);
    // The picture and price lists are checked apart from the button list, because either may be
    // shorter. A power-up without a background keeps the sprite already there.
    if (i < _powerUpSprite.size())
      if (engine::SpriteRenderer* picture = _powerUpSprite[i].Get())
        if (auto sprite = PowerUpManager::Background(p)) picture->SetSprite(sprite);
    const int cost = PowerUpManager::Cost(p);
    if (i < _powerUpCost.size())
      if (Orvane::UI::SpriteNumber* display = _powerUpCost[i].Get()) {
        // Having exactly the price is enough: with a cost of 50, 50 blocks give yellow and 49 give
        // red.
        display->Colour = MoneyBlocks::Blocks() < cost ? kCannotAfford : kCanAfford;
        display->SetNumber(cost);
        display->UpdateColour();
      }
  }
}

// A new block count can make a power-up affordable or too dear, so the prices are recoloured along
// with the total. The recolouring reads MoneyBlocks::Blocks() itself; only the total uses the
// argument.
void Game::OnBlocksChanged(int blocks) {
  UpdatePowerUpUI();
  if (Orvane::UI::SpriteNumber* money = _money.Get()) money->SetNumber(blocks);
}

// Leaves a flag for each power-up the controller acts on and changes nothing else here. Two uses
// of the same kind before its flag is taken count as one; other kinds are ignored.
void Game::PowerUpUsed(PowerUpManager::POWER_UP powerUp) {
  switch (powerUp) {
    case PowerUpManager::POWER_UP::BOOST: _boost = true; break;
    case PowerUpManager::POWER_UP::FLAME_ON: _flameOn = true; break;
    case PowerUpManager::POWER_UP::INCREASE_HORDE: _increaseHerd = true; break;
    case PowerUpManager::POWER_UP::BERSERKER: _berserker = true; break;
    default: break;
  }
}

// While the world stands still (an animation, the level's end, a loss) a boost changes nothing.
void Game::OnBoost() {
  // Speed 0 marks a halted world, as CompleteLevel sets it; writing 2 below would set it moving
  // again.
  if (EnvironmentSettings::Speed == 0) return;
  if (Player* player = _player.Get()) player->ChangeFormation(Herd::FORMATION::SINGLE_FILE_MERGED);
  EnvironmentSettings::Speed = 2;
}

// The pyramid comes back even in a halted world, but the speed does not. If the level ends during
// a boost, CompleteLevel has set 0, and resetting it to 1 here would restart the scrolling behind
// the end screen.
void Game::OnRevert() {
  if (Player* player = _player.Get()) player->ChangeFormation(Herd::FORMATION::PYRAMID);
  if (EnvironmentSettings::Speed != 0) EnvironmentSettings::Speed = 1;
}
