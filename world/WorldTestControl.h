#pragma once
// Designers' world scene: starts the scroller once the herd is loaded, plays the levels'
// sequences one after another, switching a level to its final sequence after a while, and
// answers the scripted scenes of the tiles as the game does: the world and the herd stop
// while a scene plays and go on once it is done.
#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "herd/Player.h"
#include "world/BackgroundScroller.h"

class ILevelAnimation;

class WorldTestControl : public engine::Component {
 public:
  enum class STATE { LIMBO = 0, INITIALIZING = 1, WAITING_FOR_HERD = 2, PLAYING = 3, ANIMATION = 4, LEVEL_DONE = 5 };

  static void Describe(engine::FieldBuilder<WorldTestControl>& f);

  void OnFrame() override;
  void OnDestroyed() override;

 private:
  void Subscribe(BackgroundScroller& scroller);
  void HandleIncoming(ILevelAnimation* animation);
  void Play();
  void StartScene();
  void EndScene();
  void NextLevel();

  engine::Ref<BackgroundScroller> _scroller;
  engine::Ref<Player> _player;
  int _level = 0;              // level number the scene starts with
  float _worldSpeed = 1;       // units per second while playing
  float _randomPlayTime = 20;  // seconds of a level before it goes to its final sequence
  float _levelDoneWait = 6;    // seconds for the last tiles to scroll out
  float _timeToFinalSequence = 0;
  float _timeToNextLevel = 0;
  int _scenesPlayed = 0;
  int _levelsPlayed = 0;
  bool _initialized = false;
  bool _sceneStart = false;
  bool _sceneDone = false;
  ILevelAnimation* _scene = nullptr;  // lives in a hazard tile; cleared when its tile goes
  engine::Ref<engine::Component> _sceneComponent;
  STATE _state = STATE::LIMBO;
  engine::Event<>::Token _initToken = 0;
  engine::Event<ILevelAnimation*>::Token _incomingToken = 0;
  engine::Event<ILevelAnimation*>::Token _startToken = 0;
  engine::Event<ILevelAnimation*>::Token _doneToken = 0;
};

BT_ENUM_NAMES(WorldTestControl::STATE, "LIMBO", "INITIALIZING", "WAITING_FOR_HERD", "PLAYING", "ANIMATION",
              "LEVEL_DONE");
