/*
 * Runs the start-up scene as a small state machine that moves at most one state per update, after
 * OnCreate has started the ads client and recorded the data version.
 */
#include "menus/SplashManager.h"

#include "engine/AdsClient.h"
#include "engine/SceneObject.h"
#include "engine/SettingsStore.h"
#include "engine/Time.h"
#include "engine/World.h"

void SplashManager::Describe(engine::FieldBuilder<SplashManager>& f) {
  f.Field("_holdTime", &SplashManager::_holdTime)  // seconds the splash stays before loading
      .Range(0, 60)
      .Field("_levelToLoad", &SplashManager::_levelToLoad)
      .Field("_androidGameId", &SplashManager::_androidGameId)
      .Field("_gameId", &SplashManager::_gameId)
      .Field("_loadingText", &SplashManager::_loadingText)
      .State("_state", &SplashManager::_state)
      .State("_timeToGo", &SplashManager::_timeToGo);
}

// On a first run nothing is stored, so -1 goes under the previous key and 1 under the current one.
// Later runs find 1 and return early, leaving the previous value untouched.
void SplashManager::RecordVersion() {
  const int found = engine::Settings::GetInt(_versionKey, -1);
  if (found == _version) return;
  engine::Settings::SetInt(_prevVersionKey, found);
  engine::Settings::SetInt(_versionKey, _version);
}

void SplashManager::OnCreate() {
  // This build is a desktop one: the id for every platform but Android.
  engine::Ads::Client().Initialize(_gameId, false);
  RecordVersion();
}

void SplashManager::OnFrame() {
  switch (_state) {
    case STATE::LIMBO:
      _timeToGo = engine::Time::SceneTime() + _holdTime;
      _state = STATE::HOLDING;
      break;
    case STATE::HOLDING:
      if (engine::Time::SceneTime() < _timeToGo) break;
      if (engine::SceneObject* text = _loadingText.Get()) text->SetActive(true);
      // Loading waits for the next update, which gives the text a chance to be drawn first.
      _state = STATE::INITIALIZING;
      break;
    case STATE::INITIALIZING:
      engine::LoadScene(_levelToLoad);
      // Stays in this state from here on, so the scene is requested only once.
      _state = STATE::LOADING;
      break;
    case STATE::LOADING:
      break;
  }
}
