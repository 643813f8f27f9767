#include "engine/EngineTypes.h"

#include "engine/AudioSource.h"
#include "engine/Reflection.h"

namespace engine {

void RegisterEngineTypes() {
  auto& r = TypeRegistry::Instance();
  r.Register<AudioSource>("AudioSource");
}

}  // namespace engine
