#pragma once
// A small xorshift generator owned by the synthesiser, so that every run writes the same bytes
// whatever the platform's standard library does.
#include <cstdint>

namespace sfxgen {

class Random {
 public:
  explicit Random(std::uint32_t seed);
  std::uint32_t Next();
  float Unit();                      // [0, 1)
  float Bipolar();                   // [-1, 1)
  float Range(float min, float max);  // [min, max)

 private:
  std::uint32_t _state;
};

}  // namespace sfxgen
