/*
 * Turns one view of the screen per frame into held steering, a card press or a tap. Decide delays
 * the view by the reaction time, and Play picks a target height and a card from it. The target
 * comes from the cheapest pirate to chase, clamped to the stretch of the band that no nearby
 * danger blocks. Decide must run once per frame, because its delays and pauses are counted in
 * calls.
 */
#include "bot/Bot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace {

using Interval = std::pair<float, float>;

// The heights the leader must not take because a deadly place is about to pass it, merged.
std::vector<Interval> Forbidden(const BotView& view, float clearance) {
  std::vector<Interval> out;
  // Ahead means toward smaller x: with the leader at x 0, dangers touching -3.5 to 1.2 count.
  const float ahead = view.leader.x - Bot::kDangerAhead, behind = view.leader.x + Bot::kDangerBehind;
  for (const BotView::Danger& d : view.dangers)
    if (d.maxX >= ahead && d.minX <= behind) out.push_back({d.minY - clearance, d.maxY + clearance});
  // Sorting by lower edge means an interval can only overlap the last merged one. With clearance
  // 0.5, dangers at 1 to 2 and 2.5 to 3 become 0.5 to 2.5 and 2 to 3.5, merged to 0.5 to 3.5.
  std::sort(out.begin(), out.end());
  std::vector<Interval> merged;
  for (const Interval& i : out)
    if (!merged.empty() && i.first <= merged.back().second)
      merged.back().second = std::max(merged.back().second, i.second);
    else
      merged.push_back(i);
  return merged;
}

// The parts of [low, high] outside every forbidden interval.
std::vector<Interval> Free(float low, float high, const std::vector<Interval>& forbidden) {
  // Relies on the intervals being sorted and merged. A band of 0 to 5 with 1 to 2 forbidden leaves
  // 0 to 1 and 2 to 5; the result is empty when everything is covered.
  std::vector<Interval> free;
  float from = low;
  for (const Interval& f : forbidden) {
    if (f.second < from) continue;
    if (f.first > high) break;
    if (f.first > from) free.push_back({from, f.first});
    from = std::max(from, f.second);
  }
  if (from <= high) free.push_back({from, high});
  return free;
}

float ChaseY(const BotView& view) {
  float best = std::numeric_limits<float>::max(), y = view.leader.y;
  for (const BotView::Enemy& e : view.enemies) {
    const float ahead = view.leader.x - e.at.x;
    if (ahead > Bot::kSight || ahead < -Bot::kBehindReach) continue;
    // A pirate 3 ahead and 1 higher costs 3 + 1.2 = 4.2, or 2.7 with the bonus. One slightly
    // behind pays for height only.
    const float cost = std::max(ahead, 0.0f) + Bot::kHeightCost * std::abs(e.at.y - view.leader.y) -
                       (e.bonus ? Bot::kBonusPull : 0.0f);
    if (cost < best) {
      best = cost;
      y = e.at.y;
    }
  }
  return y;
}

}  // namespace

float Bot::TargetY(const BotView& view, float clearance) {
  const float low = std::min(view.bottomY, view.topY), high = std::max(view.bottomY, view.topY);
  const float wanted = std::clamp(ChaseY(view), low, high);
  const std::vector<Interval> free = Free(low, high, Forbidden(view, clearance));
  if (free.empty()) return wanted;
  // Stay in the free stretch the leader is in: crossing a deadly place to reach a pirate kills
  // the herd on the way. Outside every free stretch, head for the nearest one.
  const Interval* stretch = nullptr;
  float nearest = std::numeric_limits<float>::max();
  for (const Interval& f : free) {
    const float gap = view.leader.y < f.first ? f.first - view.leader.y : std::max(0.0f, view.leader.y - f.second);
    if (gap < nearest) {
      nearest = gap;
      stretch = &f;
    }
  }
  // With the leader at 0.5, a pirate at 4 and 1 to 2 forbidden, the target is 1: the leader waits
  // at the edge.
  return std::clamp(wanted, stretch->first, stretch->second);
}

bool Bot::WantsCard(const BotView& view, const BotView::Slot& slot) {
  if (slot.card == PowerUpManager::POWER_UP::NONE || !slot.affordable) return false;
  if (slot.card != PowerUpManager::POWER_UP::FLAME_ON) return true;
  if (view.herdSize < kFlameHerd) return false;
  // The burning leader only pays off when it can pass its fire to a pirate at once.
  return std::any_of(view.enemies.begin(), view.enemies.end(), [&](const BotView::Enemy& e) {
    return std::abs(e.at.x - view.leader.x) <= kFlameReach && std::abs(e.at.y - view.leader.y) <= kFlameReach;
  });
}

const BotView& Bot::Perceived(const BotView& now) {
  if (_profile.reactionFrames <= 0) return now;
  // With reactionFrames 3 the queue keeps four views, so the front is three frames old. Until it
  // fills, the front is the first view received.
  _seen.push_back(now);
  while (static_cast<int>(_seen.size()) > _profile.reactionFrames + 1) _seen.pop_front();
  const BotView& late = _seen.front();
  _perceived = now;
  _perceived.enemies = late.enemies;
  _perceived.dangers = late.dangers;
  return _perceived;
}

BotControls Bot::Decide(const BotView& now) {
  if (_slotWait > 0) --_slotWait;
  // Counts from the current state, not the delayed one. The tap comes on frame 50 and again every
  // 50 frames while the screen stays.
  _completeFrames = now.state == Game::STATE::SHOWING_LEVEL_COMPLETE ? _completeFrames + 1 : 0;
  BotControls c;
  if (_completeFrames > 0 && _completeFrames % kLevelCompleteLook == 0) c.tap = now.nextLevelButton;
  // Called outside play too, so the queue gains one view per frame and the delay stays right.
  const BotView& view = Perceived(now);
  if (!view.Playing() || !view.hasLeader || !_profile.steers) {
    // Drops the held steering and makes the first frame back in play decide at once.
    _held = {};
    _sinceDecision = 0;
    return c;
  }
  if (_sinceDecision == 0) _held = Play(view);
  // With decideEvery 5, a decision is made on one frame and held for the next four; the max keeps
  // the divisor above zero.
  _sinceDecision = (_sinceDecision + 1) % std::max(1, _profile.decideEvery);
  c.up = _held.up;
  c.down = _held.down;
  c.slot = _held.slot;
  _held.slot = -1;  // a card is pressed once, not held
  return c;
}

BotControls Bot::Play(const BotView& view) {
  BotControls c;
  const float target = TargetY(view, _profile.clearance);
  // Inside the dead band neither key is held, which keeps the leader from jittering around its
  // target.
  c.up = target > view.leader.y + kDeadBand;
  c.down = target < view.leader.y - kDeadBand;
  if (_slotWait == 0 && _profile.usesCards)
    for (std::size_t i = 0; i < view.slots.size(); ++i)
      if (WantsCard(view, view.slots[i])) {
        c.slot = static_cast<int>(i);
        _slotWait = kSlotPause;
        break;
      }
  return c;
}
