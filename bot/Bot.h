#pragma once
// The bot's mind: from what it sees in one frame it decides what a player would press. In play
// it steers the herd's leader toward the pirate it can reach soonest (bonus pirates first when
// about as close), never into a deadly place and never past the band the herd may use, and
// uses a power-up card as soon as the blocks pay for it (the flame, which burns a zombie of its
// own, only when the herd can spare one and a pirate is close enough to catch the fire); on the level-complete screen it asks
// for the next level after a short look. Other screens it leaves alone. It draws no random
// numbers, so a run stays as deterministic as the game's seed makes it. Its profile says how
// well it plays: how late it sees the beach, how often it decides, how much room it keeps,
// whether it steers and uses cards at all.
#include <deque>
#include <optional>
#include <utility>

#include "bot/BotProfile.h"
#include "bot/BotView.h"

struct BotControls {
  bool up = false, down = false;  // steering held this frame
  int slot = -1;                  // power-up slot to press, -1 none
  std::optional<engine::Vec2> tap;  // tap the screen here (viewport): the next-level button
  bool operator==(const BotControls&) const = default;
};

class Bot {
 public:
  static constexpr float kSight = 10;          // units ahead (toward -x) in which pirates are chased
  static constexpr float kBehindReach = 0.8f;  // units behind the leader a pirate still counts
  static constexpr float kDangerAhead = 3.5f;  // units ahead in which a deadly place is avoided
  static constexpr float kDangerBehind = 1.2f; // units behind, where the followers still walk
  static constexpr float kDeadBand = 0.15f;    // units of height within which the leader is on target
  static constexpr float kBonusPull = 1.5f;    // how much nearer a bonus pirate seems
  static constexpr float kHeightCost = 1.2f;   // a unit of height costs this many units of distance
  static constexpr int kSlotPause = 50;        // frames between two power-up presses
  static constexpr int kFlameHerd = 3;         // the flame burns one of ours: only with this many
  static constexpr float kFlameReach = 1.2f;   // and a pirate this close to the leader to catch it
  static constexpr int kLevelCompleteLook = 50;  // frames the level-complete screen shows first

  explicit Bot(BotProfile profile = BotProfile::Strong()) : _profile(std::move(profile)) {}

  // Called once a frame with what the screen shows now.
  BotControls Decide(const BotView& view);
  const BotProfile& Profile() const { return _profile; }

  // The height the leader heads for, keeping `clearance` from deadly places; its own height
  // when it has nowhere better to go.
  static float TargetY(const BotView& view, float clearance = BotProfile().clearance);
  // Whether the bot uses this card now.
  static bool WantsCard(const BotView& view, const BotView::Slot& slot);

 private:
  // What the bot takes in this frame: its own herd and the screen as they are now, the pirates
  // and deadly places as they were its reaction time ago.
  const BotView& Perceived(const BotView& now);
  BotControls Play(const BotView& view);

  BotProfile _profile;
  std::deque<BotView> _seen;  // the last reactionFrames + 1 views, oldest first
  BotView _perceived;
  BotControls _held;          // the steering last decided
  int _sinceDecision = 0;     // frames of play since the last decision
  int _slotWait = 0;
  int _completeFrames = 0;
};
