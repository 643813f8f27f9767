#pragma once
// The game's resolution cap: paces the main loop to 50 frames per second, then caps the
// drawing size as the core library's ResolutionSetter does.
#include "core/ResolutionSetter.h"

class ResolutionSetter : public Orvane::Core::Display::ResolutionSetter {
 public:
  static constexpr int kTargetFrameRate = 50;
  void OnCreate() override;
};
