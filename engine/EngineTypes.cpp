/*
 * Registers three component types under fixed names in the shared registry, which DumpWorld also
 * asks for the type names it writes.
 */
#include "engine/EngineTypes.h"

#include "engine/AudioSource.h"
#include "engine/Reflection.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/StateMachineAnimator.h"

namespace engine {

void RegisterEngineTypes() {
  auto& r = TypeRegistry::Instance();
  r.Register<AudioSource>("AudioSource");
  r.Register<StateMachineAnimator>("StateMachineAnimator");
  r.Register<ClipPlayer>("ClipPlayer");
}

}  // namespace engine
