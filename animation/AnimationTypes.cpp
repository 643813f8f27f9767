/*
 * Enters the four component classes of the animation code in the engine's type registry, each
 * under its class name as a string.
 */
#include "animation/AnimationTypes.h"

#include "animation/SpriteAnimation.h"
#include "animation/SpriteAnimationManager.h"
#include "animation/SpriteAnimator.h"
#include "animation/TestAnimationSetter.h"

namespace Orvane::Animation {

void RegisterAnimationTypes() {
  auto& r = engine::TypeRegistry::Instance();
  r.Register<SpriteAnimation>("SpriteAnimation");
  r.Register<SpriteAnimationManager>("SpriteAnimationManager");
  r.Register<SpriteAnimator>("SpriteAnimator");
  r.Register<TestAnimationSetter>("TestAnimationSetter");
}

}  // namespace Orvane::Animation
