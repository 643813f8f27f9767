// The two tuning screens against the settings store: what the wave screen shows from an empty
// store, what "Set" stores (a total off 100 % included), and what the control screen saves;
// fields whose text is not a number are reported and not stored.
#include <string>
#include <vector>

#include "engine/SettingsStore.h"
#include "game/GameSettings.h"
#include "tests/ui/UiWorld.h"
#include "tools/tuning/ControlTweak.h"
#include "tools/tuning/GameSettings.h"
#include "ui/InputField.h"
#include "ui/Slider.h"

using Orvane::UI::InputField;
using Orvane::UI::Slider;

namespace {

// Builds an object carrying an InputField whose label sits on a child named Text. A reference is
// written as an object path, a colon and a component type, so Field("Interval") points its label
// at "Interval/Text:TextLabel".
nlohmann::json Field(const std::string& name) {
  return {{"name", name},
          {"components", {{{"type", "InputField"}, {"_label", {{"ref", name + "/Text:TextLabel"}}}}}},
          {"children", {{{"name", "Text"}, {"components", {{{"type", "TextLabel"}}}}}}}};
}
nlohmann::json Label(const std::string& name) { return {{"name", name}, {"components", {{{"type", "TextLabel"}}}}}; }
nlohmann::json Ref(const std::string& path) { return {{"ref", path}}; }

// Every test starts from an empty in-memory store and leaves the defaults behind.
class TuningScreenTest : public UiWorldTest {
 protected:
  void SetUp() override {
    UiWorldTest::SetUp();
    // The reload follows the base set-up so that the settings are read again in the state the test
    // starts from; values changed by an earlier test would otherwise still be in force.
    GameSettings::Reload();
  }
  void TearDown() override {
    UiWorldTest::TearDown();
    // Same order as in SetUp: the base fixture tears down first, then the settings are read again
    // without this test's values.
    GameSettings::Reload();
  }
  std::string Text(const std::string& path) { return Get<InputField>(path)->Text(); }
};

class WaveScreenTest : public TuningScreenTest {
 protected:
  void SetUp() override {
    TuningScreenTest::SetUp();
    nlohmann::json objects = nlohmann::json::array();
    nlohmann::json groups = nlohmann::json::array();
    // Counting starts at 1 to match the setting keys. The position in the groups array ties a
    // field to its share, so "Group7" has to be pushed seventh to end up under SPAWN_GROUP_7.
    for (int i = 1; i <= 7; ++i) {
      objects.push_back(Field("Group" + std::to_string(i)));
      groups.push_back(Ref("Group" + std::to_string(i) + ":InputField"));
    }
    for (const char* name : {"Splitters", "Interval", "CellsPerInterval", "MinSpeed", "MaxSpeed"})
      objects.push_back(Field(name));
    objects.push_back(Label("Total"));
    objects.push_back(Label("Message"));
    objects.push_back({{"name", "Screen"},
                       {"components",
                        {{{"type", "GameSettings"},
                          {"_cellGroups", groups},
                          {"_total", Ref("Total:TextLabel")},
                          {"_splitters", Ref("Splitters:InputField")},
                          {"_interval", Ref("Interval:InputField")},
                          {"_cellsPerInterval", Ref("CellsPerInterval:InputField")},
                          {"_minSpeed", Ref("MinSpeed:InputField")},
                          {"_maxSpeed", Ref("MaxSpeed:InputField")},
                          {"_message", Ref("Message:TextLabel")}}}}});
    Build(objects);
    // One frame runs before the test bodies, which read the field texts straight away.
    Frame();
    screen = Get<tuning::GameSettings>("Screen");
  }
  engine::TextLabel* Total() { return Get<engine::TextLabel>("Total"); }
  tuning::GameSettings* screen = nullptr;
};

// The seven shares add up to exactly 100: 20 + 26 + 19 + 15 + 13 + 5 + 2. Shares and splitters are
// shown as percentages with two decimals, while interval, cells and speeds appear in their stored
// unit without padding, such as "1" and "1.9".
TEST_F(WaveScreenTest, AnEmptyStoreShowsTheDefaultSharesAndAGreenHundredPercent) {
  const char* shares[] = {"20.00", "26.00", "19.00", "15.00", "13.00", "5.00", "2.00"};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(Text("Group" + std::to_string(i + 1)), shares[i]) << "group " << i + 1;
  EXPECT_EQ(Total()->Text(), "100.00%");
  EXPECT_EQ(Total()->GetColor(), tuning::GameSettings::kGreen);
  EXPECT_EQ(Text("Splitters"), "30.00");
  EXPECT_EQ(Text("Interval"), "0.15");
  EXPECT_EQ(Text("CellsPerInterval"), "1");
  EXPECT_EQ(Text("MinSpeed"), "1");
  EXPECT_EQ(Text("MaxSpeed"), "1.9");
}

// Raising group 7 from 2 to 3 makes the total 101. The wrong total changes the colour but does not
// block the store, where the 3 percent is kept as the fraction 0.03.
TEST_F(WaveScreenTest, ATotalOffAHundredShowsRedAndIsStoredAllTheSame) {
  Get<InputField>("Group7")->SetText("3");
  screen->OnSet(0);
  EXPECT_EQ(Total()->Text(), "101.00%");
  EXPECT_EQ(Total()->GetColor(), tuning::GameSettings::kRed);
  // The fallback of -1 lies outside the expected values, so a key that was not written fails here
  // instead of passing by accident.
  EXPECT_FLOAT_EQ(engine::Settings::GetFloat("SPAWN_GROUP_7", -1), 0.03f);
  EXPECT_FLOAT_EQ(GameSettings::SpawnGroup7().Get(), 0.03f);
}

// Splitters is typed as a percentage and stored as a fraction, 45 becoming 0.45. The other four
// values are stored as typed.
TEST_F(WaveScreenTest, SetStoresEveryFieldInItsUnit) {
  Get<InputField>("Splitters")->SetText("45");
  Get<InputField>("Interval")->SetText("0.5");
  Get<InputField>("CellsPerInterval")->SetText("3");
  Get<InputField>("MinSpeed")->SetText("0.8");
  Get<InputField>("MaxSpeed")->SetText("2.5");
  screen->OnSet(0);
  EXPECT_FLOAT_EQ(engine::Settings::GetFloat("SPLITTER_PERCENTAGE", -1), 0.45f);
  EXPECT_FLOAT_EQ(engine::Settings::GetFloat("SPAWN_INTERVAL", -1), 0.5f);
  EXPECT_FLOAT_EQ(engine::Settings::GetFloat("CELL_PER_INTERVAL", -1), 3);
  EXPECT_FLOAT_EQ(engine::Settings::GetFloat("MIN_SPEED", -1), 0.8f);
  EXPECT_FLOAT_EQ(engine::Settings::GetFloat("MAX_SPEED", -1), 2.5f);
}

// Two bad fields and one good one are set together, so the test shows that a refusal is per field
// and does not abandon the rest of the store.
TEST_F(WaveScreenTest, AFieldThatIsNotANumberIsNamedAndNotStored) {
  Get<InputField>("MaxSpeed")->SetText("1.2.3");
  Get<InputField>("Group2")->SetText("");
  Get<InputField>("MinSpeed")->SetText("0.7");
  screen->OnSet(0);
  EXPECT_FLOAT_EQ(GameSettings::MaxSpeed().Get(), 1.9f);
  // The key answers with the old 1.9 and not with the -1 fallback. This differs from the control
  // screen, where a refused field leaves its key absent.
  EXPECT_FLOAT_EQ(engine::Settings::GetFloat("MAX_SPEED", -1), 1.9f);
  EXPECT_FLOAT_EQ(GameSettings::SpawnGroup2().Get(), 0.26f);
  EXPECT_FLOAT_EQ(GameSettings::MinSpeed().Get(), 0.7f) << "the good fields are stored";
  // Group 2 still counts as 26 here. Taking its empty text as 0 would give a total of 74.
  EXPECT_EQ(Total()->Text(), "100.00%") << "the old share of the bad group counts";
  // The names come in the order of the screen's fields, not in the order of editing: max speed was
  // spoiled first but is listed last.
  EXPECT_EQ(Get<engine::TextLabel>("Message")->Text(), "Not a number, not stored: group 2, max speed");
}

class ControlScreenTest : public TuningScreenTest {
 protected:
  void SetUp() override {
    TuningScreenTest::SetUp();
    nlohmann::json objects = nlohmann::json::array();
    for (const char* name : {"RiseMax", "RiseMin", "FallMax", "FallMin", "SplitFactor"}) objects.push_back(Field(name));
    // The sliders get no range in this data, and the save test expects 4000 and 2500 back
    // unchanged, so the range in force after the first frame has to include both.
    for (const char* name : {"Mass", "RiseMass", "FallMass"})
      objects.push_back({{"name", name}, {"components", {{{"type", "Slider"}}}}});
    objects.push_back(Label("Message"));
    objects.push_back({{"name", "Screen"},
                       {"components",
                        {{{"type", "ControlTweak"},
                          {"_massSlider", Ref("Mass:Slider")},
                          {"_riseMassSlider", Ref("RiseMass:Slider")},
                          {"_fallMassSlider", Ref("FallMass:Slider")},
                          {"_riseMaxText", Ref("RiseMax:InputField")},
                          {"_riseMinText", Ref("RiseMin:InputField")},
                          {"_fallMaxText", Ref("FallMax:InputField")},
                          {"_fallMinText", Ref("FallMin:InputField")},
                          {"_splitFactorInput", Ref("SplitFactor:InputField")},
                          {"_message", Ref("Message:TextLabel")}}}}});
    Build(objects);
    Frame();
    screen = Get<ControlTweak>("Screen");
  }
  ControlTweak* screen = nullptr;
};

TEST_F(ControlScreenTest, SaveStoresTheFieldsAndTheSliders) {
  EXPECT_EQ(Text("SplitFactor"), "2");
  Get<InputField>("RiseMin")->SetText("0.7");
  Get<InputField>("RiseMax")->SetText("1.5");
  Get<InputField>("FallMin")->SetText("0.25");
  Get<InputField>("FallMax")->SetText("2");
  Get<InputField>("SplitFactor")->SetText("3");
  Get<Slider>("RiseMass")->SetValue(4000);
  Get<Slider>("FallMass")->SetValue(2500);
  screen->OnSave();
  // Pairs a store key with the value expected under it. The key is also printed on failure, since
  // the loop would otherwise not tell which entry was wrong.
  struct Stored {
    const char* key;
    float value;
  };
  for (const Stored& s :
       {Stored{"RISE_MIN", 0.7f}, Stored{"RISE_MAX", 1.5f}, Stored{"RISE_MASS", 4000}, Stored{"FALL_MIN", 0.25f},
        Stored{"FALL_MAX", 2}, Stored{"FALL_MASS", 2500}, Stored{"SPLIT_FACTOR", 3}})
    EXPECT_FLOAT_EQ(engine::Settings::GetFloat(s.key, -1), s.value) << s.key;
  // Checks the live setting as well as the store: a save has to reach both, or the game would go
  // on with the old factor until the next reload.
  EXPECT_FLOAT_EQ(GameSettings::SplitFactor().Get(), 3);
  EXPECT_EQ(Get<engine::TextLabel>("Message")->Text(), "Saved.");
}

TEST_F(ControlScreenTest, SaveLeavesAFieldThatIsNotANumberUnstored) {
  Get<InputField>("RiseMax")->SetText("-");
  Get<InputField>("SplitFactor")->SetText("2..5");
  Get<InputField>("FallMin")->SetText("0.3");
  screen->OnSave();
  // Reading back the -1 fallback means the key is absent, so neither the bad text nor a default
  // was written in its place.
  EXPECT_FLOAT_EQ(engine::Settings::GetFloat("RISE_MAX", -1), -1);
  EXPECT_FLOAT_EQ(engine::Settings::GetFloat("SPLIT_FACTOR", -1), -1);
  // With nothing stored, the accessor still answers with its default of 2, the value the field
  // showed at the start.
  EXPECT_FLOAT_EQ(GameSettings::SplitFactor().Get(), 2);
  EXPECT_FLOAT_EQ(engine::Settings::GetFloat("FALL_MIN", -1), 0.3f);
  EXPECT_EQ(Get<engine::TextLabel>("Message")->Text(), "Not a number, not stored: rise max, split factor");
}

}  // namespace
