/*
 * Turns JSON text into object trees through Template and checks what comes out: objects, component
 * fields, references between them, and the message given for faulty input. A test parses its JSON,
 * hands it to FromJson, instantiates the result and inspects the tree with FindChild, FindObject
 * and GetComponent. Gadget is the component the inline JSON fills; it has to be registered before
 * FromJson meets its type name, which the suite set-up takes care of. The trees live in the
 * fixture's world, which is the current one while a test runs.
 */
#include <nlohmann/json.hpp>

#include "engine/Template.h"

#include <gtest/gtest.h>

#include "apps/bonetide/GameSetup.h"

#include "engine/Reflection.h"
#include "engine/World.h"

using namespace engine;

namespace {

enum class Mood { CALM, ANGRY, ASLEEP };

}  // namespace

// These strings are what the JSON holds for a Mood: "ANGRY" reads as Mood::ANGRY and is written
// back as "ANGRY", while a text not listed, such as "HAPPY", is refused.
BT_ENUM_NAMES(Mood, "CALM", "ANGRY", "ASLEEP");

namespace {

class Gadget : public Component {
 public:
  // Ties JSON keys to members. A key that is not listed, such as "_sped", is refused as an unknown
  // field, so a new member needs an entry here before a template can set it.
  static void Describe(FieldBuilder<Gadget>& f) {
    f.Field("_speed", &Gadget::_speed)
        .Field("_name", &Gadget::_name)
        .Field("_mood", &Gadget::_mood)
        .Field("_offset", &Gadget::_offset)
        .Field("_tint", &Gadget::_tint)
        .Field("_steps", &Gadget::_steps)
        .Field("_partner", &Gadget::_partner)
        .Field("_anchor", &Gadget::_anchor)
        .Field("_others", &Gadget::_others);
  }
  float _speed = 1;
  std::string _name;
  Mood _mood = Mood::CALM;
  Vec2 _offset;
  Color _tint;
  std::vector<int> _steps;
  // The target object must carry a Gadget, or the reference is refused; the Ref<SceneObject> below
  // takes the object itself.
  Ref<Gadget> _partner;
  Ref<SceneObject> _anchor;
  std::vector<Ref<Gadget>> _others;
};

class TemplateTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    SetupGame();
    // The registered name, not the class name, is what "type" holds in the JSON.
    TypeRegistry::Instance().Register<Gadget>("TestGadget");
  }
  void SetUp() override { World::SetCurrent(&world); }
  // The tree is cleared while its world is still current; the pointer is then reset because the
  // world dies with the fixture.
  void TearDown() override {
    world.Clear();
    World::SetCurrent(nullptr);
  }
  World world;
};

TEST_F(TemplateTest, BuildsTheTreeWithFieldsAndReferences) {
  // Reference paths start below the root: "Arm/Hand:TestGadget" names the component on the root's
  // grandchild, and "." is the root itself.
  auto json = nlohmann::json::parse(R"({
    "name": "Root", "layer": 9, "tag": "Boss", "position": [1, 2], "scale": 2,
    "components": [ { "type": "TestGadget", "_speed": 2.5, "_name": "top", "_mood": "ANGRY",
                      "_offset": [0.5, -1], "_tint": "#FF000080", "_steps": [1, 2, 3],
                      "_partner": { "ref": "Arm/Hand:TestGadget" }, "_anchor": { "ref": "Arm" },
                      "_others": [ { "ref": ".:TestGadget" }, { "ref": "Arm/Hand" } ] } ],
    "children": [ { "name": "Arm", "active": false, "rotation": 45,
                    "children": [ { "name": "Hand", "components": [ { "type": "TestGadget", "enabled": false } ] } ] } ] })");
  std::vector<std::string> errors;
  auto tmpl = Template::FromJson(json, "Root.json", &errors);
  ASSERT_TRUE(tmpl) << (errors.empty() ? "" : errors.front());
  SceneObject* root = tmpl->Instantiate({10, 0, 0});
  ASSERT_TRUE(root);
  EXPECT_EQ(root->Layer(), 9);
  EXPECT_EQ(root->Tag(), "Boss");
  EXPECT_EQ(root->Position(), Vec3(10, 0, 0));  // the instantiation point wins over the template's
  // A single scale number applies to all three axes.
  EXPECT_EQ(root->LocalScale(), Vec3(2, 2, 2));
  auto* g = root->GetComponent<Gadget>();
  ASSERT_TRUE(g);
  EXPECT_EQ(g->_speed, 2.5f);
  EXPECT_EQ(g->_mood, Mood::ANGRY);
  EXPECT_EQ(g->_offset, Vec2(0.5f, -1));
  // The last two hex digits of #FF000080 are the alpha: 0x80 is 128, so about 0.502.
  EXPECT_NEAR(g->_tint.a, 128 / 255.0f, 1e-6);
  EXPECT_EQ(g->_steps, (std::vector<int>{1, 2, 3}));
  SceneObject* hand = root->FindChild("Arm/Hand");
  ASSERT_TRUE(hand);
  EXPECT_EQ(g->_partner.Get(), hand->GetComponent<Gadget>());
  // A disabled component under an inactive object can still be the target of a reference.
  EXPECT_FALSE(g->_partner->Enabled());
  EXPECT_EQ(g->_anchor.Get(), root->FindChild("Arm"));
  // Hand is not switched off itself; it is inactive because its parent Arm is.
  EXPECT_FALSE(hand->ActiveInHierarchy());
  ASSERT_EQ(g->_others.size(), 2u);
  EXPECT_EQ(g->_others[0].Get(), g);
  // This path gave no component type, so the element type of the list decided which component to
  // take.
  EXPECT_EQ(g->_others[1].Get(), hand->GetComponent<Gadget>());
  // Two instances are independent trees.
  SceneObject* second = tmpl->Instantiate({0, 0, 0});
  EXPECT_NE(second->GetComponent<Gadget>()->_partner.Get(), g->_partner.Get());
  // Written back, fields read as they were configured.
  const auto fields = WriteComponentFields(*g);
  EXPECT_EQ(fields["_mood"], "ANGRY");
  // The written path includes the root's name, unlike the "Arm/Hand" that was read, and carries no
  // component type.
  EXPECT_EQ(fields["_partner"], "Root/Arm/Hand");
}

