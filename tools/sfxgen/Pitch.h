#pragma once
// Equal-tempered pitch: MIDI note numbers (A4 = 69 = 440 Hz) to frequency.
#include <cmath>

namespace sfxgen {

inline double MidiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

}  // namespace sfxgen
