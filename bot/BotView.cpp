#include "bot/BotView.h"

#include <algorithm>
#include <cctype>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Reflection.h"
#include "engine/World.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/volumes/BoxVolume.h"
#include "engine/volumes/SphereVolume.h"
#include "game/MoneyBlocks.h"
#include "game/PowerUpManager.h"
#include "herd/Cell.h"
#include "herd/GameLayers.h"
#include "herd/Player.h"
#include "ui/Touch.h"
#include "ui/TouchInput.h"
#include "world/Bomb.h"
#include "world/Bullet.h"
#include "world/PlayAreaBorders.h"

namespace {

constexpr float kBulletRadius = 0.35f;
constexpr float kBombMargin = 0.3f;     // beyond the blast's final radius
constexpr float kViewMargin = 0.9f;     // kept from the camera's top and bottom edges without borders

bool NamesNext(const std::string& name) {
  std::string lower = name;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower.find("next") != std::string::npos;
}

BotView::Danger Around(engine::Vec3 centre, float halfX, float halfY) {
  return {centre.x - halfX, centre.x + halfX, centre.y - halfY, centre.y + halfY};
}

bool Alive(const Cell& cell) {
  const Cell::STATE s = cell.State();
  return s != Cell::STATE::DYING && s != Cell::STATE::DEAD && s != Cell::STATE::DESTROYED && s != Cell::STATE::LIMBO;
}

class Reader {
 public:
  Reader(BotView& view, float beyondView) : _view(view), _beyondView(beyondView) {}

  void Visit(engine::SceneObject& object) {
    if (!object.ActiveInHierarchy()) return;
    Look(object);
    for (engine::SceneObject* child : object.Children()) Visit(*child);
  }

  void Finish() {
    FindNextLevelButton();
    KeepWhatThePlayCameraShows();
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
    if (const engine::Camera* camera = object.GetComponent<engine::Camera>()) {
      _cameras.push_back(camera);
      if (!_camera && camera->Orthographic()) _camera = camera;
      if (!_playCamera && camera->Orthographic() && camera->SeesLayer(GameLayers::ENEMY)) _playCamera = camera;
    }
    if (const Orvane::UI::Touch* touch = object.GetComponent<Orvane::UI::Touch>(); touch && NamesNext(object.Name()))
      _nextButtons.push_back(touch);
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

  // The zone's colliders and volumes, each as a rectangle in world units. The flames of a
  // burning herd zombie go where it goes: the leader cannot steer away from them.
  void Zones(engine::SceneObject& object) {
    if (const Cell* owner = object.GetComponentInParent<Cell>(); owner && owner->Group == 1) return;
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

  // Drops the pirates and deadly places off the play camera's view (and its margin).
  void KeepWhatThePlayCameraShows() {
    if (!_playCamera) return;
    const engine::Vec3 a = _playCamera->ViewportToWorld({0, 0, 10}), b = _playCamera->ViewportToWorld({1, 1, 10});
    const BotView::Danger view{std::min(a.x, b.x) - _beyondView, std::max(a.x, b.x) + _beyondView,
                               std::min(a.y, b.y) - _beyondView, std::max(a.y, b.y) + _beyondView};
    std::erase_if(_view.enemies, [&](const BotView::Enemy& e) {
      return e.at.x < view.minX || e.at.x > view.maxX || e.at.y < view.minY || e.at.y > view.maxY;
    });
    std::erase_if(_view.dangers, [&](const BotView::Danger& d) {
      return d.maxX < view.minX || d.minX > view.maxX || d.maxY < view.minY || d.minY > view.maxY;
    });
  }

  // The first next-level button that a tap, cast from a camera that shows it, really hits.
  void FindNextLevelButton() {
    const float w = static_cast<float>(engine::Screen::Width()), h = static_cast<float>(engine::Screen::Height());
    if (w <= 0 || h <= 0) return;
    for (const Orvane::UI::Touch* button : _nextButtons)
      for (const engine::Camera* camera : _cameras) {
        if (!camera->SeesLayer(button->Object().Layer())) continue;
        const engine::Vec3 screen = camera->ViewportToScreen(camera->WorldToViewport(button->Object().Position()));
        const engine::Vec2 at{screen.x / w, screen.y / h};
        if (at.x < 0 || at.x > 1 || at.y < 0 || at.y > 1) continue;
        if (Orvane::UI::TouchInput::TouchUnder(*camera, at) == button) {
          _view.nextLevelButton = at;
          return;
        }
      }
  }

  BotView& _view;
  float _beyondView = 0;
  std::vector<const engine::Camera*> _cameras;
  std::vector<const Orvane::UI::Touch*> _nextButtons;
  const PlayAreaBorders* _borders = nullptr;
  const engine::Camera* _camera = nullptr;
  const engine::Camera* _playCamera = nullptr;  // the one that shows the beach and its pirates
};

}  // namespace

BotView BotView::Read(engine::World& world, float beyondView) {
  BotView view;
  Reader reader(view, beyondView);
  for (engine::SceneObject* root : world.Roots()) reader.Visit(*root);
  reader.Finish();
  if (const PowerUpManager* manager = PowerUpManager::Instance())
    for (const PowerUpManager::POWER_UP card : manager->Held())
      view.slots.push_back({card, MoneyBlocks::Blocks() >= PowerUpManager::Cost(card)});
  return view;
}
