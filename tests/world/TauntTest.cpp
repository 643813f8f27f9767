// Speech bubbles: who speaks, when, for how long, what (never the same entry twice in a row),
// and what a request does in each state.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/SettingsStore.h"
#include "engine/SystemLocale.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "game/Loadout.h"
#include "language/Texts.h"
#include "tests/support/GameWorldTest.h"
#include "world/RandomQuote.h"
#include "world/Taunt.h"

using Orvane::Language::Texts;
using TEXTS = Texts::TEXTS;
using nlohmann::json;

namespace {

// Fifty frames make one second, and the timing checks below allow a margin of a few of these steps
// because a change only shows at a frame's end.
constexpr float kDt = 0.02f;

struct Remark {
  std::string text;
  float shownAt;
  // Stays -1 while the bubble has not been seen to close, which can happen to the last remark of a
  // run.
  float hiddenAt = -1;
};

// Builds one speaker per call and watches its bubble from outside. Settings, locale, texts and the
// random seed are shared by the whole process, so they are set before each test and put back
// afterwards.
class TauntTest : public GameWorldTest {
 protected:
  void SetUp() override {
    GameWorldTest::SetUp();
    engine::Settings::Store().DeleteAll();
    engine::SystemLocale::SetOverride("en");
    Texts::Reset();
    // A fixed seed makes the drawn pauses and remarks the same on each run, except where a test
    // injects its own draws.
    engine::Random::Seed(11);
  }
  void TearDown() override {
    Loadout::SetSkin(0);
    engine::Settings::Store().DeleteAll();
    engine::SystemLocale::SetOverride("");
    Texts::Reset();
    GameWorldTest::TearDown();
  }
  // The given fields are merged over the defaults, so a test names only what it changes. Each call
  // replaces the speaker pointer, and the bubble helpers then look at the newest speaker only.
  Taunt* MakeSpeaker(json fields) {
    json taunt = {{"type", "Taunt"}, {"_bubble", {{"ref", "Bubble"}}}, {"_text", {{"ref", "Bubble/Text:TextLabel"}}}};
    taunt.update(fields);
    const json tree = {
        {"name", "Speaker"},
        {"components", {taunt}},
        {"children",
         {{{"name", "Bubble"}, {"children", {{{"name", "Text"}, {"components", {{{"type", "TextLabel"}}}}}}}}}}};
    std::vector<std::string> errors;
    auto tmpl = engine::Template::FromJson(tree, "speaker.json", &errors);
    // Loader messages become non-fatal failures, so a mistyped field name that the loader reports
    // shows up by its own text.
    for (const std::string& e : errors) ADD_FAILURE() << e;
    speaker = tmpl->Instantiate(engine::Vec3{});
    return speaker->GetComponent<Taunt>();
  }
  // Returns JSON text: a flag reads as true and a count as 2, while a string would keep its
  // quotes.
  std::string Field(const Taunt& t, const char* name) const { return engine::WriteComponentFields(t)[name].dump(); }
  bool BubbleShown() const { return speaker->FindChild("Bubble")->ActiveSelf(); }
  std::string LabelText() const { return speaker->FindChild("Bubble/Text")->GetComponent<engine::TextLabel>()->Text(); }
  // Runs frames for a while, noting each remark as the bubble opens and closes.
  void Run(Taunt& taunt, float seconds, std::vector<Remark>& remarks) {
    // Passing kDt itself gives exactly one frame, which lets a test step until a state is reached;
    // 10 s gives 500 frames.
    for (int i = 0; i < static_cast<int>(seconds / kDt); ++i) {
      // Visibility is sampled before the frame so that opening and closing appear as changes
      // across it.
      const bool before = BubbleShown();
      world.RunFrame(kDt);
      const float now = engine::Time::SceneTime();
      if (!before && BubbleShown()) remarks.push_back({LabelText(), now});
      // The list may be empty if the bubble was already open when the run began. As the caller
      // keeps the list, a remark opened in one run can be closed by a later one.
      if (before && !BubbleShown() && !remarks.empty()) remarks.back().hiddenAt = now;
      EXPECT_EQ(BubbleShown(), taunt.State() == Taunt::STATE::TAUNTING) << "at " << now;
    }
  }
  engine::SceneObject* speaker = nullptr;
};

TEST_F(TauntTest, AutomaticRemarksComeAfterAPauseLastTheirTimeAndNeverRepeatInARow) {
  Taunt* taunt = MakeSpeaker({{"_tauntRateMin", 1}, {"_tauntRateMax", 2}, {"_tauntTime", 2.5}});
  std::vector<Remark> remarks;
  Run(*taunt, 60, remarks);
  // The longest cycle is a 2 s pause plus 2.5 s of display, so 60 s holds about 13 of them; 12
  // leaves room for frames lost to redraws.
  ASSERT_GE(remarks.size(), 12u);
  const auto& pirate = Taunt::Remarks(Taunt::MODE::PIRATE, 0);
  // The first pause is measured from scene time 0.
  float lastHidden = 0;
  for (std::size_t i = 0; i < remarks.size(); ++i) {
    const Remark& r = remarks[i];
    bool listed = false;
    for (TEXTS id : pirate) listed |= Texts::Get(id) == r.text;
    EXPECT_TRUE(listed) << r.text;
    if (i > 0) {
      EXPECT_NE(r.text, remarks[i - 1].text) << "remark " << i;
    }
    // The pause is drawn from [1, 2] s; a redraw of the same entry costs a frame each.
    EXPECT_GE(r.shownAt - lastHidden, 1.0f - kDt) << "remark " << i;
    EXPECT_LE(r.shownAt - lastHidden, 2.0f + 4 * kDt) << "remark " << i;
    // The run may end with the last bubble still open, and then there is no duration to check.
    if (r.hiddenAt >= 0) {
      EXPECT_NEAR(r.hiddenAt - r.shownAt, 2.5f, kDt * 1.5f) << "remark " << i;
    }
    // Can be -1 only after the last remark, since another cannot open before this one closes, so
    // no later pause is measured from it.
    lastHidden = r.hiddenAt;
  }
}

TEST_F(TauntTest, MuteChanceSilencesForGoodWhenTheDrawIsAtOrBelowIt) {
  struct Case {
    float chance, draw;
    Taunt::STATE state;
  };
  // A chance of 0 never mutes, even on a draw of 0, although an equal draw mutes at 0.5 and at 1.
  const Case cases[] = {{0, 0, Taunt::STATE::WAITING},
                        {1, 1, Taunt::STATE::DONE},  // a draw of exactly 1 still mutes
                        {0.5f, 0.5f, Taunt::STATE::DONE},
                        {0.5f, 0.51f, Taunt::STATE::WAITING}};
  for (const Case& c : cases) {
    // The draw has to be queued before the speaker exists, so that the mute decision is the one to
    // take it.
    engine::Random::InjectValues({c.draw});
    Taunt* taunt = MakeSpeaker({{"_chanceToBeMute", c.chance}});
    world.RunFrame(kDt);
    EXPECT_EQ(taunt->State(), c.state) << "chance " << c.chance << " draw " << c.draw;
    engine::Destroy(speaker);
    world.RunFrame(kDt);
  }
  engine::Random::InjectValues({1});
  Taunt* mute = MakeSpeaker({{"_chanceToBeMute", 1}});
  std::vector<Remark> remarks;
  // The request is made before the first frame, and a muted speaker must ignore it just as it
  // ignores its own timer.
  mute->Speak();
  Run(*mute, 10, remarks);
  EXPECT_TRUE(remarks.empty());
}

TEST_F(TauntTest, ManualSpeakersTalkOnlyWhenAskedAndWithinASecondAndAHalf) {
  Taunt* taunt = MakeSpeaker({{"_control", "MANUAL"}});
  std::vector<Remark> remarks;
  Run(*taunt, 10, remarks);
  EXPECT_TRUE(remarks.empty());
  // Each request has to yield one remark, no more: the count after request number ask is ask + 1,
  // and 6 s leaves time for the bubble to close again.
  for (int ask = 0; ask < 5; ++ask) {
    const float askedAt = engine::Time::SceneTime();
    taunt->Speak();
    Run(*taunt, 6, remarks);
    ASSERT_EQ(remarks.size(), static_cast<std::size_t>(ask + 1));
    EXPECT_LE(remarks.back().shownAt - askedAt, 1.5f + 2 * kDt);
  }
}

TEST_F(TauntTest, ARequestWhileTalkingIsDroppedWhenTheBubbleCloses) {
  Taunt* taunt = MakeSpeaker({{"_control", "MANUAL"}});
  std::vector<Remark> remarks;
  taunt->Speak();
  // Steps singly to stop on the frame where the bubble opens; 100 frames are 2 s, longer than the
  // 1.5 s a request may wait.
  for (int frame = 0; frame < 100 && taunt->State() != Taunt::STATE::TAUNTING; ++frame) Run(*taunt, kDt, remarks);
  ASSERT_EQ(taunt->State(), Taunt::STATE::TAUNTING);
  taunt->Speak();
  // The request is noted while the bubble is open, but closing clears it instead of starting a
  // second remark.
  EXPECT_EQ(Field(*taunt, "_taunt"), "true");
  Run(*taunt, 10, remarks);
  EXPECT_EQ(remarks.size(), 1u);
  EXPECT_EQ(Field(*taunt, "_taunt"), "false");
  EXPECT_EQ(taunt->State(), Taunt::STATE::WAITING);
}

TEST_F(TauntTest, FallsSilentAfterTheLastAllowedRemarkIsHidden) {
  Taunt* taunt = MakeSpeaker({{"_maxTaunts", 2}});
  std::vector<Remark> remarks;
  Run(*taunt, 30, remarks);
  ASSERT_EQ(remarks.size(), 2u);
  // A positive time proves that the second remark was hidden as well, so the limit does not cut it
  // short or leave it on screen.
  EXPECT_GT(remarks[1].hiddenAt, 0);
  EXPECT_EQ(taunt->State(), Taunt::STATE::DONE);
  EXPECT_EQ(Field(*taunt, "_timesTaunted"), "2");
}

TEST_F(TauntTest, ZombiesSpeakTheirSkinsTwoRemarksByTurns) {
  Loadout::SetSkin(7);
  Taunt* taunt = MakeSpeaker({{"_mode", "ZOMBIE"}});
  // Both Santa lines read "Ho!", so the dump's ids tell the entries apart.
  std::vector<std::string> shown;
  for (int i = 0; i < 8; ++i) {
    // The two inner loops wait for the bubble to open and then to close, so each pass samples a
    // separate remark. Both give up after 500 frames, or 10 s.
    for (int frame = 0; frame < 500 && taunt->State() != Taunt::STATE::TAUNTING; ++frame) world.RunFrame(kDt);
    ASSERT_EQ(taunt->State(), Taunt::STATE::TAUNTING);
    shown.push_back(engine::WriteComponentFields(*taunt)["_shown"].get<std::string>());
    for (int frame = 0; frame < 500 && taunt->State() == Taunt::STATE::TAUNTING; ++frame) world.RunFrame(kDt);
  }
  for (std::size_t i = 0; i < shown.size(); ++i) {
    EXPECT_TRUE(shown[i] == "ZOMBIE_TAUNT_11" || shown[i] == "ZOMBIE_TAUNT_12") << shown[i];
    // With only two entries, forbidding a repeat forces strict alternation between them.
    if (i > 0) {
      EXPECT_NE(shown[i], shown[i - 1]);
    }
  }
}

TEST_F(TauntTest, EveryListHasAtLeastTwoEntriesAndUnknownValuesNone) {
  // A list needs a second entry, or the rule against repeating would leave nothing to say after
  // the first remark.
  for (Taunt::MODE mode : {Taunt::MODE::PIRATE, Taunt::MODE::RUNAWAY_PIRATE, Taunt::MODE::PIG, Taunt::MODE::CHICKEN})
    EXPECT_GE(Taunt::Remarks(mode, 0).size(), 2u) << engine::EnumName(mode);
  for (int skin = 0; skin < 8; ++skin) EXPECT_EQ(Taunt::Remarks(Taunt::MODE::ZOMBIE, skin).size(), 2u) << skin;
  EXPECT_EQ(Taunt::Remarks(Taunt::MODE::PIRATE, 0).size(), 15u);
  EXPECT_EQ(Taunt::Remarks(Taunt::MODE::RUNAWAY_PIRATE, 0).front(), TEXTS::PIRATE_SCREAM_01);
  EXPECT_EQ(Taunt::Remarks(Taunt::MODE::CHICKEN, 0).back(), TEXTS::ANIMAL_TAUNT_04);
  EXPECT_TRUE(Taunt::Remarks(Taunt::MODE::ZOMBIE, 8).empty());
  EXPECT_TRUE(Taunt::Remarks(static_cast<Taunt::MODE>(5), 0).empty());

  Taunt* taunt = MakeSpeaker(json::object());
  // This mode has no remarks, so the speaker keeps DELAYING and never opens an empty bubble.
  taunt->SetMode(static_cast<Taunt::MODE>(5));
  std::vector<Remark> remarks;
  Run(*taunt, 10, remarks);
  EXPECT_TRUE(remarks.empty());
  EXPECT_EQ(taunt->State(), Taunt::STATE::DELAYING);
}

TEST_F(TauntTest, RemarksUseTheirLanguagesTextAndSizeAndConnectedBubblesFollowChanges) {
  // Manual control keeps the timer from opening the bubble, so what appears below comes from the
  // calls made here.
  Taunt* taunt = MakeSpeaker({{"TestTaunt", "PIRATE_TAUNT_09"}, {"_control", "MANUAL"}});
  world.RunFrame(kDt);
  // A remark on screen follows a change of language.
  taunt->SetTaunt(TEXTS::PIRATE_TAUNT_08);
  // Before ConnectToLang a change of language rewrites the label but leaves the bubble hidden;
  // after it, the change also opens the bubble.
  Texts::SetCurrentLanguage(Texts::LANGUAGE::GERMAN);
  EXPECT_EQ(LabelText(), "Das sind\nMonster!");
  EXPECT_FALSE(BubbleShown());

  taunt->ConnectToLang();
  Texts::SetCurrentLanguage(Texts::LANGUAGE::FRENCH);
  EXPECT_TRUE(BubbleShown());
  EXPECT_EQ(LabelText(), "Mille\nsabords !");
  EXPECT_FLOAT_EQ(speaker->FindChild("Bubble/Text")->GetComponent<engine::TextLabel>()->CharacterSize(), 0.05f);
}

TEST(RandomQuoteTable, EightFixedEnglishLinesAndTheDrawPicksOne) {
  ASSERT_EQ(RandomQuote::quotes.size(), 8u);
  EXPECT_STREQ(RandomQuote::quotes[0], "No,\nI am your\nfather!");
  EXPECT_STREQ(RandomQuote::quotes[4], "Such\nheroic\nnonsene.");
  EXPECT_STREQ(RandomQuote::quotes[7], "Can you fly,\nBobby?");
}

class RandomQuoteTest : public GameWorldTest {};

TEST_F(RandomQuoteTest, ShowsTheQuoteTheDrawPicksWhenCreated) {
  struct Case {
    float draw;
    int index;
  };
  // Eight lines share the range from 0 to 1: 0.5 falls on index 4, 0.999 on 7, and a draw of
  // exactly 1 must stay on the last line instead of running past it.
  for (const Case c : {Case{0, 0}, Case{0.5f, 4}, Case{0.999f, 7}, Case{1, 7}}) {
    engine::Random::InjectValues({c.draw});
    const json tree = {
        {"name", "Quote"},
        {"components", {{{"type", "TextLabel"}}, {{"type", "RandomQuote"}, {"quote", {{"ref", ".:TextLabel"}}}}}}};
    std::vector<std::string> errors;
    engine::SceneObject* o = engine::Template::FromJson(tree, "quote.json", &errors)->Instantiate(engine::Vec3{});
    // Read without running a frame, so the quote has to be in place as soon as the object is
    // instantiated.
    EXPECT_EQ(o->GetComponent<engine::TextLabel>()->Text(), RandomQuote::quotes[c.index]) << c.draw;
  }
}

}  // namespace
