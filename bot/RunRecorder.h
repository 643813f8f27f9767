#pragma once
// Watches one level being played and keeps what a balance study needs: won or lost, the time
// from the start of play to the target size, the herd's size every second, what killed each
// herd zombie, and the blocks earned and spent. Summary() gives it as JSON, written by
// --run-summary for the balance lab.
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "bot/BotView.h"
#include "engine/Ref.h"

namespace engine {
class World;
}
class Cell;

class RunRecorder {
 public:
  static constexpr int kSampleFrames = 50;  // one herd sample a second

  // Called every frame with what the world shows before the frame runs.
  void Observe(engine::World& world, const BotView& view, long frame);
  // The level was won or lost.
  bool Ended() const { return !_result.empty(); }
  // The run as JSON; profile names the bot's profile that played (empty: no bot at the keys).
  nlohmann::json Summary(unsigned seed, const std::string& profile = "strong") const;

  // What killed a herd zombie that is starting to die: "sword", "bullet", "bomb", "fire" or
  // "deadly zone".
  static std::string DeathCause(const Cell& cell);

 private:
  void Watch(const BotView& view);
  void Count(const std::string& cause);

  long _frame = 0;
  long _playFrom = -1;         // frame play began
  long _targetAt = -1;         // frame the target size was reached
  long _endAt = -1;
  int _level = -1, _levelCount = 0, _target = 0;
  std::string _result;         // "won", "lost"; empty while playing
  std::vector<int> _herd;      // size at each sample since play began
  int _herdAtEnd = 0;
  std::map<std::string, int> _deaths;
  int _blocksEarned = 0, _blocksSpent = 0;
  std::optional<int> _blocks;  // last seen total
  int _score = 0;
  bool _playing = false;
  std::vector<engine::Ref<Cell>> _watched;
  std::unordered_set<const Cell*> _watchedCells;  // the same, to look up
};
