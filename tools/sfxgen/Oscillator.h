#pragma once
// A phase-accumulating oscillator whose frequency may change every sample (pitch sweeps,
// vibrato). Saw and square edges are smoothed (polyBLEP) so that high notes do not alias.
namespace sfxgen {

class Oscillator {
 public:
  enum class Wave { Sine, Square, Saw };

  explicit Oscillator(Wave wave, double phase = 0.0) : _wave(wave), _phase(phase) {}
  float Next(double frequencyHz);

 private:
  Wave _wave;
  double _phase;  // in cycles, [0, 1)
};

}  // namespace sfxgen
