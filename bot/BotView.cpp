#include "bot/BotView.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/Reflection.h"
#include "engine/World.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/volumes/BoxVolume.h"
#include "engine/volumes/SphereVolume.h"
#include "game/MoneyBlocks.h"
#include "game/PowerUpManager.h"
#include "herd/Cell.h"
#include "herd/GameLayers.h"
#include "herd/Player.h"
#include "world/Bomb.h"
#include "world/Bullet.h"
#include "world/PlayAreaBorders.h"

namespace {

constexpr float kBulletRadius = 0.35f;
constexpr float kBombMargin = 0.3f;     // beyond the blast's final radius
constexpr float kViewMargin = 0.9f;     // kept from the camera's top and bottom edges without borders

BotView::Danger Around(engine::Vec3 centre, float halfX, float halfY) {
  return {centre.x - halfX, centre.x + halfX, centre.y - halfY, centre.y + halfY};
}

bool Alive(const Cell& cell) {
  const Cell::STATE s = cell.State();
  return s != Cell::STATE::DYING && s != Cell::STATE::DEAD && s != Cell::STATE::DESTROYED && s != Cell::STATE::LIMBO;
}

class Reader {
 public:
  explicit Reader(BotView& view) : _view(view) {}

  void Visit(engine::SceneObject& object) {
    if (!object.ActiveInHierarchy()) return;
    Look(object);
    for (engine::SceneObject* child : object.Children()) Visit(*child);
  }

  void Finish() {
    if (_borders) {
      const engine::Json fields = engine::WriteComponentFields(*_borders);
      _view.topY = fields.value("_topY", _view.topY);
      _view.bottomY = fields.value("_bottomY", _view.bottomY);
    } else if (_camera) {
      const float y = _camera->Object().Position().y, half = _camera->OrthographicSize();
      _view.topY = y + half - kViewMargin;
      _view.bottomY = y - half + kViewMargin;
    }
  }

 private:
  void Look(engine::SceneObject& object) {
    if (const Game* game = object.GetComponent<Game>(); game && !_view.hasGame) {
      _view.hasGame = true;
      _view.state = game->State();
    }
    if (const Player* player = object.GetComponent<Player>()) _view.herdSize = player->HerdSize();
    if (!_borders) _borders = object.GetComponent<PlayAreaBorders>();
    if (!_camera)
      if (const engine::Camera* camera = object.GetComponent<engine::Camera>(); camera && camera->Orthographic())
        _camera = camera;
    const int layer = object.Layer();
    if (const Cell* cell = object.GetComponent<Cell>(); cell && Alive(*cell)) {
      const engine::Vec3 at = object.Position();
      if (layer == GameLayers::HERD_LEADER && !_view.hasLeader) {
        _view.hasLeader = true;
        _view.leader = {at.x, at.y};
      } else if (layer == GameLayers::ENEMY && (cell->Group == 2 || cell->Group == 3)) {
        _view.enemies.push_back({{at.x, at.y}, cell->Group == 3});
      }
    }
    if (layer == GameLayers::DEADLY_ZONE || layer == GameLayers::FIRE) Zones(object);
    if (const Bomb* bomb = object.GetComponent<Bomb>(); bomb && bomb->State() != Bomb::STATE::DONE &&
                                                        bomb->State() != Bomb::STATE::CLEANING_UP) {
      const float r = bomb->BlastRange + kBombMargin;
      _view.dangers.push_back(Around(object.Position(), r, r));
    }
    if (object.GetComponent<Bullet>()) _view.dangers.push_back(Around(object.Position(), kBulletRadius, kBulletRadius));
  }

  // The zone's colliders and volumes, each as a rectangle in world units.
  void Zones(engine::SceneObject& object) {
    const engine::Vec3 at = object.Position(), scale = object.LossyScale();
    const float sx = std::abs(scale.x), sy = std::abs(scale.y);
    for (const auto* box : object.GetComponents<engine::BoxCollider2D>()) {
      const engine::Vec3 c{at.x + box->Offset().x * sx, at.y + box->Offset().y * sy, 0};
      _view.dangers.push_back(Around(c, box->Size().x * sx / 2, box->Size().y * sy / 2));
    }
    for (const auto* circle : object.GetComponents<engine::CircleCollider2D>()) {
      const engine::Vec3 c{at.x + circle->Offset().x * sx, at.y + circle->Offset().y * sy, 0};
      const float r = circle->Radius() * std::max(sx, sy);
      _view.dangers.push_back(Around(c, r, r));
    }
    for (const auto* sphere : object.GetComponents<engine::SphereVolume>()) {
      const float r = sphere->Radius() * std::max(sx, sy);
      _view.dangers.push_back(Around(at, r, r));
    }
    for (const auto* box : object.GetComponents<engine::BoxVolume>())
      _view.dangers.push_back(Around(at, box->Size().x * sx / 2, box->Size().y * sy / 2));
  }

  BotView& _view;
  const PlayAreaBorders* _borders = nullptr;
  const engine::Camera* _camera = nullptr;
};

}  // namespace

BotView BotView::Read(engine::World& world) {
  BotView view;
  Reader reader(view);
  for (engine::SceneObject* root : world.Roots()) reader.Visit(*root);
  reader.Finish();
  if (const PowerUpManager* manager = PowerUpManager::Instance())
    for (const PowerUpManager::POWER_UP card : manager->Held())
      view.slots.push_back({card, MoneyBlocks::Blocks() >= PowerUpManager::Cost(card)});
  return view;
}
