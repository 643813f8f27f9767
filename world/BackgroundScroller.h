#pragma once
// The moving beach. Owns the level catalogue of the game scene and a row of background tiles
// (children of the scroller, tile k + 1 one tile width further towards -x than tile k). Each
// physics step it moves by the world's step distance; once a tile width has passed it jumps
// back, every tile takes its neighbour's picture and the last tile gets the next level part:
// its picture, its hazard template and its scenery. Everything it created moves with it and
// removes itself at the end of the world. It is the scroller the game controller drives.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/Event.h"
#include "engine/FieldCodec.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/Template.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/ILevelScroller.h"
#include "game/LevelManager.h"

class EnvironmentObject;
class ILevelAnimation;

class BackgroundScroller : public ILevelScroller {
 public:
  enum class STATE { LIMBO = 0, INITIALIZING = 1, IDLE = 2, SCROLLING = 3 };
  // x of the first tile once the scroller has jumped back.
  static constexpr float kRestX = 9.5f;

  static void Describe(engine::FieldBuilder<BackgroundScroller>& f);

  void Init() override { _initialize = true; }
  void Go() override { _go = true; }

  void OnCreate() override;
  void OnPhysicsStep() override;

  STATE State() const { return _state; }
  std::size_t EnvironmentObjectCount() const { return _envObjects.size(); }

  LevelManager Levels;
  std::vector<std::shared_ptr<const engine::Sprite>> Backgrounds;  // by a level part's BackgroundIndex
  engine::Color BackgroundColor = engine::Color::White();
  std::vector<engine::ResourceRef<engine::Template>> BackgroundPrefabs;  // scenery by background index

 private:
  void Initialize();
  void StartScrolling();
  void Scroll();
  void ShowDifficulty();
  void ShiftTiles();
  void MoveObjects();
  void SetTile(std::size_t k);
  engine::SceneObject* CreateOnTile(const engine::Template& tmpl, std::size_t k);

  float _displaced = 0;
  float _maxDistance = 5.12f;
  bool _initialize = false;
  bool _go = false;
  // The play scene's scroller continues from the saved level in the first play scene of a run
  // (later ones keep the level the game moved to); the world test scene chooses its own.
  bool _continueSavedLevel = false;
  engine::Ref<engine::TextLabel> _difficultyText;
  std::vector<engine::Ref<engine::SpriteRenderer>> _tiles;
  engine::Ref<engine::SceneObject> _environmentContainer;
  engine::Ref<engine::SceneObject> _endOfTheWorld;
  std::vector<engine::Ref<EnvironmentObject>> _envObjects;
  STATE _state = STATE::LIMBO;
};

BT_ENUM_NAMES(BackgroundScroller::STATE, "LIMBO", "INITIALIZING", "IDLE", "SCROLLING");
