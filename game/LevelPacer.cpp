#include "game/LevelPacer.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "game/Difficulty.h"
#include "game/Hazards.h"
#include "game/LevelManager.h"
#include "world/EnvironmentObject.h"
#include "world/EnvironmentSettings.h"

void LevelPacer::Describe(engine::FieldBuilder<LevelPacer>& f) {
  f.Field("_intro", &LevelPacer::_intro)
      .State("_introTile", &LevelPacer::_introTile)
      .Field("_endOfTheWorldX", &LevelPacer::_endOfTheWorldX)  // world x
      .Field("_tiles", &LevelPacer::_tiles)
      .Field("_wrapMinX", &LevelPacer::_wrapMinX)  // world x where a tile leaves ...
      .Field("_wrapMaxX", &LevelPacer::_wrapMaxX)  // ... and comes back on the other side
      .Field("_tileWidth", &LevelPacer::_tileWidth)  // world units per part
      .Field("_tilesAhead", &LevelPacer::_tilesAhead)
      .State("_travelled", &LevelPacer::_travelled)
      .State("_partsPlaced", &LevelPacer::_partsPlaced)
      .State("_lastBackground", &LevelPacer::_lastBackground)
      .State("_initialize", &LevelPacer::_initialize)
      .State("_go", &LevelPacer::_go)
      .State("_running", &LevelPacer::_running);
}

void LevelPacer::OnFrame() {
  if (_initialize) {
    _initialize = false;
    Hazards::Initialize();
    LevelManager::Initialize();
    // The first play scene of a run continues from the saved level; later ones keep the level
    // the game moved to. (The main menu chooses the level once it is there.)
    static bool levelChosen = false;
    if (!levelChosen) LevelManager::SetMostCurrentLevel();
    levelChosen = true;
    OnInitialized.Raise();
    return;
  }
  if (_go) {
    _go = false;
    LevelManager::StartLevel();
    for (int i = 0; i < _tilesAhead; ++i) Place();
    _running = true;
    if (ILevelAnimation* intro = _intro.Get()) {
      LayIntro(*intro);
      intro->SetActive(true);
      OnIncomingAnimation.Raise(intro);
    }
    return;
  }
  if (!_running || _tileWidth <= 0) return;
  const float distance = EnvironmentSettings::Speed * engine::Time::FrameTime();
  MoveBackdrop(distance);
  EnvironmentSettings::Distance = distance;
  if (EnvironmentObject* tile = _introTile.Get())
    if (tile->Move()) _introTile.Reset();
  _travelled += distance;
  while (_travelled >= _tileWidth) {
    _travelled -= _tileWidth;
    Place();
  }
}

void LevelPacer::Place() {
  if (auto part = LevelManager::GetNextPart(Difficulty::CurrentDifficulty)) {
    ++_partsPlaced;
    _lastBackground = part->BackgroundIndex;
  }
}

void LevelPacer::MoveBackdrop(float distance) {
  const float span = _wrapMaxX - _wrapMinX;
  if (span <= 0) return;
  for (const auto& tile : _tiles) {
    engine::SceneObject* object = tile.Get();
    if (!object) continue;
    engine::Vec3 p = object->Position();
    p.x += distance;
    while (p.x > _wrapMaxX) p.x -= span;
    object->SetPosition(p);
  }
}

// The intro's tile waits inactive in the scene; it shows and starts travelling with the level.
void LevelPacer::LayIntro(ILevelAnimation& intro) {
  EnvironmentObject* tile = intro.Object().GetComponentInParent<EnvironmentObject>();
  if (!tile) return;
  tile->Object().SetActive(true);
  tile->Go(&tile->Object(), _endOfTheWorldX, engine::Color::White());
  _introTile = tile;
}
