#pragma once
// Makes the HUD's herd counter answer each change of the herd: the numbers swell and settle,
// and the plate behind them flashes green on a gain and red on a loss, so that a herd going
// from 10 to 5 is seen as it happens.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/render/SpriteRenderer.h"
#include "herd/Player.h"

class HerdCounterPulse : public engine::Component {
 public:
  static void Describe(engine::FieldBuilder<HerdCounterPulse>& f);

  void OnFrame() override;

  // The size of the pulse at a time into it: 1 at both ends, larger between.
  static float Swell(float secondsIn, float length, float strength);

 private:
  void Start(bool gain);
  void Settle(float now);

  engine::Ref<Player> _player;
  engine::Ref<engine::SceneObject> _counts;     // what swells
  engine::Ref<engine::SpriteRenderer> _plate;   // what flashes
  float _length = 0.4f;    // seconds of a pulse
  float _strength = 0.35f; // how much larger at its peak
  int _lastSize = -1;
  bool _gain = false;
  float _startedAt = -1;   // scene time of the running pulse; negative while none runs
  engine::Color _plateColour{};
  bool _plateColourKnown = false;
};
