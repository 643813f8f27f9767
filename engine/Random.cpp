/*
 * Draws from one process-wide generator, or from the queue of injected values until that runs out.
 * Both ranges scale a single Value() draw, so injected values steer them too. An empty integer
 * range returns without drawing and leaves the sequence where it was.
 */
#include "engine/Random.h"

#include <deque>

namespace engine {
namespace {
// xoshiro128** seeded through splitmix32: small, fast, well distributed.
struct Generator {
  std::uint32_t s[4] = {1, 2, 3, 4};
  std::deque<float> injected;

  static std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
  // Expands one seed into four state words and drops values still queued, so inject after seeding,
  // not before.
  void Seed(std::uint32_t seed) {
    for (auto& word : s) {
      seed += 0x9E3779B9u;
      std::uint32_t z = seed;
      z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
      z = (z ^ (z >> 13)) * 0xC2B2AE35u;
      word = z ^ (z >> 16);
    }
    injected.clear();
  }
  std::uint32_t Next() {
    const std::uint32_t result = Rotl(s[1] * 5, 7) * 9;
    const std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
  }
};
Generator& Gen() {
  // Seeded with 0 on first use, so a run that never seeds still repeats.
  static Generator generator = [] {
    Generator g;
    g.Seed(0);
    return g;
  }();
  return generator;
}
}  // namespace

void Random::Seed(std::uint32_t seed) { Gen().Seed(seed); }

float Random::Value() {
  Generator& g = Gen();
  if (!g.injected.empty()) {
    float v = g.injected.front();
    g.injected.pop_front();
    return v;
  }
  // 24 random bits over 2^24 - 1 steps reach both 0 and 1 exactly.
  return static_cast<float>(g.Next() >> 8) / 16777215.0f;
}

float Random::Range(float min, float max) {
  float v = min + (max - min) * Value();
  // Rounding must not leave the closed range.
  if (min <= max) return v < min ? min : (v > max ? max : v);
  return v;
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // 64 bits, since the span from -2000000000 to 2000000000 overflows an int.
  const auto span = static_cast<std::int64_t>(max) - min;
  // Truncates: for Range(0, 3), a draw of 0.5 gives 1.5 and so 1.
  auto offset = static_cast<std::int64_t>(Value() * static_cast<float>(span));
  if (offset >= span) offset = span - 1;  // a value of exactly 1 stays below max
  return static_cast<int>(min + offset);
}

void Random::InjectValues(std::vector<float> values) {
  for (float v : values) Gen().injected.push_back(v);
}

}  // namespace engine
