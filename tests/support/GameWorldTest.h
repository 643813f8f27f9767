#pragma once
// A fixture with a current world that has every system of the game, every component type
// registered and time reset; the world is cleared and unset after each test.
#include <gtest/gtest.h>

#include "apps/bonetide/GameSetup.h"
#include "engine/App.h"
#include "engine/Time.h"
#include "engine/World.h"

class GameWorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetupGame();
    engine::Time::ResetAll();
    engine::World::SetCurrent(&world);
    engine::SetupWorld(world);
  }
  void TearDown() override {
    world.Clear();
    engine::World::SetCurrent(nullptr);
  }
  engine::World world;
};
