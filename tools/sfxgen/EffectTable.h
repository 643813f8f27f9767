#pragma once
// Every effect the game plays, by file name (without extension), with its recipe. Files whose
// name starts with a two-digit number are the numbered clips the game plays by that number.
#include <cstdint>
#include <span>

#include "tools/sfxgen/Random.h"
#include "tools/sfxgen/Sound.h"

namespace sfxgen {

struct Effect {
  const char* name;
  Sound (*recipe)(Random& rng);
};

std::span<const Effect> Effects();

// Renders and finishes one effect. Its generator is seeded from its name, so each effect
// comes out the same whatever else the table holds.
Sound RenderEffect(const Effect& effect);

}  // namespace sfxgen
