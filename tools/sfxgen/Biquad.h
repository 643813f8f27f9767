#pragma once
// Second-order filter (the usual audio-cookbook shapes). Coefficients may be changed while
// running, which the sweeping effects do every few samples.
namespace sfxgen {

class Biquad {
 public:
  enum class Kind { Lowpass, Highpass, Bandpass };

  Biquad() = default;
  Biquad(Kind kind, double frequencyHz, double q) { Set(kind, frequencyHz, q); }

  // Frequencies are clamped to a safe range below the Nyquist limit. Bandpass has unit gain
  // at its centre.
  void Set(Kind kind, double frequencyHz, double q);
  float Process(float x);

 private:
  double _b0 = 1.0, _b1 = 0.0, _b2 = 0.0, _a1 = 0.0, _a2 = 0.0;
  double _z1 = 0.0, _z2 = 0.0;
};

}  // namespace sfxgen
