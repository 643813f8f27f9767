#pragma once
// A world with the game's systems for the cell, attack and contact tests, and helpers that make
// cells from small templates and run frames of 0.02 s (one physics step each).
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "animation/SpriteAnimationManager.h"
#include "apps/bonetide/GameSetup.h"
#include "engine/App.h"
#include "engine/Reflection.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/PowerUpTypes.h"
#include "herd/Cell.h"
#include "world/EnvironmentSettings.h"
#include "world/WorldTypes.h"
#include "tests/support/GameWorldTest.h"

class CombatWorld : public GameWorldTest {
 protected:
  static constexpr float kFrame = 0.02f;

  void TearDown() override {
    GameWorldTest::TearDown();
    EnvironmentSettings::Speed = 0;
  }

  void Run(int frames) {
    for (int i = 0; i < frames; ++i) world.RunFrame(kFrame);
  }

  // An object from a template written in place; fails the test when it does not load.
  engine::SceneObject* Make(const nlohmann::json& tmpl, engine::Vec3 position = {}) {
    std::vector<std::string> errors;
    auto t = engine::Template::FromJson(tmpl, "test", &errors);
    EXPECT_TRUE(t) << (errors.empty() ? "" : errors.front());
    return t ? t->Instantiate(position) : nullptr;
  }

  // A cell with a body, a trigger circle, a shape holder and the given Cell fields; extra
  // components go before the cell and extra children below it.
  Cell* MakeCell(const std::string& name, nlohmann::json cellFields, engine::Vec3 position = {}, int layer = 9,
                 nlohmann::json before = nlohmann::json::array(), nlohmann::json children = nlohmann::json::array()) {
    cellFields["type"] = "Cell";
    cellFields["_body"] = {{"ref", ".:Body2D"}};
    if (!cellFields.contains("_gravityMode")) cellFields["_gravityMode"] = "OFF";
    nlohmann::json components = {{{"type", "Body2D"}, {"kinematic", true}, {"gravityScale", 0}},
                                 {{"type", "CircleCollider2D"}, {"radius", 0.4}, {"trigger", true}},
                                 {{"type", "CellShape"}}};
    for (const auto& c : before) components.push_back(c);
    components.push_back(cellFields);
    engine::SceneObject* o =
        Make({{"name", name}, {"layer", layer}, {"components", components}, {"children", children}}, position);
    return o ? o->GetComponent<Cell>() : nullptr;
  }

  // A plain object on a layer, optionally under a parent (a weapon of an attacker).
  engine::SceneObject* Touching(int layer, engine::SceneObject* parent = nullptr, const std::string& tag = "Untagged") {
    engine::SceneObject* o = world.CreateObject("Touch" + std::to_string(layer), parent);
    o->SetLayer(layer);
    o->SetTag(tag);
    return o;
  }

  // The library with the first zombie's idle, walk, attack and death animations, loaded.
  void LoadZombieAnimations() {
    using Orvane::Animation::ANIMATION_ID;
    using Orvane::Animation::SpriteAnimationManager;
    auto* library = world.CreateObject("Library")->AddComponent<SpriteAnimationManager>();
    library->AnimationSet = {ANIMATION_ID::ZOMBIE1_1_IDLE, ANIMATION_ID::ZOMBIE1_1_WALK, ANIMATION_ID::ZOMBIE1_1_ATTACK,
                             ANIMATION_ID::ZOMBIE1_1_DIE};
    SpriteAnimationManager::Load();
    for (int i = 0; i < 20 && !SpriteAnimationManager::IsReady(); ++i) Run(1);
    ASSERT_TRUE(SpriteAnimationManager::IsReady());
  }

  // A registered field of a component, as it is dumped.
  static nlohmann::json Field(const engine::Component& c, const std::string& name) {
    return engine::WriteComponentFields(c)[name];
  }

};
