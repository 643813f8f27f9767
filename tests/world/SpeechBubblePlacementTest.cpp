// A speech bubble's tail sits on its speaker's mouth, it opens to the right unless that leaves
// the view, it stays inside the view and keeps its size whatever its speaker's scale.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Template.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "tests/support/GameWorldTest.h"

using nlohmann::json;

namespace {

class SpeechBubblePlacementTest : public GameWorldTest {
 protected:
  void SetUp() override {
    GameWorldTest::SetUp();
    const json camera = {{"name", "Camera"},
                         {"position", {0, 0, -10}},
                         {"components", {{{"type", "Camera"}, {"orthographic", true}, {"orthographicSize", 5}}}}};
    Build(camera, {0, 0, -10});
  }
  engine::SceneObject* Build(const json& tree, engine::Vec3 at = {}) {
    std::vector<std::string> errors;
    auto tmpl = engine::Template::FromJson(tree, "test.json", &errors);
    for (const std::string& e : errors) ADD_FAILURE() << e;
    return tmpl ? tmpl->Instantiate(at) : nullptr;
  }
  // A speaker at x, y with its mouth 0.4 above it, scaled, and its bubble shown (with a remark
  // when text is given).
  engine::SceneObject* Speaker(float x, float y, float scale, const std::string& text = "") {
    json placement = {{"type", "SpeechBubblePlacement"},
                      {"_bubble", {{"ref", "Mouth/Bubble"}}},
                      {"_sprite", {{"ref", "Mouth/Bubble/Art:SpriteRenderer"}}}};
    if (!text.empty()) placement["_text"] = {{"ref", "Mouth/Bubble/Text:TextLabel"}};
    const json tree = {
        {"name", "Speaker"},
        {"scale", scale},
        {"children",
         {{{"name", "Mouth"},
           {"position", {0, 0.4}},
           {"components", {placement}},
           {"children",
            {{{"name", "Bubble"},
              {"children",
               {{{"name", "Art"},
                 {"components", {{{"type", "SpriteRenderer"}, {"sprite", {{"resource", "Sprites/UI/Bubble"}}}}}}},
                {{"name", "Text"},
                 {"components",
                  {{{"type", "TextLabel"},
                    {"text", text},
                    {"font", {{"resource", "Fonts/ComicNeue-Bold"}}},
                    {"characterSize", 0.04},
                    {"fontSize", 55},
                    {"anchor", "MiddleCenter"}}}}}}}}}}}}}};
    engine::SceneObject* speaker = Build(tree, {x, y, 0});
    world.RunFrame(0.02f);
    return speaker;
  }
};

TEST_F(SpeechBubblePlacementTest, TailOnTheMouthOpeningRightOrLeftAndAlwaysInsideTheView) {
  struct Case {
    const char* where;
    float x, y, scale;
    bool openLeft;
  };
  const Case cases[] = {
      {"middle", 0, 0, 1, false},        {"big speaker", 0, -2, 3, false}, {"small speaker", 0, -2, 0.3f, false},
      {"right edge", 8.5f, -1, 1, true}, {"top edge", -2, 4.9f, 1, false}, {"left edge", -8.8f, 0, 1, false}};
  const float halfW = 8.889f, halfH = 5;  // the 16:9 view of an orthographic size of 5
  for (const Case& c : cases) {
    engine::SceneObject* speaker = Speaker(c.x, c.y, c.scale);
    engine::SceneObject* bubble = speaker->FindChild("Mouth/Bubble");
    const auto* sprite = bubble->FindChild("Art")->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(sprite->FlipX(), c.openLeft) << c.where;
    EXPECT_NEAR(bubble->LossyScale().x, 1, 1e-4f) << c.where;
    EXPECT_NEAR(bubble->LossyScale().y, 1, 1e-4f) << c.where;
    const auto bounds = sprite->WorldBounds();
    EXPECT_GE(bounds.min.x, -halfW) << c.where;
    EXPECT_LE(bounds.max.x, halfW) << c.where;
    EXPECT_GE(bounds.min.y, -halfH) << c.where;
    EXPECT_LE(bounds.max.y, halfH) << c.where;
    if (std::string(c.where) == "middle" || std::string(c.where) == "big speaker") {
      // Unclamped, the tail tip (lower left of the art) is on the mouth.
      const engine::Vec3 mouth = speaker->FindChild("Mouth")->Position();
      EXPECT_NEAR(bubble->Position().x - 0.766f, mouth.x, 1e-3f) << c.where;
      EXPECT_NEAR(bubble->Position().y - 0.656f, mouth.y, 1e-3f) << c.where;
    }
    engine::Destroy(speaker);
    world.RunFrame(0.02f);
  }
}

TEST_F(SpeechBubblePlacementTest, TheArtShrinksAroundAShortRemarkAndStillHoldsALongOne) {
  struct Case {
    const char* text;
    float maxFit;
  };
  for (const Case& c : {Case{"Arg!", 0.6f}, Case{"Drag yer\nfilthy corpse\nback to\nyer grave", 1.0f}}) {
    engine::SceneObject* speaker = Speaker(0, -2, 1, c.text);
    engine::SceneObject* bubble = speaker->FindChild("Mouth/Bubble");
    const auto art = bubble->FindChild("Art")->GetComponent<engine::SpriteRenderer>()->WorldBounds();
    const auto text = bubble->FindChild("Text")->GetComponent<engine::TextLabel>()->WorldBounds();
    EXPECT_LE(bubble->FindChild("Art")->LocalScale().x, c.maxFit) << c.text;
    EXPECT_NEAR(bubble->FindChild("Text")->LossyScale().x, 1, 1e-4f) << c.text;  // the text never stretches
    EXPECT_GT(text.min.x, art.min.x) << c.text;
    EXPECT_LT(text.max.x, art.max.x) << c.text;
    EXPECT_LT(text.max.y, art.max.y) << c.text;
    // The tail tip still ends on the mouth.
    const engine::Vec3 mouth = speaker->FindChild("Mouth")->Position();
    EXPECT_NEAR(art.min.x + (256.0f / 2 - 98) / 128 * bubble->FindChild("Art")->LocalScale().x, mouth.x, 0.02f)
        << c.text;
    engine::Destroy(speaker);
    world.RunFrame(0.02f);
  }
}

// What is drawn of a speaker's bubble: its art and its remark.
bool Drawn(engine::SceneObject* speaker) {
  engine::SceneObject* bubble = speaker->FindChild("Mouth/Bubble");
  return bubble->FindChild("Art")->GetComponent<engine::SpriteRenderer>()->Enabled() &&
         bubble->FindChild("Text")->GetComponent<engine::TextLabel>()->Enabled();
}

TEST_F(SpeechBubblePlacementTest, SpeakersOutOfSightOrCoveredShowNoBubbleUntilTheirPlaceIsFree) {
  struct Case {
    const char* where;
    float x, y;
    bool drawn;
  };
  // The view is 8.9 units either side and 5 up and down; one speaker talks in the middle.
  const Case cases[] = {{"beside the talker", 0.3f, 0.2f, false}, {"far from the talker", 5, -3, true},
                        {"left of the view", -10, -1, false},     {"right of the view", 9.5f, -1, false},
                        {"below the view", 3, -5.8f, false}};
  for (const Case& c : cases) {
    engine::SceneObject* talker = Speaker(0, 0, 1, "Arg!");
    engine::SceneObject* speaker = Speaker(c.x, c.y, 1, "Grr!");
    world.RunFrame(0.02f);
    EXPECT_TRUE(Drawn(talker)) << c.where;
    EXPECT_EQ(Drawn(speaker), c.drawn) << c.where;
    engine::Destroy(talker);
    world.RunFrame(0.02f);
    world.RunFrame(0.02f);
    // With the talker gone only the view decides.
    EXPECT_EQ(Drawn(speaker), std::string(c.where).find("view") == std::string::npos) << c.where;
    engine::Destroy(speaker);
    world.RunFrame(0.02f);
  }
}

}  // namespace
