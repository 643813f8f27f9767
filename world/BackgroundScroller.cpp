/*
 * Scrolls the beach with a state machine that advances once per physics step. Init and Go only set
 * flags for later steps: the first leads to loading hazards and levels, the second to filling the
 * tiles and scrolling. Each scrolling step then computes one distance, moves the row, recycles the
 * tiles once a tile width is full and finally moves the objects in _envObjects. SetTile draws the
 * level parts and turns them into picture, hazard and scenery.
 */
#include "world/BackgroundScroller.h"

#include <string>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "game/Difficulty.h"
#include "game/Hazards.h"
#include "game/Loadout.h"
#include "world/EnvironmentObject.h"
#include "world/EnvironmentSettings.h"
#include "world/ILevelAnimation.h"

namespace {
constexpr int kDuskSkin = 6;  // this skin plays the beach at dusk
constexpr engine::Color kDuskTint{0.4609375f, 0.4765625f, 0.64453125f, 1};
}  // namespace

void BackgroundScroller::Describe(engine::FieldBuilder<BackgroundScroller>& f) {
  f.State("_displaced", &BackgroundScroller::_displaced)         // units scrolled since the last tile shift
      .Field("_maxDistance", &BackgroundScroller::_maxDistance)  // units: width of one tile
      .State("_initialize", &BackgroundScroller::_initialize)
      .State("_go", &BackgroundScroller::_go)
      .Field("_continueSavedLevel", &BackgroundScroller::_continueSavedLevel)
      .Field("_difficultyText", &BackgroundScroller::_difficultyText)
      .Field("_tiles", &BackgroundScroller::_tiles)
      .Field("_environmentContainer", &BackgroundScroller::_environmentContainer)
      .Field("_endOfTheWorld", &BackgroundScroller::_endOfTheWorld)
      .Field("Backgrounds", &BackgroundScroller::Backgrounds)
      .State("BackgroundColor", &BackgroundScroller::BackgroundColor)
      .Field("BackgroundPrefabs", &BackgroundScroller::BackgroundPrefabs)
      .State("_envObjects", &BackgroundScroller::_envObjects)
      .State("_state", &BackgroundScroller::_state);
}

void BackgroundScroller::OnCreate() {
  BackgroundColor = Loadout::Skin() == kDuskSkin ? kDuskTint : engine::Color::White();
}

void BackgroundScroller::OnPhysicsStep() {
  switch (_state) {
    case STATE::LIMBO:
      if (!_initialize) break;
      _initialize = false;
      _state = STATE::INITIALIZING;
      break;
    case STATE::INITIALIZING:
      Initialize();
      break;
    case STATE::IDLE:
      if (_go) StartScrolling();
      break;
    case STATE::SCROLLING:
      Scroll();
      break;
  }
}

void BackgroundScroller::Initialize() {
  Hazards::Initialize();
  Levels.Initialize();
  // Static, because a member would start afresh with each new scene's scroller.
  static bool levelChosen = false;
  if (_continueSavedLevel && !levelChosen) {
    LevelManager::SetMostCurrentLevel();
    levelChosen = true;
  }
  if (OnInitialized.HasSubscribers()) {
    engine::LogDebug("Initialized!");
    // Raised before the state becomes IDLE: a listener that calls Go only sets the flag, and
    // scrolling starts on the next physics step.
    OnInitialized.Raise();
  }
  _state = STATE::IDLE;
}

void BackgroundScroller::StartScrolling() {
  _go = false;
  Levels.StartLevel();
  for (std::size_t k = 0; k < _tiles.size(); ++k) SetTile(k);
  _displaced = 0;
  _state = STATE::SCROLLING;
}

