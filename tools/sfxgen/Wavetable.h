#pragma once
// One cycle of a timbre built from harmonic amplitudes, read with linear interpolation.
// The music's instruments use these: cheap, and free of aliasing for the notes they play.
#include <initializer_list>
#include <vector>

namespace sfxgen {

class Wavetable {
 public:
  // harmonics[0] is the fundamental's amplitude; the table is scaled to a peak of 1.
  explicit Wavetable(std::initializer_list<float> harmonics);
  float At(double phase) const;  // phase in cycles, any value

 private:
  std::vector<float> _table;
};

}  // namespace sfxgen
