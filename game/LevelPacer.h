#pragma once
// Hands the level's parts out as the world travels, until the world's scroller arrives: Init
// loads the hazard sets and the level catalogue and reports it; Go starts the current level,
// announces its intro, and from then on asks the level manager for the next part each time the
// world has moved one tile width (at the world speed), so the level's sequences run out as
// they will under the scroller. It also moves the backdrop tiles with the world, wrapping them
// around inside an x range. The level's intro is a scripted scene in a hazard tile: the pacer
// lays that tile when the level starts and carries it with the world, as the scroller carries
// what it lays, until it passes the end of the world.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "game/ILevelScroller.h"

class EnvironmentObject;

class LevelPacer : public ILevelScroller {
 public:
  static void Describe(engine::FieldBuilder<LevelPacer>& f);

  void Init() override { _initialize = true; }
  void Go() override { _go = true; }
  void OnFrame() override;

 private:
  void Place();
  void MoveBackdrop(float distance);
  void LayIntro(ILevelAnimation& intro);

  engine::Ref<ILevelAnimation> _intro;  // announced when the level starts; may be absent
  engine::Ref<EnvironmentObject> _introTile;  // the intro's tile while the pacer carries it
  float _endOfTheWorldX = 15.5f;              // world x where the carried tile removes itself
  std::vector<engine::Ref<engine::SceneObject>> _tiles;  // backdrop moved by the world speed
  float _wrapMinX = -12.8f;
  float _wrapMaxX = 12.8f;
  float _tileWidth = 5.12f;             // world units per part
  int _tilesAhead = 4;                  // parts laid at once when the level starts
  float _travelled = 0;                 // world units since the last part
  int _partsPlaced = 0;
  int _lastBackground = -1;
  bool _initialize = false;
  bool _go = false;
  bool _running = false;
};
