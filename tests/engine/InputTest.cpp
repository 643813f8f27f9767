/*
 * Checks the input side of the engine: scripts of timed events, the per-frame key and pointer
 * state, command line options and replays. A script parses into events looked up by frame, and a
 * replay carries such a script after a header with the seed and scene, so both are written to text
 * and parsed again to compare events. Parse failures are judged by their error text, mostly by a
 * fragment of it. Input is reached through static calls, so its state outlives a test and is reset
 * at both ends.
 */
#include <gtest/gtest.h>

#include "engine/CommandLine.h"
#include "engine/Input.h"
#include "engine/InputScript.h"
#include "engine/Replay.h"

using namespace engine;

TEST(InputScript, ParsesTimelineAndRejectsBadLines) {
  // Frame 90 stands after 200 here, and a comment and a blank line are mixed in; none of this may
  // disturb the lookup by frame. A tap or key_press is one line but two events: the tap at 200
  // releases at 201, the key_press at 90 at 91.
  auto script = InputScript::Parse("# comment\n60 key_down Up\n\n120 key_up Up\n200 tap 0.5 0.25\n90 key_press Escape\n");
  ASSERT_TRUE(script);
  // Stops the test on a wrong count, since indexing an empty list below would be undefined.
  ASSERT_EQ(script->EventsAt(60).size(), 1u);
  EXPECT_EQ(script->EventsAt(60)[0].key, Key::Up);
  EXPECT_EQ(script->EventsAt(201)[0].kind, InputEvent::Kind::PointerUp);
  EXPECT_EQ(script->EventsAt(91)[0].kind, InputEvent::Kind::KeyUp);
  EXPECT_EQ(script->EventsAt(200)[0].position, Vec2(0.5f, 0.25f));
  auto again = InputScript::Parse(script->ToText());
  ASSERT_TRUE(again);
  EXPECT_EQ(again->All(), script->All());

  const std::pair<const char*, const char*> bad[] = {
      {"x key_down Up", "line 1: bad frame number"}, {"5 key_down Hyper", "unknown key"},
      {"5 tap 0.5", "expected a position"},          {"5 jump", "unknown event"},
      {"-3 key_down Up", "bad frame number"},        {"5 key_down Up Down", "unexpected"},
      // The event after a press or tap lands on frame + 1, which must not overflow.
      {"9223372036854775807 key_press Up", "bad frame number"},
      {"2000000001 tap 0.5 0.5", "bad frame number \"2000000001\" (0 to 2000000000)"},
      // ... nor fall past the last frame, where the recorded text would not read back.
      {"2000000000 key_press Z", "\"key_press\" at the last frame leaves no frame for its release"},
      {"2000000000 tap 0.5 0.5", "\"tap\" at the last frame"},
      {"2000000000 pad_press A", "\"pad_press\" at the last frame"},
      {"5 pointer_move 5000 0.5", "expected a position x y (each -1000 to 1000)"}};
  // The highest frames that still work: a press at 1999999999 releases at 2000000000, the last
  // frame, and a plain key_down there needs no release of its own.
  EXPECT_TRUE(InputScript::Parse("1999999999 key_press Z\n2000000000 key_down Z\n"));
  for (const auto& [text, expected] : bad) {
    std::string error;
    EXPECT_FALSE(InputScript::Parse(text, &error)) << text;
    EXPECT_NE(error.find(expected), std::string::npos) << error;
  }
}

TEST(Input, PressedAndReleasedLastOneFrame) {
  Input::Reset();
  Input::BeginFrame();
  Input::Apply({InputEvent::Kind::KeyDown, {}, Key::Down});
  Input::Apply({InputEvent::Kind::PointerDown, {0.2f, 0.8f}, Key::Unknown});
  EXPECT_TRUE(Input::KeyPressed(Key::Down));
  EXPECT_TRUE(Input::PointerDown());
  // A new frame clears the pressed edge but not the held state, so events have to be applied after
  // BeginFrame to be seen as pressed in that frame.
  Input::BeginFrame();
  EXPECT_FALSE(Input::KeyPressed(Key::Down));
  EXPECT_TRUE(Input::KeyHeld(Key::Down));
  EXPECT_TRUE(Input::PointerHeld());
  Input::Apply({InputEvent::Kind::KeyUp, {}, Key::Down});
  Input::Apply({InputEvent::Kind::PointerUp, {0.3f, 0.8f}, Key::Unknown});
  EXPECT_TRUE(Input::KeyReleased(Key::Down));
  EXPECT_TRUE(Input::PointerUp());
  // The release carries its own position, which replaces the 0.2 of the press.
  EXPECT_EQ(Input::PointerPosition(), Vec2(0.3f, 0.8f));
  Input::Reset();
}