void BackgroundScroller::Scroll() {
  ShowDifficulty();
  EnvironmentSettings::Distance = EnvironmentSettings::Speed * engine::Time::PhysicsStepTime();
  const float distance = EnvironmentSettings::Distance;
  // With a width of 5.12, 5.00 displaced and a step of 0.10 give 5.10, so the row moves to x
  // 14.60. The next step would give 5.20, so the tiles shift and the row restarts at x 9.60 with
  // 0.10 displaced.
  if (_displaced + distance < _maxDistance) {
    _displaced += distance;
    Object().SetPosition({_displaced + kRestX, 0, 0});
  } else {
    // The last tile's old picture must reach its neighbour before SetTile replaces it. The jump
    // back also precedes SetTile, which creates objects at the last tile's position.
    ShiftTiles();
    Object().SetPosition({distance + kRestX, 0, 0});
    if (!_tiles.empty()) SetTile(_tiles.size() - 1);
    _displaced = distance;
  }
  MoveObjects();
}

void BackgroundScroller::ShowDifficulty() {
  if (engine::TextLabel* label = _difficultyText.Get())
    label->SetText(std::to_string(Difficulty::CurrentDifficulty + 1) + "/" +
                   std::to_string(Difficulty::DifficultyLevels));
}

void BackgroundScroller::ShiftTiles() {
  // Ascending order lets each tile read its neighbour's picture before that is overwritten.
  // Comparing k + 1 avoids size() - 1, which would wrap around with no tiles.
  for (std::size_t k = 0; k + 1 < _tiles.size(); ++k) {
    engine::SpriteRenderer* tile = _tiles[k].Get();
    const engine::SpriteRenderer* next = _tiles[k + 1].Get();
    if (tile && next) tile->SetSprite(next->SharedSprite());
  }
}

void BackgroundScroller::MoveObjects() {
  // Runs backwards so that erasing an entry does not shift those still to be visited.
  for (std::size_t i = _envObjects.size(); i-- > 0;) {
    EnvironmentObject* object = _envObjects[i].Get();
    if (!object || object->Move()) _envObjects.erase(_envObjects.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void BackgroundScroller::SetTile(std::size_t k) {
  const std::optional<SequencePart> part = Levels.GetNextPart(Difficulty::CurrentDifficulty);
  // Without a further part the tile keeps its picture and gets no new objects.
  if (!part) return;
  // A negative index becomes a huge unsigned value and fails both range checks below, so it gives
  // neither picture nor scenery; the hazard does not depend on it.
  const auto index = static_cast<std::size_t>(part->BackgroundIndex);
  if (engine::SpriteRenderer* tile = _tiles[k].Get()) {
    if (index < Backgrounds.size()) tile->SetSprite(Backgrounds[index]);
    tile->SetColor(BackgroundColor);
  }
  if (const engine::Template* hazard = Hazards::GetHazard(part->Hazard)) {
    if (engine::SceneObject* object = CreateOnTile(*hazard, k))
      if (ILevelAnimation* animation = object->GetComponentInChildren<ILevelAnimation>(true))
        OnIncomingAnimation.Raise(animation);
  }
  if (index < BackgroundPrefabs.size())
    if (const engine::Template* scenery = BackgroundPrefabs[index].Get()) CreateOnTile(*scenery, k);
}

engine::SceneObject* BackgroundScroller::CreateOnTile(const engine::Template& tmpl, std::size_t k) {
  engine::SpriteRenderer* tile = _tiles[k].Get();
  if (!tile) return nullptr;
  engine::SceneObject* object = tmpl.Instantiate(tile->Object().Position());
  if (!object) return nullptr;
  // Without an end marker the default width gives 9.5 + 2 * 5.12 = 19.74.
  const float endX = _endOfTheWorld ? _endOfTheWorld->Position().x : kRestX + 2 * _maxDistance;
  // Only an EnvironmentObject on the created root joins _envObjects; MoveObjects does not touch
  // anything else.
  if (EnvironmentObject* environment = object->GetComponent<EnvironmentObject>()) {
    environment->Go(&tile->Object(), endX, BackgroundColor);
    _envObjects.emplace_back(environment);
  }
  if (engine::SceneObject* container = _environmentContainer.Get()) object->SetParent(container);
  return object;
}
