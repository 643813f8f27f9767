#include "bot/BotEyes.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Ref.h"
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
constexpr float kBombMargin = 0.3f;  // beyond the blast's final radius
constexpr float kViewMargin = 0.9f;  // kept from the camera's top and bottom edges without borders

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

// What one scene object holds that the bot looks at. It stays right while the object lives, its
// list of components keeps its length and last entry, and every component it names lives: a
// component destroyed or added, or the object gone (its address perhaps reused), and it is
// looked up again.
struct Holdings {
  engine::Ref<engine::SceneObject> object;
  std::size_t componentCount = 0;
  engine::Ref<engine::Component> lastComponent;
  std::vector<engine::Ref<engine::Component>> held;  // every component named below

  const Game* game = nullptr;
  const Player* player = nullptr;
  const PlayAreaBorders* borders = nullptr;
  const engine::Camera* camera = nullptr;
  const Orvane::UI::Touch* touch = nullptr;
  std::string touchName;  // the object's name when namesNext was worked out
  bool nameKnown = false, namesNext = false;
  const Cell* cell = nullptr;               // the first
  std::vector<Cell*> cells;                 // all of them, for the herd's watcher
  const Bomb* bomb = nullptr;
  const Bullet* bullet = nullptr;
  std::vector<const engine::BoxCollider2D*> boxes;
  std::vector<const engine::CircleCollider2D*> circles;
  std::vector<const engine::SphereVolume*> spheres;
  std::vector<const engine::BoxVolume*> boxVolumes;

  bool StillRight(const engine::SceneObject& o) const {
    if (object.Get() != &o || o.Components().size() != componentCount) return false;
    if (componentCount > 0 && lastComponent.Get() != o.Components().back().get()) return false;
    return std::all_of(held.begin(), held.end(), [](const auto& c) { return c.Get() != nullptr; });
  }

  template <class T>
  const T* Keep(T* component) {
    if (component) held.emplace_back(component);
    return component;
  }
  template <class T>
  std::vector<const T*> KeepAll(const engine::SceneObject& o) {
    std::vector<const T*> out;
    for (T* c : o.GetComponents<T>()) out.push_back(Keep(c));
    return out;
  }

  void LookUp(engine::SceneObject& o) {
    *this = Holdings{};
    object = &o;
    componentCount = o.Components().size();
    if (componentCount > 0) lastComponent = o.Components().back().get();
    game = Keep(o.GetComponent<Game>());
    player = Keep(o.GetComponent<Player>());
    borders = Keep(o.GetComponent<PlayAreaBorders>());
    camera = Keep(o.GetComponent<engine::Camera>());
    touch = Keep(o.GetComponent<Orvane::UI::Touch>());
    cell = Keep(o.GetComponent<Cell>());
    for (Cell* c : o.GetComponents<Cell>()) {
      held.emplace_back(c);
      cells.push_back(c);
    }
    bomb = Keep(o.GetComponent<Bomb>());
    bullet = Keep(o.GetComponent<Bullet>());
    boxes = KeepAll<engine::BoxCollider2D>(o);
    circles = KeepAll<engine::CircleCollider2D>(o);
    spheres = KeepAll<engine::SphereVolume>(o);
    boxVolumes = KeepAll<engine::BoxVolume>(o);
  }

  bool NamesNextLevel(const engine::SceneObject& o) {
    if (!nameKnown || touchName != o.Name()) {
      nameKnown = true;
      touchName = o.Name();
      namesNext = NamesNext(touchName);
    }
    return namesNext;
  }
};

}  // namespace

struct BotEyes::Memory {
  std::unordered_map<const engine::SceneObject*, Holdings> objects;
  std::size_t lastVisited = 0;
};

namespace {

class Reader {
 public:
  Reader(BotView& view, float beyondView, std::unordered_map<const engine::SceneObject*, Holdings>& memory)
      : _view(view), _beyondView(beyondView), _memory(memory) {}

  // Depth first over the active objects; `owner` is the first cell of the object's nearest
  // ancestor that has one (what GetComponentInParent finds above it), `herd` whether it lies
  // under the herd's Player.
  void Visit(engine::SceneObject& object, const Cell* owner, bool herd) {
    if (!object.ActiveInHierarchy()) return;
    ++_visited;
    Holdings& h = _memory[&object];
    if (!h.StillRight(object)) h.LookUp(object);
    if (!_herdPlayer && h.player) {
      _herdPlayer = h.player;
      _view.player = h.player;
      herd = true;
    }
    if (herd)
      for (Cell* c : h.cells) _view.herdCells.push_back(c);
    Look(object, h, h.cell ? h.cell : owner);
    for (engine::SceneObject* child : object.Children()) Visit(*child, h.cell ? h.cell : owner, herd);
  }

  std::size_t Visited() const { return _visited; }