TEST(CommandLine, OptionsAndErrors) {
  auto ok = CommandLine::Parse({"--headless", "--frames", "300", "--seed", "7", "--scene", "sandbox", "--dump",
                                "300:state.json", "--screenshot", "60:a.png", "--data-dir", "/tmp/x"});
  EXPECT_TRUE(ok.error.empty());
  EXPECT_TRUE(ok.options.headless);
  EXPECT_EQ(ok.options.frames, 300);
  EXPECT_EQ(ok.options.seed, 7u);
  ASSERT_EQ(ok.options.dumps.size(), 1u);
  EXPECT_EQ(ok.options.dumps[0], (std::pair<long, std::string>{300, "state.json"}));
  auto bot = CommandLine::Parse({"--bot", "--run-summary", "run.json"});
  EXPECT_TRUE(bot.error.empty());
  EXPECT_TRUE(bot.options.bot);
  EXPECT_EQ(bot.options.runSummaryFile, "run.json");
  // The argument after --bot was another option, so it is not taken as a profile name.
  EXPECT_EQ(bot.options.botProfile, "");
  EXPECT_FALSE(ok.options.bot);
  // A profile name may follow --bot, at the end or before the next option.
  EXPECT_EQ(CommandLine::Parse({"--bot", "weak"}).options.botProfile, "weak");
  auto named = CommandLine::Parse({"--bot", "idle", "--seed", "3"});
  EXPECT_TRUE(named.error.empty());
  EXPECT_EQ(named.options.botProfile, "idle");
  EXPECT_EQ(named.options.seed, 3u);
  // In turn: an unknown option, a missing value, a word for a number, a dump without its frame,
  // frame 0, a negative seed, and two options given alone.
  for (auto args : std::vector<std::vector<std::string>>{
           {"--frobnicate"}, {"--frames"}, {"--frames", "ten"}, {"--dump", "state.json"}, {"--dump", "0:x"},
           {"--seed", "-1"}, {"--run-summary"}, {"--bench"}}) {
    EXPECT_FALSE(CommandLine::Parse(args).error.empty()) << args[0];
  }
  // A dump or screenshot after the last frame would never be written: said at once.
  EXPECT_EQ(CommandLine::Parse({"--frames", "10", "--dump", "11:x.json"}).error,
            "--dump at frame 11 is after the last frame (--frames 10)");
  // Here --frames comes after the option it limits, so the check cannot depend on the order of the
  // arguments.
  EXPECT_EQ(CommandLine::Parse({"--screenshot", "60:a.png", "--frames", "59"}).error,
            "--screenshot at frame 60 is after the last frame (--frames 59)");
  EXPECT_TRUE(CommandLine::Parse({"--dump", "600:x.json"}).error.empty());  // no --frames: runs until quit
}

TEST(Replay, RoundTripsThroughText) {
  Replay r;
  r.seed = 42;
  r.gameVersion = GameVersion();
  r.physicsVersion = PhysicsVersion();
  r.scene = "sandbox";
  // Rounded to six digits, 0.1234567 would read back as a different float, so this position tests
  // the precision of the text.
  r.input.Add(3, {InputEvent::Kind::PointerDown, {0.1234567f, 0.7654321f}, Key::Unknown});
  r.input.Add(9, {InputEvent::Kind::KeyDown, {}, Key::Escape});
  std::string error;
  auto back = Replay::Parse(r.ToText(), &error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->seed, 42u);
  EXPECT_EQ(back->scene, "sandbox");
  EXPECT_EQ(back->physicsVersion, PhysicsVersion());
  EXPECT_EQ(back->input.All(), r.input.All());
  EXPECT_FALSE(Replay::Parse("not a replay", &error));
}

TEST(Replay, AcceptsCrlfAndRefusesBadSeeds) {
  std::string error;
  // A carriage return left on a line would end up in the scene name or the key name.
  auto crlf = Replay::Parse("bonetide-replay 1\r\nseed 7\r\nscene sandbox\r\ninput\r\n5 key_down Up\r\n", &error);
  ASSERT_TRUE(crlf) << error;
  EXPECT_EQ(crlf->seed, 7u);
  EXPECT_EQ(crlf->scene, "sandbox");
  EXPECT_EQ(crlf->input.EventsAt(5).size(), 1u);
  // 4294967296 is one more than 32 bits hold and the next value exceeds even 64 bits; the others
  // have trailing letters, a sign or no digits.
  for (const char* seed : {"12abc", "-1", "4294967296", "99999999999999999999", "", "+5"}) {
    const std::string text = std::string("bonetide-replay 1\nseed ") + seed + "\ninput\n";
    EXPECT_FALSE(Replay::Parse(text, &error)) << seed;
    EXPECT_NE(error.find("bad seed"), std::string::npos) << seed << ": " << error;
  }
}
