#pragma once
// The engine's one random generator. Float ranges include both ends, integer ranges exclude
// the upper end. The sequence depends only on the seed, on every platform (no std
// distributions). Tests may inject a fixed sequence of values in [0, 1].
#include <cstdint>
#include <vector>

namespace engine {

class Random {
 public:
  static void Seed(std::uint32_t seed);
  static float Value();                     // [0, 1], both ends included
  static float Range(float min, float max);  // [min, max], both ends included
  static int Range(int min, int max);        // [min, max), min when max <= min
  // Values handed out by Value() (and through it both ranges) before the generator is used
  // again; for tests that need exact draws.
  static void InjectValues(std::vector<float> values);
};

}  // namespace engine
