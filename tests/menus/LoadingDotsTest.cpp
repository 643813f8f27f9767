// The loading label's dots: one at once, then one more per half second of real time, back to
// one after three, also while the game's clock stands still.
#include "menus/LoadingDots.h"

#include <gtest/gtest.h>

#include "engine/Time.h"
#include "tests/support/GameWorldTest.h"

namespace {

class TestDots : public LoadingDots {
 public:
  void Show(engine::TextLabel* label) { _dots = label; }
};

class LoadingDotsTest : public GameWorldTest {};

TEST_F(LoadingDotsTest, CyclesOnRealTimeEvenWhenTheGameIsPaused) {
  engine::SceneObject* object = world.CreateObject("Loading");
  object->SetActive(false);
  engine::TextLabel* label = object->AddComponent<engine::TextLabel>();
  object->AddComponent<TestDots>()->Show(label);
  engine::Time::SetTimeScale(0);
  object->SetActive(true);
  std::vector<std::string> seen{label->Text()};
  for (int frame = 0; frame < 90; ++frame) {  // 1.8 seconds
    world.RunFrame(0.02f);
    if (seen.empty() || seen.back() != label->Text()) seen.push_back(label->Text());
  }
  engine::Time::SetTimeScale(1);
  EXPECT_EQ(seen, (std::vector<std::string>{".", "..", "...", "."}));
}

}  // namespace
