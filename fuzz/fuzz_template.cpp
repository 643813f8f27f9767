// Any bytes as a template or scene file: parsed, checked through the registry of every game
// component, and when accepted instantiated in a world that runs a few frames. Nothing may
// crash or trip a sanitizer; a refusal always says why.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "apps/bonetide/GameSetup.h"
#include "engine/App.h"
#include "engine/JsonParse.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/World.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::SetLogSink([](std::string_view) {});
  SetupGame();
  engine::Resources::SetRoots({BT_SOURCE_RESOURCES, BT_GENERATED_RESOURCES});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  const auto json = engine::ParseJson(std::string_view(reinterpret_cast<const char*>(data), size), error);
  if (!json) {
    if (error.empty()) __builtin_trap();
    return 0;
  }
  std::vector<std::string> errors;
  auto tmpl = engine::Template::FromJson(*json, "fuzz.json", &errors);
  if (!tmpl) {
    if (errors.empty() && json->is_object()) __builtin_trap();
    return 0;
  }
  engine::World world;
  engine::World::SetCurrent(&world);
  engine::SetupWorld(world);
  if (tmpl->IsScene()) tmpl->InstantiateScene(world);
  else tmpl->Instantiate(nullptr);
  for (int frame = 0; frame < 5; ++frame) world.RunFrame(0.02f);
  world.Clear();
  engine::World::SetCurrent(nullptr);
  return 0;
}
