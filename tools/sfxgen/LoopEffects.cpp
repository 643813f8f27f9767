#include "tools/sfxgen/LoopEffects.h"

namespace sfxgen {

void FilterLooped(Sound& loop, Biquad filter) {
  for (float v : loop) filter.Process(v);
  for (float& v : loop) v = filter.Process(v);
}

void EchoLooped(Sound& loop, std::size_t delay, float feedback, float wet) {
  const std::size_t n = loop.size();
  if (n == 0 || delay == 0) return;
  // echo[i] = feedback * (dry + echo) one delay earlier, around the loop. The second pass
  // replaces the first pass's start, which had not yet heard the loop's end.
  Sound echo(n, 0.0f);
  for (int pass = 0; pass < 2; ++pass) {
    for (std::size_t i = 0; i < n; ++i) {
      const std::size_t from = (i + n - delay % n) % n;
      echo[i] = feedback * (loop[from] + echo[from]);
    }
  }
  for (std::size_t i = 0; i < n; ++i) loop[i] += wet * echo[i];
}

}  // namespace sfxgen
