/*
 * Runs a world scene as a state machine, one step per frame. Event handlers only raise flags, and
 * OnFrame reads them to start the scroller, wait for the herd, play levels and halt the world for
 * a scripted scene. Play sets the speed and the first deadline, StartScene and EndScene bracket a
 * scene, and NextLevel leads back to playing with a new deadline.
 */
#include "world/WorldTestControl.h"

#include <string>

#include "engine/Log.h"
#include "engine/Time.h"
#include "world/EnvironmentSettings.h"
#include "world/ILevelAnimation.h"

void WorldTestControl::Describe(engine::FieldBuilder<WorldTestControl>& f) {
  f.Field("_scroller", &WorldTestControl::_scroller)
      .Field("_player", &WorldTestControl::_player)
      .Field("_level", &WorldTestControl::_level)
      .Field("_worldSpeed", &WorldTestControl::_worldSpeed)          // units per second
      .Field("_randomPlayTime", &WorldTestControl::_randomPlayTime)  // seconds
      .Field("_levelDoneWait", &WorldTestControl::_levelDoneWait)    // seconds
      .State("_timeToFinalSequence", &WorldTestControl::_timeToFinalSequence)
      .State("_timeToNextLevel", &WorldTestControl::_timeToNextLevel)
      .State("_scenesPlayed", &WorldTestControl::_scenesPlayed)
      .State("_levelsPlayed", &WorldTestControl::_levelsPlayed)
      .State("_state", &WorldTestControl::_state);
}

void WorldTestControl::OnDestroyed() {
  if (BackgroundScroller* scroller = _scroller.Get()) {
    scroller->OnInitialized.Unsubscribe(_initToken);
    scroller->OnIncomingAnimation.Unsubscribe(_incomingToken);
  }
  // The scene is reached through a raw pointer, so _sceneComponent is tested first to tell whether
  // the object behind it still exists.
  if (_scene && _sceneComponent) {
    _scene->OnStart.Unsubscribe(_startToken);
    _scene->OnDone.Unsubscribe(_doneToken);
  }
}

void WorldTestControl::Subscribe(BackgroundScroller& scroller) {
  _initToken = scroller.OnInitialized.Subscribe([this] { _initialized = true; });
  _incomingToken = scroller.OnIncomingAnimation.Subscribe([this](ILevelAnimation* a) { HandleIncoming(a); });
}

void WorldTestControl::HandleIncoming(ILevelAnimation* animation) {
  // One pair of tokens serves whichever scene is current, so the old scene is unsubscribed before
  // the tokens are overwritten; otherwise its events would still set the flags.
  if (_scene && _sceneComponent) {
    _scene->OnStart.Unsubscribe(_startToken);
    _scene->OnDone.Unsubscribe(_doneToken);
  }
  _scene = animation;
  _sceneComponent = dynamic_cast<engine::Component*>(animation);
  _startToken = animation->OnStart.Subscribe([this](ILevelAnimation*) { _sceneStart = true; });
  _doneToken = animation->OnDone.Subscribe([this](ILevelAnimation*) { _sceneDone = true; });
}

void WorldTestControl::OnFrame() {
  BackgroundScroller* scroller = _scroller.Get();
  Player* player = _player.Get();
  if (!scroller || !player) return;
  // This comes before the switch because PLAYING and ANIMATION test _scene to decide whether there
  // is a scene to start or to end.
  if (!_sceneComponent) _scene = nullptr;
  const float now = engine::Time::SceneTime();
  switch (_state) {
    case STATE::LIMBO:
      // Subscribing before Init means that an OnInitialized raised during that call is caught as
      // well.
      Subscribe(*scroller);
      scroller->Init();
      _state = STATE::INITIALIZING;
      break;
    case STATE::INITIALIZING:
      if (!_initialized) break;
      LevelManager::SetLevel(_level);
      _state = STATE::WAITING_FOR_HERD;
      break;
    case STATE::WAITING_FOR_HERD:
      if (player->HerdSize() == 0) break;
      Play();
      break;
    case STATE::PLAYING:
      // At most one branch runs per frame: a scene goes first, then the end of the level, then the
      // deadline.
      if (_sceneStart && _scene) {
        StartScene();
      } else if (LevelManager::CurrentLevelDone()) {
        engine::LogDebug("Level done: " + std::to_string(LevelManager::CurrentLevel()));
        _timeToNextLevel = now + _levelDoneWait;
        _state = STATE::LEVEL_DONE;
      } else if (now >= _timeToFinalSequence && _timeToFinalSequence > 0) {
        _timeToFinalSequence = 0;
        LevelManager::GoToLastSequence();
      }
      break;
    case STATE::ANIMATION:
      // A scene that disappeared with its tile also ends here, or the world would stay at speed 0.
      if (_sceneDone || !_scene) EndScene();
      break;
    case STATE::LEVEL_DONE:
      if (now >= _timeToNextLevel) NextLevel();
      break;
  }
}

void WorldTestControl::Play() {
  EnvironmentSettings::Speed = _worldSpeed;
  _timeToFinalSequence = engine::Time::SceneTime() + _randomPlayTime;
  if (BackgroundScroller* scroller = _scroller.Get()) scroller->Go();
  _state = STATE::PLAYING;
}

void WorldTestControl::StartScene() {
  _sceneStart = false;
  // Cleared before StartAnimation, so that an OnDone raised inside that call survives and ends the
  // scene on the next frame.
  _sceneDone = false;
  _scene->StartAnimation();
  EnvironmentSettings::Speed = 0;
  if (Player* player = _player.Get()) player->StopHerd(true);
  _state = STATE::ANIMATION;
}

void WorldTestControl::EndScene() {
  _sceneDone = false;
  // The scene may already be gone, but the count, the speed and the herd are still restored.
  if (_scene) {
    _scene->StopAnimation();
    _scene->SetActive(false);
  }
  ++_scenesPlayed;
  EnvironmentSettings::Speed = _worldSpeed;
  if (Player* player = _player.Get()) player->StopHerd(false);
  _state = STATE::PLAYING;
}

void WorldTestControl::NextLevel() {
  ++_levelsPlayed;
  LevelManager::GoToNextLevel();
  LevelManager::StartLevel();
  _timeToFinalSequence = engine::Time::SceneTime() + _randomPlayTime;
  _state = STATE::PLAYING;
}
