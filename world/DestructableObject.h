#pragma once
// Things the zombies smash. So far the class-wide damage factor that grows with the herd:
// every destructible multiplies the damage of a hit by it.
class DestructableObject {
 public:
  static inline float HerdDamageMultiplier = 1;

  // 1 for a herd of one, plus a tenth for every further zombie.
  static void SetHerdDamageMultiplier(int herdSize);
};
