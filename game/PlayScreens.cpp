/*
 * Switches the configured screen objects on and off and turns key presses into events for the
 * screen that has priority. The Show methods set the objects' active state and OnFrame reads it
 * back, so there is no separate record of the current screen; steering is the one state kept as a
 * flag. Keys only raise events for listeners to act on, except the leaderboard key, which opens
 * the board directly.
 */
#include "game/PlayScreens.h"

#include "engine/Input.h"
#include "engine/SceneObject.h"
#include "services/Leaderboards.h"

using engine::Input;
using engine::Key;

void PlayScreens::Describe(engine::FieldBuilder<PlayScreens>& f) {
  f.Field("_loading", &PlayScreens::_loading)
      .Field("_intro", &PlayScreens::_intro)
      .Field("_ingame", &PlayScreens::_ingame)
      .Field("_pause", &PlayScreens::_pause)
      .Field("_language", &PlayScreens::_language)
      .Field("_endLevel", &PlayScreens::_endLevel)
      .Field("_gameOver", &PlayScreens::_gameOver)
      .Field("_gameOverButtons", &PlayScreens::_gameOverButtons)
      .State("_steering", &PlayScreens::_steering);
}

void PlayScreens::Show(const engine::Ref<engine::SceneObject>& screen, bool show) {
  // An unset reference is passed over, so a scene can do without a screen.
  if (engine::SceneObject* object = screen.Get()) object->SetActive(show);
}

bool PlayScreens::Shown(const engine::Ref<engine::SceneObject>& screen) {
  const engine::SceneObject* object = screen.Get();
  // Asks for the state in the hierarchy, so a screen under a hidden parent counts as hidden and
  // takes no keys.
  return object && object->ActiveInHierarchy();
}

void PlayScreens::HideOverlays() {
  Show(_pause, false);
  Show(_language, false);
}

void PlayScreens::ShowIngameMenu(GAME_MODE /*mode*/) {
  HideOverlays();
  Show(_ingame, true);
}

void PlayScreens::ShowPauseMenu() {
  // Pause and language replace each other, while the ingame screen is left as it was.
  Show(_language, false);
  Show(_pause, true);
}

void PlayScreens::ShowLanguageMenu() {
  Show(_pause, false);
  Show(_language, true);
}

void PlayScreens::ShowEndLevelMenu(bool show) { Show(_endLevel, show); }

void PlayScreens::ShowGameOverMenu(GAME_MODE /*mode*/, bool /*won*/, int /*score*/, const std::string& /*time*/,
                                   bool showButtons) {
  Show(_gameOver, true);
  // The buttons are switched apart from the screen: called with showButtons false, the result is
  // visible but the game-over keys stay dead until a later call shows them.
  Show(_gameOverButtons, showButtons);
}

void PlayScreens::OnFrame() {
  // The order of this chain is the priority, and one branch at most runs per frame. While the
  // pause screen is up, P raises nothing even if _steering is still set.
  if (Shown(_pause)) {
    if (Input::KeyPressed(Key::Return)) OnResume.Raise();
    if (Input::KeyPressed(Key::R)) OnRestart.Raise();
    if (Input::KeyPressed(Key::M)) OnMainMenu.Raise(0);
    if (Input::KeyPressed(Key::L)) OnLanguage.Raise();
  } else if (Shown(_language)) {
    if (Input::KeyPressed(Key::Return)) OnLanguageSelected.Raise();
  } else if (Shown(_endLevel)) {
    if (Input::KeyPressed(Key::N)) OnNextLevel.Raise(0);
    if (Input::KeyPressed(Key::M)) OnMainMenu.Raise(0);
    if (Input::KeyPressed(Key::S)) OnNewSkin.Raise(0);
    if (Input::KeyPressed(Key::V)) OnReward.Raise(0);
  } else if (Shown(_gameOverButtons)) {
    if (Input::KeyPressed(Key::R)) OnRestart.Raise();
    if (Input::KeyPressed(Key::M)) OnMainMenu.Raise(0);
    if (Input::KeyPressed(Key::B)) Leaderboards::ShowLeaderboards(true);
  } else if (Shown(_intro)) {
    if (Input::KeyPressed(Key::Space)) OnSkip.Raise(0);
  } else if (_steering) {
    if (Input::KeyPressed(Key::P)) OnPause.Raise();
    // Slots are counted from 0, so key 1 raises 0 and key 3 raises 2; keys pressed in the same
    // frame each raise their own event.
    const Key slots[] = {Key::Num1, Key::Num2, Key::Num3};
    for (int i = 0; i < 3; ++i)
      if (Input::KeyPressed(slots[i])) OnPowerUpSlot.Raise(i);
  }
}
