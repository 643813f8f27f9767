#pragma once
// Building blocks the effect recipes combine: swept tones, filtered noise, bell-like pings and
// formant (vowel) filtering.
#include <initializer_list>

#include "tools/sfxgen/Biquad.h"
#include "tools/sfxgen/Envelope.h"
#include "tools/sfxgen/Oscillator.h"
#include "tools/sfxgen/Random.h"
#include "tools/sfxgen/Sound.h"

namespace sfxgen {

// A glide in pitch from `from` towards `to` Hz, exponential in log-frequency with time constant
// tau seconds; tau 0 holds `from`.
struct Sweep {
  double from;
  double to;
  double tau = 0.0;
  double At(double t) const;
};

// A vowel resonance: a band-pass gliding linearly from fromHz to toHz over the sound.
struct Formant {
  double fromHz;
  double toHz;
  double q;
  float gain;
};

// An inharmonic or harmonic partial of a ping: frequency ratio, amplitude, decay scale.
struct Partial {
  double ratio;
  float amplitude;
  double decayScale = 1.0;
};

Sound Tone(Oscillator::Wave wave, double seconds, Sweep pitch, Shape shape);

// Like Tone, with a sinusoidal pitch wobble of depth (fraction of the pitch) at rateHz.
Sound VibratoTone(Oscillator::Wave wave, double seconds, Sweep pitch, double rateHz, double depth,
                  Shape shape);

// Runs the sound through a filter whose frequency follows `frequency`.
void Filter(Sound& sound, Biquad::Kind kind, Sweep frequency, double q);

// Multiplies the sound by a bell that peaks peakAt seconds in and is 0 at both ends.
void Bell(Sound& sound, double peakAt);

// White noise through a filter whose frequency follows `frequency`.
Sound Noise(Random& rng, double seconds, Biquad::Kind kind, Sweep frequency, double q, Shape shape);

// Sine partials with exponential decays: metal, glass and coin rings.
Sound Ping(double hz, double seconds, double decay, std::initializer_list<Partial> partials);

// Sum of the source through each formant band.
Sound Formants(const Sound& source, std::initializer_list<Formant> formants);

// Impulse-excited resonators: the body of a knock on wood or stone.
Sound Knock(Random& rng, double seconds, std::initializer_list<Formant> modes);

}  // namespace sfxgen
