/*
 * Gives tests a world in which trigger volumes report to one shared text log. Sphere and Box build
 * an object carrying a recorder and a volume, and the recorder turns the volume callbacks into
 * lines of that log. Step empties the log, runs a frame and hands back the lines, so a test
 * compares plain strings and needs no callbacks of its own.
 */
#pragma once
// A world with the game's systems and helpers to place trigger volumes in it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/bonetide/GameSetup.h"
#include "engine/App.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/volumes/BoxVolume.h"
#include "engine/volumes/SphereVolume.h"
#include "engine/volumes/TriggerVolumeSystem.h"
#include "tests/support/GameWorldTest.h"

// Writes every volume message its object receives as "<self> <kind> <other>".
class VolumeRecorder : public engine::Component {
 public:
  // Must be set before the first message arrives, because Write uses it without a null check;
  // VolumeWorld::Object points it at the fixture's log.
  std::vector<std::string>* log = nullptr;
  void OnVolumeBegin(engine::TriggerVolume& other) override { Write("begin", other); }
  void OnVolumeStay(engine::TriggerVolume& other) override { Write("stay", other); }
  void OnVolumeEnd(engine::TriggerVolume& other) override { Write("end", other); }

 private:
  void Write(const char* kind, engine::TriggerVolume& other) {
    // Gives lines such as "V1 begin V2". The sweep test splits at the first and last space, so
    // object names there must hold no spaces.
    log->push_back(Object().Name() + " " + kind + " " + other.Object().Name());
  }
};

class VolumeWorld : public GameWorldTest {
 protected:
  void SetUp() override {
    GameWorldTest::SetUp();
    system = world.GetSystem<engine::TriggerVolumeSystem>();
    ASSERT_NE(system, nullptr);
  }

  engine::SceneObject* Object(const std::string& name, engine::Vec3 position) {
    engine::SceneObject* o = world.CreateObject(name);
    o->SetPosition(position);
    o->AddComponent<VolumeRecorder>()->log = &log;
    return o;
  }
  engine::SphereVolume* Sphere(const std::string& name, engine::Vec3 position, float radius) {
    auto* v = Object(name, position)->AddComponent<engine::SphereVolume>();
    v->SetRadius(radius);
    return v;
  }
  engine::BoxVolume* Box(const std::string& name, engine::Vec3 position, engine::Vec3 size) {
    auto* v = Object(name, position)->AddComponent<engine::BoxVolume>();
    v->SetSize(size);
    return v;
  }
  // One frame of one physics step; returns the messages it delivered.
  std::vector<std::string> Step() {
    log.clear();
    world.RunFrame(engine::Time::kPhysicsStep);
    // Returned by value, so a result kept by a test survives the clearing at the next Step.
    return log;
  }

  engine::TriggerVolumeSystem* system = nullptr;
  std::vector<std::string> log;
};

using Lines = std::vector<std::string>;
