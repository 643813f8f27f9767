#include "engine/volumes/TriggerVolumeSetup.h"

namespace engine {

void InstallTriggerVolumes() {}

}  // namespace engine
