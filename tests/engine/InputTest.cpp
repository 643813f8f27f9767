#include <gtest/gtest.h>

#include "engine/CommandLine.h"
#include "engine/Input.h"
#include "engine/InputScript.h"
#include "engine/Replay.h"

using namespace engine;

TEST(InputScript, ParsesTimelineAndRejectsBadLines) {
  auto script = InputScript::Parse("# comment\n60 key_down Up\n\n120 key_up Up\n200 tap 0.5 0.25\n90 key_press Escape\n");
  ASSERT_TRUE(script);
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
      {"-3 key_down Up", "bad frame number"},        {"5 key_down Up Down", "unexpected"}};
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
  Input::BeginFrame();
  EXPECT_FALSE(Input::KeyPressed(Key::Down));
  EXPECT_TRUE(Input::KeyHeld(Key::Down));
  EXPECT_TRUE(Input::PointerHeld());
  Input::Apply({InputEvent::Kind::KeyUp, {}, Key::Down});
  Input::Apply({InputEvent::Kind::PointerUp, {0.3f, 0.8f}, Key::Unknown});
  EXPECT_TRUE(Input::KeyReleased(Key::Down));
  EXPECT_TRUE(Input::PointerUp());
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
  auto bench = CommandLine::Parse({"--bench", "--benchmark_filter=X"});
  EXPECT_TRUE(bench.options.bench);
  EXPECT_EQ(bench.options.benchArgs, std::vector<std::string>{"--benchmark_filter=X"});
  for (auto args : std::vector<std::vector<std::string>>{
           {"--frobnicate"}, {"--frames"}, {"--frames", "ten"}, {"--dump", "state.json"}, {"--dump", "0:x"},
           {"--seed", "-1"}}) {
    EXPECT_FALSE(CommandLine::Parse(args).error.empty()) << args[0];
  }
}

TEST(Replay, RoundTripsThroughText) {
  Replay r;
  r.seed = 42;
  r.gameVersion = GameVersion();
  r.physicsVersion = PhysicsVersion();
  r.scene = "sandbox";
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