struct BadCase {
  const char* json;
  const char* expected;  // part of the first error message
};

TEST_F(TemplateTest, FaultsNameTheFileAndJsonPath) {
  // All of these are valid JSON, so the parser accepts them and FromJson has to object. List
  // positions count from 0: the "x" in [1, "x"] is reported at _steps/1. A path that leads nowhere
  // and a path to an object without a Gadget give different messages.
  const BadCase cases[] = {
      {R"({"components": [{"type": "Nope"}]})", "\"Bad.json\" at /components/0/type: unknown component type \"Nope\""},
      {R"({"components": [{"type": "TestGadget", "_sped": 1}]})", "at /components/0/_sped: unknown field \"_sped\""},
      {R"({"components": [{"type": "TestGadget", "_speed": "fast"}]})", "at /components/0/_speed: expected a number"},
      {R"({"components": [{"type": "TestGadget", "_mood": "HAPPY"}]})", "unknown value \"HAPPY\""},
      {R"({"children": [{"components": [{"type": "TestGadget", "_steps": [1, "x"]}]}]})",
       "at /children/0/components/0/_steps/1: expected an integer"},
      {R"({"components": [{"type": "TestGadget", "_partner": {"ref": "Missing:TestGadget"}}]})",
       "reference at /components/0/_partner: no object at path \"Missing\""},
      {R"({"components": [{"type": "TestGadget", "_partner": {"ref": "Child"}}], "children": [{"name": "Child"}]})",
       "no suitable component"},
      {R"({"layer": 40})", "at /layer: layer must be 0 to 31"},
      {R"({"colour": "red"})", "at /colour: unknown object property"},
      {R"({"components": [{"type": "TestGadget", "_tint": "#GG0000"}]})", "expected a colour"},
      {R"({"children": [{"template": "Prefabs/DoesNotExist"}]})", "at /children/0/template: cannot use template"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> errors;
    auto tmpl = Template::FromJson(nlohmann::json::parse(c.json), "Bad.json", &errors);
    EXPECT_FALSE(tmpl) << c.json;
    // Has to stop the test here, since front() on an empty vector is undefined.
    ASSERT_FALSE(errors.empty()) << c.json;
    EXPECT_NE(errors.front().find(c.expected), std::string::npos) << c.json << " -> " << errors.front();
  }
}

// A scene has several roots, so its reference paths begin with a root's name. A is listed before
// B, which shows that a reference may point at an object that comes later in the file.
TEST_F(TemplateTest, SceneReferencesReachOtherRoots) {
  auto json = nlohmann::json::parse(R"({ "objects": [
      { "name": "A", "components": [ { "type": "TestGadget", "_partner": { "ref": "B/Inner:TestGadget" } } ] },
      { "name": "B", "children": [ { "name": "Inner", "components": [ { "type": "TestGadget" } ] } ] } ] })");
  auto scene = Template::FromJson(json, "scene.json");
  ASSERT_TRUE(scene);
  scene->InstantiateScene(world);
  auto* a = world.FindObject("A")->GetComponent<Gadget>();
  EXPECT_EQ(a->_partner.Get(), world.FindObject("B/Inner")->GetComponent<Gadget>());
}

// The child's own "name" and "position" apply on top of the template it uses, while the tag and
// the Tail child come from that template.
TEST_F(TemplateTest, NestedTemplatesFromResources) {
  auto json = nlohmann::json::parse(R"({ "name": "Holder",
      "children": [ { "template": "Prefabs/Sandbox/Spark", "name": "Inner", "position": [1, 0] } ] })");
  auto tmpl = Template::FromJson(json, "Holder.json");
  ASSERT_TRUE(tmpl);
  SceneObject* holder = tmpl->Instantiate(nullptr);
  SceneObject* inner = holder->FindChild("Inner");
  ASSERT_TRUE(inner);
  EXPECT_EQ(inner->Tag(), "Spark");
  EXPECT_NE(inner->FindChild("Tail"), nullptr);
  EXPECT_EQ(inner->LocalPosition(), Vec3(1, 0, 0));
}

}  // namespace
