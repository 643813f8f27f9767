#include "engine/render/RenderSetup.h"

namespace engine {

void InstallRendering() {}

}  // namespace engine
