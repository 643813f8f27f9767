#pragma once
// The world's scroll, shared by everything that moves with the beach: the speed in units per
// second (0 stopped, 1 normal, 2 boost) and the distance covered in the current physics step.
class EnvironmentSettings {
 public:
  static inline float Speed = 0;
  static inline float Distance = 0;
};
