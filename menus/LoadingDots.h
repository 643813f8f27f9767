#pragma once
// Animates the dots after a loading word: ".", "..", "...", "." again, one step per cycle of
// real time, so a stopped game clock does not freeze them.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/render/TextLabel.h"

class LoadingDots : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<LoadingDots>& f);
  void OnEnabled() override;  // the first dot shows with the label, not a frame later
  void OnFrame() override;

 protected:
  engine::Ref<engine::TextLabel> _dots;
  int _currentDot = 0;
  float _timeForNextDot = 0;  // unscaled seconds
  float _cycleTime = 0.5f;    // seconds per step
};
