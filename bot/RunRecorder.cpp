/*
 * Builds one run's statistics from a view handed in every frame and from the death events of the
 * herd's cells. Observe compares each frame with the last, notes the first frame of each milestone
 * and subscribes to new herd cells; their events arrive between two calls and are counted under
 * the playing flag the latest call left. The first result freezes the tally, though the frame
 * number keeps advancing. Summary can be asked for at any point, finished or not.
 */
#include "bot/RunRecorder.h"

#include <algorithm>

#include "engine/Reflection.h"
#include "engine/World.h"
#include "game/LevelManager.h"
#include "game/MoneyBlocks.h"
#include "game/ScoreCatcher.h"
#include "herd/Cell.h"
#include "herd/Flammable.h"
#include "herd/Player.h"
#include "world/Bomb.h"

namespace {

constexpr float kBombReach = 0.6f;  // beyond the blast radius, still counted as the bomb's

// The fire has burnt the cell up (a cell that is only burning may die of something else first).
bool BurntUp(const Cell& cell) {
  // The state is read by name through reflection; a cell without the component, or a missing
  // field, counts as not burnt.
  const Flammable* fire = cell.Object().GetComponent<Flammable>();
  return fire && engine::WriteComponentFields(*fire).value("_state", std::string()) == "BURNED";
}

bool NearBomb(const engine::SceneObject& object, engine::Vec3 at) {
  if (!object.ActiveInHierarchy()) return false;
  if (const Bomb* bomb = object.GetComponent<Bomb>())
    if (engine::Vec3::Distance(object.Position(), at) <= bomb->BlastRange + kBombReach) return true;
  // An inactive object hides its whole subtree, since the test above returns before its children
  // are searched.
  return std::any_of(object.Children().begin(), object.Children().end(),
                     [&](const engine::SceneObject* child) { return NearBomb(*child, at); });
}

template <class T>
T* FindInWorld(engine::World& world) {
  for (engine::SceneObject* root : world.Roots())
    if (T* found = root->GetComponentInChildren<T>()) return found;
  return nullptr;
}

}  // namespace

// The order of the tests decides when several causes apply: a projectile hit wins over burning up,
// and "sword" is what remains when no other sign is found.
std::string RunRecorder::DeathCause(const Cell& cell) {
  const engine::Json fields = engine::WriteComponentFields(cell);
  if (fields.value("_hitByProjectile", false)) {
    const engine::Vec3 at = cell.Object().Position();
    const engine::World* world = cell.Object().OwnerWorld();
    bool bomb = false;
    if (world)
      for (const engine::SceneObject* root : world->Roots()) bomb = bomb || NearBomb(*root, at);
    return bomb ? "bomb" : "bullet";
  }
  if (BurntUp(cell)) return "fire";
  if (fields.value("_die", false)) return "deadly zone";
  return "sword";
}

void RunRecorder::Count(const std::string& cause) {
  if (_playing && !Ended()) ++_deaths[cause];
}

// Subscribes to every herd zombie not yet watched; the recorder outlives the world's objects.
void RunRecorder::Watch(const BotView& view) {
  for (auto it = _watched.begin(); it != _watched.end();)
    if (!it->Get()) {
      it = _watched.erase(it);
    } else {
      ++it;
    }
  // Both containers grow together, so their sizes differ only after an erase above. A stale
  // address left in the set would make a new cell at that address look already watched, and its
  // death would go uncounted.
  if (_watchedCells.size() != _watched.size()) {  // some are gone: their addresses may come back
    _watchedCells.clear();
    for (const auto& c : _watched) _watchedCells.insert(c.Get());
  }
  if (!view.player) return;
  for (Cell* cell : view.herdCells) {
    // The group is tested before the insert, so a cell outside group 1 stays unmarked and is
    // looked at again next frame. A failed insert prevents a second subscription, which would
    // count one death twice.
    if (cell->Group != 1 || !_watchedCells.insert(cell).second) continue;
    _watched.emplace_back(cell);
    cell->OnDie.Subscribe([this](Cell* dying) { Count(DeathCause(*dying)); });
    cell->OnRemoved.Subscribe([this](Cell*) { Count("removed"); });
  }
}

void RunRecorder::Observe(engine::World& world, const BotView& view, long frame) {
  _frame = frame;
  const int blocks = MoneyBlocks::Blocks();
  // The first call only stores a baseline. Totals of 10, 14, 11 give 4 earned and 3 spent; a gain
  // and a cost between two calls show only as their net.
  if (_blocks && !Ended()) {
    if (blocks > *_blocks) _blocksEarned += blocks - *_blocks;
    if (blocks < *_blocks) _blocksSpent += *_blocks - blocks;
  }
  _blocks = blocks;
  if (Ended()) return;
  _playing = view.Playing();
  if (_playing && _playFrom < 0) {
    _playFrom = frame;
    _level = LevelManager::CurrentLevel();
    _levelCount = static_cast<int>(LevelManager::Levels().size());
    _target = LevelManager::TargetHerdSize();
  }
  // Play starting at frame 120 is sampled at 120, 170, 220 and so on.
  if (_playFrom >= 0 && (frame - _playFrom) % kSampleFrames == 0) _herd.push_back(view.herdSize);
  if (view.state == Game::STATE::STORMING_BEACH && _targetAt < 0) _targetAt = frame;
  if (view.state == Game::STATE::SHOWING_LEVEL_COMPLETE) _result = "won";
  if (view.state == Game::STATE::LOADING_AD || view.state == Game::STATE::SHOWING_AD ||
      view.state == Game::STATE::SHOWING_GAME_OVER)
    _result = "lost";
  // Reached only on the frame that set the result, because later calls return earlier.
  if (Ended()) {
    _endAt = frame;
    _herdAtEnd = view.herdSize;
    if (const ScoreCatcher* score = FindInWorld<ScoreCatcher>(world)) _score = score->Score;
    return;
  }
  Watch(view);
}

nlohmann::json RunRecorder::Summary(unsigned seed, const std::string& profile) const {
  constexpr double kFrameSeconds = 0.02;
  // A moment not reached is negative and gives null; frames 100 to 350 give 5 seconds.
  auto seconds = [&](long from, long to) -> nlohmann::json {
    if (from < 0 || to < 0) return nullptr;
    return static_cast<double>(to - from) * kFrameSeconds;
  };
  return {{"seed", seed},
          {"profile", profile.empty() ? nlohmann::json(nullptr) : nlohmann::json(profile)},
          {"level", _level},
          {"levelCount", _levelCount},
          {"target", _target},
          {"result", _result.empty() ? "unfinished" : _result},
          {"frames", _frame},
          {"introSeconds", seconds(0, _playFrom)},
          {"playSeconds", seconds(_playFrom, _endAt >= 0 ? _endAt : _frame)},
          {"timeToTarget", seconds(_playFrom, _targetAt)},
          {"herdEverySecond", _herd},
          {"herdAtEnd", Ended() ? _herdAtEnd : (_herd.empty() ? 0 : _herd.back())},
          {"deaths", _deaths},
          {"blocksEarned", _blocksEarned},
          {"blocksSpent", _blocksSpent},
          {"score", _score}};
}
