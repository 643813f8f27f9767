// The bot's decisions from what it sees, and the key events they become.
#include "bot/Bot.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "bot/BotDriver.h"
#include "engine/Platform.h"
#include "tests/support/CaseName.h"

namespace {

using POWER_UP = PowerUpManager::POWER_UP;
using STATE = Game::STATE;

// A herd leader at (0, 0) in play, free to use heights -4 to 3.
BotView InPlay() {
  // The band's heights come from BotView's own defaults. A herd of 4 is large enough that the
  // flame card is not held back for lack of zombies.
  BotView v;
  v.hasGame = true;
  v.state = STATE::IDLE;
  v.hasLeader = true;
  v.leader = {0, 0};
  v.herdSize = 4;
  return v;
}

// Heights come first here, while Danger itself takes both x bounds first. The default width of -20
// to 20 reaches well past the leader on both sides, so the strip cannot be passed by its end.
BotView::Danger Strip(float minY, float maxY, float minX = -20, float maxX = 20) { return {minX, maxX, minY, maxY}; }

// One view and the keys a new bot should hold after a single look at it.
struct SteerCase {
  const char* name;
  BotView view;
  bool up, down;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the type's namespace.
// Without it a failing case would print as raw bytes.
void PrintTo(const SteerCase& c, std::ostream* os) { *os << c.name; }

// Each case gets its own bot, so no reaction delay or held key carries over from another.
class BotSteering : public ::testing::TestWithParam<SteerCase> {};

TEST_P(BotSteering, HoldsTheKeyTowardWhereTheLeaderShouldGo) {
  Bot bot;
  const BotControls c = bot.Decide(GetParam().view);
  EXPECT_EQ(c.up, GetParam().up);
  EXPECT_EQ(c.down, GetParam().down);
}

// Starts from InPlay and replaces what a case varies. In the nested braces the innermost pair is
// the enemy's position; a value after it, as in {{-4.5f, 1}, true}, sets the bonus flag.
BotView With(std::vector<BotView::Enemy> enemies, std::vector<BotView::Danger> dangers = {},
             STATE state = STATE::IDLE, engine::Vec2 leader = {0, 0}) {
  BotView v = InPlay();
  v.enemies = std::move(enemies);
  v.dangers = std::move(dangers);
  v.state = state;
  v.leader = leader;
  return v;
}

// Ahead means toward negative x. In the bonus case the pirates are about 4.1 and 4.6 away, so the
// bonus one wins although slightly farther. In the case of the leader inside a strip from -0.3 to
// 0.6, the way out is 0.3 down against 0.6 up, hence Down. A pirate only 0.1 higher counts as
// level, which keeps the bot from twitching between keys.
INSTANTIATE_TEST_SUITE_P(
    Cases, BotSteering,
    ::testing::Values(
        SteerCase{"pirate ahead above", With({{{-5, 2}}}), true, false},
        SteerCase{"pirate ahead below", With({{{-5, -2}}}), false, true},
        SteerCase{"pirate ahead level", With({{{-5, 0.1f}}}), false, false},
        SteerCase{"nearest pirate wins over a farther one", With({{{-2, -1}}, {{-9, 2}}}), false, true},
        SteerCase{"pirate far behind is ignored", With({{{6, 2}}}), false, false},
        SteerCase{"pirate beyond sight is ignored", With({{{-15, 2}}}), false, false},
        SteerCase{"bonus pirate wins when about as close", With({{{-4, -1}}, {{-4.5f, 1}, true}}), true, false},
        SteerCase{"while storming the beach it still chases", With({{{-5, 2}}}, {}, STATE::STORMING_BEACH), true, false},
        SteerCase{"pirate above the band: goes only to its top", With({{{-5, 9}}}, {}, STATE::IDLE, {0, 3}), false, false},
        SteerCase{"pirate inside surf: stops below it", With({{{-5, 2}}}, {Strip(1.2f, 6)}, STATE::IDLE, {0, 0.4f}),
                  false, false},
        SteerCase{"a deadly strip between leader and pirate is not crossed", With({{{-5, 2}}}, {Strip(0.8f, 1.2f)}),
                  false, false},
        SteerCase{"a deadly place the leader is in: leaves it the near way", With({}, {Strip(-0.3f, 0.6f)}), false, true},
        SteerCase{"a deadly place far ahead does not matter yet", With({{{-9, 2}}}, {Strip(0.8f, 1.2f, -9, -8)}), true,
                  false},
        SteerCase{"paused: lets go", With({{{-5, 2}}}, {}, STATE::PAUSED), false, false},
        SteerCase{"intro playing: lets go", With({{{-5, 2}}}, {}, STATE::SHOWING_ANIMATION), false, false},
        SteerCase{"game over: lets go", With({{{-5, 2}}}, {}, STATE::LOADING_AD), false, false}),
    [](const auto& info) { return testcase::CaseName(info.param.name); });

// The view still has a pirate and a leader position of (0, 0); hasLeader alone must stop the bot.
// Comparing with default controls also rules out a card press or a tap.
TEST(BotSteering, WithoutALeaderNothingIsHeld) {
  BotView v = With({{{-5, 2}}});
  v.hasLeader = false;
  Bot bot;
  EXPECT_EQ(bot.Decide(v), BotControls{});
}

// Each slot pairs a power-up with whether it can be paid for. The expected slot is a zero-based
// index into that list.
struct CardCase {
  const char* name;
  std::vector<BotView::Slot> slots;
  int herd;
  int slot;  // pressed, -1 none
  std::vector<BotView::Enemy> enemies = {{{-1, 0.5f}}};  // a pirate at the leader's side
};

void PrintTo(const CardCase& c, std::ostream* os) { *os << c.name; }

class BotCards : public ::testing::TestWithParam<CardCase> {};

// Only the first decision is checked, so the pause between presses plays no part.
TEST_P(BotCards, UsesTheFirstCardItWantsAndCanPayFor) {
  BotView v = InPlay();
  v.slots = GetParam().slots;
  v.herdSize = GetParam().herd;
  v.enemies = GetParam().enemies;
  Bot bot;
  EXPECT_EQ(bot.Decide(v).slot, GetParam().slot);
}

// The flame cases mark its limits: a herd of 3 may use it and a herd of 2 may not, and a pirate 4
// units away is too far to catch it. Boost needs no pirate at all. In the last case a herd of 1
// rules out the flame in slot 0, and the search goes on to slot 1 instead of giving up.
INSTANTIATE_TEST_SUITE_P(
    Cases, BotCards,
    ::testing::Values(CardCase{"no cards", {}, 4, -1},
                      CardCase{"an affordable boost", {{POWER_UP::BOOST, true}}, 4, 0},
                      CardCase{"too dear", {{POWER_UP::BERSERKER, false}}, 4, -1},
                      CardCase{"the first it can pay for", {{POWER_UP::BERSERKER, false}, {POWER_UP::BOOST, true}}, 4, 1},
                      CardCase{"flame with a herd to spare", {{POWER_UP::FLAME_ON, true}}, 3, 0},
                      CardCase{"flame would burn the last zombies", {{POWER_UP::FLAME_ON, true}}, 2, -1},
                      CardCase{"flame with no pirate to catch it", {{POWER_UP::FLAME_ON, true}}, 5, -1, {{{-4, 0}}}},
                      CardCase{"boost with no pirate near", {{POWER_UP::BOOST, true}}, 5, 0, {}},
                      CardCase{"skips the flame for the next card", {{POWER_UP::FLAME_ON, true}, {POWER_UP::INCREASE_HORDE, true}},
                               1, 1}),
    [](const auto& info) { return testcase::CaseName(info.param.name); });

// The pause is counted in calls to Decide, one per frame.
TEST(BotCards, WaitsBetweenTwoPressesAndNeverPressesOutOfPlay) {
  BotView v = InPlay();
  v.slots = {{POWER_UP::BOOST, true}, {POWER_UP::BOOST, true}};
  Bot bot;
  EXPECT_EQ(bot.Decide(v).slot, 0);
  // The press is call 0, so calls 1 to kSlotPause - 1 must be silent and call kSlotPause presses
  // again. The same affordable cards are on offer throughout, so the pause is what holds the bot
  // back.
  for (int f = 1; f < Bot::kSlotPause; ++f) ASSERT_EQ(bot.Decide(v).slot, -1) << "frame " << f;
  EXPECT_EQ(bot.Decide(v).slot, 0);

  // A new bot has no pause running, so a missing press here can only come from the state.
  v.state = STATE::PAUSED;
  Bot paused;
  EXPECT_EQ(paused.Decide(v).slot, -1);
}

// The view never changes, as if the first tap had no effect, so the bot has to try again after
// another full look.
TEST(BotLevelComplete, TapsTheNextLevelButtonAfterALookAndAgainIfStillThere) {
  BotView v = InPlay();
  v.state = STATE::SHOWING_LEVEL_COMPLETE;
  v.nextLevelButton = engine::Vec2{0.4f, 0.2f};
  Bot bot;
  std::vector<int> presses;
  // Frames count from 1 here, so the tap falls on the last frame of each look: kLevelCompleteLook,
  // then twice that.
  for (int f = 1; f <= 2 * Bot::kLevelCompleteLook; ++f)
    if (const BotControls c = bot.Decide(v); c.tap) {
      presses.push_back(f);
      EXPECT_EQ(*c.tap, *v.nextLevelButton);
    }
  EXPECT_EQ(presses, (std::vector<int>{Bot::kLevelCompleteLook, 2 * Bot::kLevelCompleteLook}));

  // No button shown: nothing to press.
  v.nextLevelButton.reset();
  // A new bot starts its look from zero, and three whole looks would reveal a late tap as well.
  Bot blind;
  for (int f = 0; f < 3 * Bot::kLevelCompleteLook; ++f) ASSERT_FALSE(blind.Decide(v).tap);

  // Other screens are left alone.
  for (STATE s : {STATE::SHOWING_GAME_OVER, STATE::PAUSED, STATE::SHOWING_HINTS}) {
    v.state = s;
    Bot other;
    for (int f = 0; f < 3 * Bot::kLevelCompleteLook; ++f) ASSERT_FALSE(other.Decide(v).tap);
  }
}

// The first frame (from 0) at which the bot holds Up, when a pirate above shows from frame 10 on.
int FirstUp(const BotProfile& profile) {
  // Ten frames without a pirate come first, so a bot that reacts late still has an empty view to
  // act on when the pirate appears. The result is -1 if Up is not held within 200 frames, far
  // beyond the slowest expected answer of 45.
  Bot bot(profile);
  for (int f = 0; f < 200; ++f)
    if (bot.Decide(f < 10 ? InPlay() : With({{{-5, 2}}})).up) return f;
  return -1;
}

// The same scene is shown to each profile, so the differences in the answer come from the profile
// alone.
TEST(BotProfiles, WeakReactsLateAndDecidesSeldomIdleNeverSteers) {
  EXPECT_EQ(FirstUp(BotProfile::Strong()), 10);
  // Seen 25 frames late (at 35), acted on at the next decision (every 15 frames: 45).
  EXPECT_EQ(FirstUp(BotProfile::Weak()), 45);
  // Here -1 means that Up was not held in any of the 200 frames.
  EXPECT_EQ(FirstUp(BotProfile::Idle()), -1);
  // Every preset must be found again under its own name; an unknown name gives an empty result,
  // not a default profile.
  for (const BotProfile& p : BotProfile::Presets()) EXPECT_EQ(BotProfile::Named(p.name)->name, p.name);
  EXPECT_FALSE(BotProfile::Named("expert"));
}

// Decisions fall on frames 0, 15, 30 and 45. Between them the last keys must stay down, or the
// leader would move in jerks.
TEST(BotProfiles, WeakHoldsItsKeysBetweenDecisions) {
  Bot bot(BotProfile::Weak());
  BotView above = With({{{-5, 2}}}), below = With({{{-5, -2}}});
  // Up is held from frame 0 on: the delay holds back changes in what is seen, not the very first
  // view.
  for (int f = 0; f < 15; ++f) ASSERT_TRUE(bot.Decide(above).up) << f;
  // The pirate goes below; the bot sees it 25 frames later and acts at its next decision.
  std::vector<int> downs;
  // The change at frame 15 is seen at frame 40, and the next decision after that is at 45. Until
  // then the bot still acts on the pirate above.
  for (int f = 15; f < 75; ++f)
    if (bot.Decide(below).down) downs.push_back(f);
  ASSERT_FALSE(downs.empty());
  EXPECT_EQ(downs.front(), 45);
  // Frames 45 to 74 are 30 frames, so a gap in the holding would show as a smaller count.
  EXPECT_EQ(downs.size(), 30u);  // and holds it from then on
}

// TargetY is called directly, so delay and decision rate do not matter, only the clearance passed
// in.
TEST(BotProfiles, WeakKeepsLessClearanceFromDeadlyPlaces) {
  // A deadly strip just above the leader, a pirate between them.
  const BotView v = With({{{-5, 0.2f}}}, {Strip(0.6f, 1.0f)}, STATE::IDLE, {0, -1});
  // The strip starts at 0.6 and the target stays 0.75 below it, short of the pirate's 0.2.
  EXPECT_NEAR(Bot::TargetY(v, BotProfile::Strong().clearance), -0.15f, 1e-5f);
  // The smaller clearance leaves the pirate's own height of 0.2 allowed, so the bot goes all the
  // way to it.
  EXPECT_NEAR(Bot::TargetY(v, BotProfile::Weak().clearance), 0.2f, 1e-5f);
}

// Steering is not the only difference between profiles: cards are for the strong one, while going
// on to the next level must work for all, or a run would stop there.
TEST(BotProfiles, OnlyTheStrongProfileUsesCardsAndEveryOneGoesOnFromLevelComplete) {
  BotView cards = InPlay();
  cards.slots = {{POWER_UP::BOOST, true}};
  BotView complete = InPlay();
  complete.state = STATE::SHOWING_LEVEL_COMPLETE;
  complete.nextLevelButton = engine::Vec2{0.4f, 0.2f};
  for (const BotProfile& p : BotProfile::Presets()) {
    // Separate bots for cards and for the tap keep one check's counters out of the other.
    Bot bot(p);
    int pressed = -1;
    // Thirty frames cover the weak profile's 25-frame delay and two of its decision intervals, so
    // a card press would have had time to show. The loop ends at the first press.
    for (int f = 0; f < 30 && pressed < 0; ++f) pressed = bot.Decide(cards).slot;
    EXPECT_EQ(pressed, p.name == "strong" ? 0 : -1) << p.name;
    Bot next(p);
    bool tapped = false;
    // The tap must come within one look for each preset, so the weak profile's delay may not
    // lengthen the wait. Once tapped, the short circuit stops asking the bot.
    for (int f = 0; f < Bot::kLevelCompleteLook; ++f) tapped = tapped || next.Decide(complete).tap.has_value();
    EXPECT_TRUE(tapped) << p.name;
  }
}

// The key events a run of decisions becomes: held keys change only on edges, presses last a frame.
TEST(BotDriverKeys, HeldKeysGoDownAndUpOnChangePressesLastOneFrame) {
  using Kind = engine::InputEvent::Kind;
  using engine::Key;
  // A single driver is used for all the frames below, because it remembers which keys and pointer
  // are down. Press needs no running game.
  BotDriver driver{engine::AppOptions{}};
  // Keeps only the kind and key of each event, in order; a tap's position is not compared.
  auto frame = [&](BotControls c) {
    std::vector<engine::InputEvent> events;
    driver.Press(c, events);
    std::vector<std::pair<Kind, Key>> out;
    for (const auto& e : events) out.emplace_back(e.kind, e.key);
    return out;
  };
  using Events = std::vector<std::pair<Kind, Key>>;
  // Sets all fields in one call; a slot of -1 means no card.
  auto controls = [](bool up, bool down, int slot, std::optional<engine::Vec2> tap = std::nullopt) {
    BotControls c;
    c.up = up;
    c.down = down;
    c.slot = slot;
    c.tap = tap;
    return c;
  };
  // Going from nothing held to Up gives one event, and the same controls again give none.
  EXPECT_EQ(frame(controls(true, false, -1)), (Events{{Kind::KeyDown, Key::Up}}));
  EXPECT_EQ(frame(controls(true, false, -1)), Events{});
  // The release of Up comes before the press of Down, so both are never down together. Slot 2
  // becomes Num3 because slots count from 0 and the number keys from 1.
  EXPECT_EQ(frame(controls(false, true, 2)),
            (Events{{Kind::KeyUp, Key::Up}, {Kind::KeyDown, Key::Down}, {Kind::KeyDown, Key::Num3}}));
  // Last frame's card key is released first, then the held key, and only then does the tap go
  // down. Pointer events carry no key, hence Unknown.
  EXPECT_EQ(frame(controls(false, false, -1, engine::Vec2{0.5f, 0.3f})),
            (Events{{Kind::KeyUp, Key::Num3}, {Kind::KeyUp, Key::Down}, {Kind::PointerDown, Key::Unknown}}));
  // Empty controls still owe the release of the pointer; after that nothing is down and the next
  // frame is silent.
  EXPECT_EQ(frame({}), (Events{{Kind::PointerUp, Key::Unknown}}));
  EXPECT_EQ(frame({}), Events{});
}

}  // namespace
