#pragma once
// A game world for the interface tests: a scene built from JSON, frames driven with input
// events, and a recording mixer with the game's sound manager so button sounds can be read.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/AudioBackend.h"
#include "engine/Input.h"
#include "engine/Reflection.h"
#include "engine/SettingsStore.h"
#include "engine/Template.h"
#include "engine/render/Screen.h"
#include "tests/support/GameWorldTest.h"

class UiWorldTest : public GameWorldTest {
 protected:
  void SetUp() override {
    GameWorldTest::SetUp();
    engine::Settings::Close();
    engine::SetAudioBackend(&audio);
    engine::Input::Reset();
    engine::Screen::Reset();
  }
  void TearDown() override {
    GameWorldTest::TearDown();
    engine::SetAudioBackend(nullptr);
    engine::Settings::Close();
    engine::Input::Reset();
    engine::Screen::Reset();
  }
  // Builds the objects under one root; a failed load fails the test.
  engine::SceneObject* Build(const nlohmann::json& children) {
    const nlohmann::json scene = {{"name", "Scene"}, {"children", children}};
    std::vector<std::string> errors;
    auto tmpl = engine::Template::FromJson(scene, "ui-test.json", &errors);
    for (const std::string& e : errors) ADD_FAILURE() << e;
    root = tmpl ? tmpl->Instantiate(engine::Vec3{}) : nullptr;
    return root;
  }
  template <class T>
  T* Get(const std::string& path) const {
    engine::SceneObject* o = root ? root->FindChild(path) : nullptr;
    return o ? o->GetComponent<T>() : nullptr;
  }
  // One frame with these events; then a frame without, so every component has seen them
  // whatever its update order.
  void Frame(const std::vector<engine::InputEvent>& events = {}) {
    engine::Input::BeginFrame();
    for (const auto& e : events) engine::Input::Apply(e);
    world.RunFrame(0.02f);
    engine::Input::BeginFrame();
    world.RunFrame(0.02f);
  }
  static nlohmann::json Fields(const engine::Component& c) { return engine::WriteComponentFields(c); }
  std::vector<std::string> PlayedClips() const {
    std::vector<std::string> out;
    for (const auto& p : audio.History()) out.push_back(p.clip);
    return out;
  }
  static nlohmann::json Camera() {
    return {{"name", "Camera"},
            {"position", {0, 0, -10}},
            {"components", {{{"type", "Camera"}, {"orthographic", true}, {"orthographicSize", 5}}}}};
  }

  engine::RecordingAudio audio;
  engine::SceneObject* root = nullptr;
};
