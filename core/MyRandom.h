#pragma once
// A ring of random numbers drawn once, so that handing one out costs a table read. The table
// holds _maxBuffer + 1 entries; the sequence repeats after that many reads.
#include <vector>

namespace Orvane::Core {

class MyRandom {
 public:
  // Draws a new table from the engine's generator and restarts at entry 0.
  void Init();
  // The next entry of the ring, in [0, 1]. Init must come first; without a table it logs and gives 0.
  float Value();

 private:
  int _maxBuffer = 256;        // highest index of the table
  std::vector<float> _random;  // empty until Init
  int _index = 0;              // next entry to hand out
};

}  // namespace Orvane::Core
