#pragma once
// Amplitude envelopes shared by the effects and the music.
namespace sfxgen {

// A percussive shape: a linear rise over attack seconds, then an exponential fall with time
// constant decay seconds.
struct Shape {
  double attack = 0.002;
  double decay = 0.1;
};

// No change in level: for sounds shaped some other way.
inline constexpr Shape kSteady{0.0, 1e9};

float ShapeAt(const Shape& shape, double t);

// A held note: rises smoothly over attack, holds at 1 until length, then falls linearly over
// release.
float HeldAt(double t, double length, double attack, double release);

// A smooth bell from 0 up to 1 at peakAt and back to 0 at length (raised-cosine halves).
float BellAt(double t, double peakAt, double length);

}  // namespace sfxgen
