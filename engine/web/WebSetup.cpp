/*
 * Registers a setup step that gives a world a WebSystem, whose late-frame hook drives Web::Poll()
 * and with it the callbacks.
 */
#include "engine/web/WebSetup.h"

#include <memory>

#include "engine/App.h"
#include "engine/World.h"
#include "engine/WorldSystem.h"
#include "engine/web/Web.h"

namespace engine {
namespace {

class WebSystem : public WorldSystem {
 public:
  void LateFrame() override { Web::Poll(); }
};

}  // namespace

void InstallWeb() {
  AddWorldSetup([](World& world) { world.AddSystem(std::make_unique<WebSystem>()); });
}

}  // namespace engine
