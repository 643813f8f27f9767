#pragma once
// A mono sound as float samples in [-1, 1] at the one rate every generated file uses.
#include <cmath>
#include <cstddef>
#include <vector>

namespace sfxgen {

inline constexpr int kSampleRate = 44100;

using Sound = std::vector<float>;

inline std::size_t SamplesFor(double seconds) {
  return seconds <= 0.0 ? 0 : static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

inline double SecondsOf(const Sound& sound) {
  return static_cast<double>(sound.size()) / kSampleRate;
}

}  // namespace sfxgen
