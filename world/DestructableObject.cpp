#include "world/DestructableObject.h"

void DestructableObject::SetHerdDamageMultiplier(int herdSize) {
  HerdDamageMultiplier = 1 + static_cast<float>(herdSize - 1) * 0.1f;
}
