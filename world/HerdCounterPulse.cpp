/*
 * Each frame compares the herd's size with the one seen last and starts a pulse on a difference.
 * Start records the time and direction, and Settle then works out scale and colour from the
 * elapsed time until the pulse ends. A change during a pulse restarts it from the beginning.
 */
#include "world/HerdCounterPulse.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace {
const engine::Color kGainTint{0.15f, 0.62f, 0.22f, 0.92f};
const engine::Color kLossTint{0.78f, 0.12f, 0.1f, 0.92f};
}  // namespace

void HerdCounterPulse::Describe(engine::FieldBuilder<HerdCounterPulse>& f) {
  f.Field("_player", &HerdCounterPulse::_player)
      .Field("_counts", &HerdCounterPulse::_counts)
      .Field("_plate", &HerdCounterPulse::_plate)
      .Field("_length", &HerdCounterPulse::_length)       // seconds
      .Field("_strength", &HerdCounterPulse::_strength)   // extra scale at the peak
      .State("_lastSize", &HerdCounterPulse::_lastSize)
      .State("_gain", &HerdCounterPulse::_gain)
      .State("_startedAt", &HerdCounterPulse::_startedAt);
}

float HerdCounterPulse::Swell(float secondsIn, float length, float strength) {
  // Outside the pulse the scale is exactly 1, and this also keeps a zero length out of the
  // division below.
  if (length <= 0 || secondsIn <= 0 || secondsIn >= length) return 1;
  const float t = secondsIn / length;
  // The falling factor moves the peak ahead of the middle and keeps it below 1 + strength. With
  // 0.4 s and 0.35, at 0.2 s t is 0.5 and the scale is 1 + 0.35 * 1 * 0.75 = 1.2625.
  return 1 + strength * std::sin(3.14159265f * t) * (1 - t * 0.5f);
}

void HerdCounterPulse::OnFrame() {
  const Player* player = _player.Get();
  if (!player) return;
  const int size = player->HerdSize();
  // The first size seen only sets the baseline, as _lastSize is still -1.
  if (_lastSize >= 0 && size != _lastSize) Start(size > _lastSize);
  _lastSize = size;
  if (_startedAt >= 0) Settle(engine::Time::SceneTime());
}

void HerdCounterPulse::Start(bool gain) {
  _gain = gain;
  _startedAt = engine::Time::SceneTime();
  // Read once only: a second change in mid-pulse would otherwise store the tint as the plate's own
  // colour.
  if (engine::SpriteRenderer* plate = _plate.Get(); plate && !_plateColourKnown) {
    _plateColour = plate->GetColor();
    _plateColourKnown = true;
  }
}

void HerdCounterPulse::Settle(float now) {
  const float in = now - _startedAt;
  const float scale = Swell(in, _length, _strength);
  if (engine::SceneObject* counts = _counts.Get()) counts->SetLocalScale({scale, scale, 1});
  engine::SpriteRenderer* plate = _plate.Get();
  if (in >= _length) {
    _startedAt = -1;
    if (plate && _plateColourKnown) plate->SetColor(_plateColour);
    return;
  }
  if (plate && _plateColourKnown) plate->SetColor(_gain ? kGainTint : kLossTint);
}