  void Finish() {
    FindNextLevelButton();
    KeepWhatThePlayCameraShows();
    if (_borders) {
      _view.topY = _borders->TopY();
      _view.bottomY = _borders->BottomY();
    } else if (_camera) {
      const float y = _camera->Object().Position().y, half = _camera->OrthographicSize();
      _view.topY = y + half - kViewMargin;
      _view.bottomY = y - half + kViewMargin;
    }
  }

 private:
  void Look(engine::SceneObject& object, Holdings& h, const Cell* owner) {
    if (h.game && !_view.hasGame) {
      _view.hasGame = true;
      _view.state = h.game->State();
    }
    if (h.player) _view.herdSize = h.player->HerdSize();
    if (!_borders) _borders = h.borders;
    if (const engine::Camera* camera = h.camera) {
      _cameras.push_back(camera);
      if (!_camera && camera->Orthographic()) _camera = camera;
      if (!_playCamera && camera->Orthographic() && camera->SeesLayer(GameLayers::ENEMY)) _playCamera = camera;
    }
    if (h.touch && h.NamesNextLevel(object)) _nextButtons.push_back(h.touch);
    const int layer = object.Layer();
    if (const Cell* cell = h.cell; cell && Alive(*cell)) {
      if (layer == GameLayers::HERD_LEADER && !_view.hasLeader) {
        const engine::Vec3 at = object.Position();
        _view.hasLeader = true;
        _view.leader = {at.x, at.y};
      } else if (layer == GameLayers::ENEMY && (cell->Group == 2 || cell->Group == 3)) {
        const engine::Vec3 at = object.Position();
        _view.enemies.push_back({{at.x, at.y}, cell->Group == 3});
      }
    }
    if (layer == GameLayers::DEADLY_ZONE || layer == GameLayers::FIRE) Zones(object, h, owner);
    if (const Bomb* bomb = h.bomb;
        bomb && bomb->State() != Bomb::STATE::DONE && bomb->State() != Bomb::STATE::CLEANING_UP) {
      const float r = bomb->BlastRange + kBombMargin;
      _view.dangers.push_back(Around(object.Position(), r, r));
    }
    if (h.bullet) _view.dangers.push_back(Around(object.Position(), kBulletRadius, kBulletRadius));
  }

  // The zone's colliders and volumes, each as a rectangle in world units. The flames of a
  // burning herd zombie go where it goes: the leader cannot steer away from them.
  void Zones(engine::SceneObject& object, const Holdings& h, const Cell* owner) {
    if (owner && owner->Group == 1) return;
    const engine::Vec3 at = object.Position(), scale = object.LossyScale();
    const float sx = std::abs(scale.x), sy = std::abs(scale.y);
    for (const auto* box : h.boxes) {
      const engine::Vec3 c{at.x + box->Offset().x * sx, at.y + box->Offset().y * sy, 0};
      _view.dangers.push_back(Around(c, box->Size().x * sx / 2, box->Size().y * sy / 2));
    }
    for (const auto* circle : h.circles) {
      const engine::Vec3 c{at.x + circle->Offset().x * sx, at.y + circle->Offset().y * sy, 0};
      const float r = circle->Radius() * std::max(sx, sy);
      _view.dangers.push_back(Around(c, r, r));
    }
    for (const auto* sphere : h.spheres) {
      const float r = sphere->Radius() * std::max(sx, sy);
      _view.dangers.push_back(Around(at, r, r));
    }
    for (const auto* box : h.boxVolumes) _view.dangers.push_back(Around(at, box->Size().x * sx / 2, box->Size().y * sy / 2));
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
    if (_nextButtons.empty()) return;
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
  std::unordered_map<const engine::SceneObject*, Holdings>& _memory;
  std::size_t _visited = 0;
  std::vector<const engine::Camera*> _cameras;
  std::vector<const Orvane::UI::Touch*> _nextButtons;
  const PlayAreaBorders* _borders = nullptr;
  const engine::Camera* _camera = nullptr;
  const engine::Camera* _playCamera = nullptr;  // the one that shows the beach and its pirates
  const Player* _herdPlayer = nullptr;
};

}  // namespace

BotEyes::BotEyes() : _memory(std::make_unique<Memory>()) {}
BotEyes::~BotEyes() = default;

BotView BotEyes::Read(engine::World& world, float beyondView) {
  BotView view;
  Reader reader(view, beyondView, _memory->objects);
  for (engine::SceneObject* root : world.Roots()) reader.Visit(*root, nullptr, false);
  reader.Finish();
  // Forget the objects that are gone once they outnumber the ones seen, so the memory stays
  // about the size of the scene.
  if (_memory->objects.size() > 2 * reader.Visited() + 64)
    std::erase_if(_memory->objects, [](const auto& entry) { return entry.second.object.Get() != entry.first; });
  if (const PowerUpManager* manager = PowerUpManager::Instance())
    for (const PowerUpManager::POWER_UP card : manager->Held())
      view.slots.push_back({card, MoneyBlocks::Blocks() >= PowerUpManager::Cost(card)});
  return view;
}
