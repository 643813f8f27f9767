#pragma once
// Writes "Exit" to the log whenever a trigger volume stops overlapping its own.
#include "engine/Component.h"
#include "engine/Log.h"

class TriggerTest : public engine::Component {
 public:
  void OnVolumeEnd(engine::TriggerVolume& /*other*/) override { engine::LogDebug("Exit"); }
};
