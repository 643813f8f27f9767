// The quitter asks the application to end on the first back key, and only once.
#include "menus/Quitter.h"

#include <gtest/gtest.h>

#include "engine/Input.h"
#include "engine/QuitRequest.h"
#include "tests/support/GameWorldTest.h"

namespace {

using Orvane::UI::Quitter;

// Feeds simulated Escape events to a Quitter and checks its state together with the application's
// quit request. Input and the request are global, so both are reset before and after each test.
class QuitterTest : public GameWorldTest {
 protected:
  void SetUp() override {
    GameWorldTest::SetUp();
    engine::Input::Reset();
    engine::ClearQuitRequest();
    quitter = world.CreateObject("Quitter")->AddComponent<Quitter>();
  }
  void TearDown() override {
    engine::ClearQuitRequest();
    engine::Input::Reset();
    GameWorldTest::TearDown();
  }
  void Frame(bool escape) {
    // The press is applied between BeginFrame and RunFrame, so that the component's update sees it
    // as new in this frame.
    engine::Input::BeginFrame();
    if (escape) {
      engine::InputEvent down;
      down.kind = engine::InputEvent::Kind::KeyDown;
      down.key = engine::Key::Escape;
      engine::Input::Apply(down);
    }
    world.RunFrame(0.02f);
  }
  Quitter* quitter = nullptr;
};

TEST_F(QuitterTest, TheBackKeyAsksToQuitOnce) {
  Frame(false);
  EXPECT_EQ(quitter->State(), Quitter::STATE::IDLE);
  EXPECT_FALSE(engine::QuitRequested());
  Frame(true);
  EXPECT_EQ(quitter->State(), Quitter::STATE::QUITTING);
  EXPECT_TRUE(engine::QuitRequested());
  // Cleared so that a repeated request would be visible at the end.
  engine::ClearQuitRequest();
  // The key is released first, so the next press counts as a fresh one.
  engine::InputEvent up;
  up.kind = engine::InputEvent::Kind::KeyUp;
  up.key = engine::Key::Escape;
  engine::Input::BeginFrame();
  engine::Input::Apply(up);
  world.RunFrame(0.02f);
  Frame(true);
  EXPECT_FALSE(engine::QuitRequested());  // quitting already
}

}  // namespace
