#pragma once
namespace Orvane::Animation {
// Registers the sprite animation component types.
void RegisterAnimationTypes();
}  // namespace Orvane::Animation
