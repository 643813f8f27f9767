/*
 * Ties rendering into the engine through three global hooks: the type registry, the per-world
 * setup and the backend factory.
 */
#include "engine/render/RenderSetup.h"

#include <memory>

#include "engine/App.h"
#include "engine/Reflection.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderList.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Standing.h"
#include "engine/render/TextLabel.h"
#include "engine/sdl/SdlBackendFactory.h"

namespace engine {

void InstallRendering() {
  auto& r = TypeRegistry::Instance();
  r.Register<Camera>("Camera");
  r.Register<Drawable>("Drawable");
  // The SDL backend tells these three apart by DrawKind and casts the Drawable down accordingly.
  r.Register<SpriteRenderer, Drawable>("SpriteRenderer");
  r.Register<TextLabel, Drawable>("TextLabel");
  r.Register<MeshRenderer, Drawable>("MeshRenderer");
  r.Register<Standing>("Standing");
  // Each call makes a new list, so worlds share none; a world without one renders as a black
  // frame.
  AddWorldSetup([](World& world) { world.AddSystem(std::make_unique<RenderList>()); });
  SetBackendFactory(CreateSdlBackends);
}

}  // namespace engine
