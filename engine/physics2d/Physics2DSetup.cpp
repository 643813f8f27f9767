#include "engine/physics2d/Physics2DSetup.h"

namespace engine {

void InstallPhysics2D() {}

}  // namespace engine
