#pragma once
// Sandbox: asks the animation library to load on its first frame, as the game controller does
// when a game starts.
#include "engine/Component.h"

class SandboxLibraryLoader : public engine::Component {
 public:
  void OnFirstFrame() override;
};
