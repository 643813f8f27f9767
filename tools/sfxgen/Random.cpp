#include "tools/sfxgen/Random.h"

namespace sfxgen {

Random::Random(std::uint32_t seed) {
  // Spread the seed's bits so that neighbouring seeds start far apart; xorshift needs a
  // non-zero state.
  std::uint32_t z = seed + 0x9E3779B9u;
  z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
  z = (z ^ (z >> 13)) * 0xC2B2AE35u;
  z ^= z >> 16;
  _state = z != 0 ? z : 0x6D2B79F5u;
}

std::uint32_t Random::Next() {
  _state ^= _state << 13;
  _state ^= _state >> 17;
  _state ^= _state << 5;
  return _state;
}

float Random::Unit() { return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f); }

float Random::Bipolar() { return Unit() * 2.0f - 1.0f; }

float Random::Range(float min, float max) { return min + (max - min) * Unit(); }

}  // namespace sfxgen
