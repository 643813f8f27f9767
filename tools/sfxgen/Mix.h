#pragma once
// Mixing, measuring and finishing sounds.
#include <cstddef>

#include "tools/sfxgen/Sound.h"

namespace sfxgen {

inline constexpr float kEffectPeakLimit = 0.891f;  // -1 dBFS
inline constexpr float kEffectLoudness = 0.22f;     // RMS of the loudest 50 ms, about -13 dBFS
inline constexpr double kEffectFadeSeconds = 0.005;

// Adds src into dst starting atSeconds in, growing dst when src runs past its end.
void MixInto(Sound& dst, const Sound& src, double atSeconds, float gain = 1.0f);

// Adds src into a loop starting at sample `at`; whatever runs past the end wraps to the start,
// so the loop sounds as if it had always been playing.
void MixWrapped(Sound& loop, const Sound& src, std::size_t at, float gain = 1.0f);

void Scale(Sound& sound, float gain);
float Peak(const Sound& sound);
// The RMS level of the loudest stretch of windowSeconds: how loud a short effect feels.
float LoudestRms(const Sound& sound, double windowSeconds);

// Scales to a peak of 1, then rounds off peaks with tanh; a larger drive squashes harder
// (louder body, same peak).
void Saturate(Sound& sound, float drive);

// Removes any DC offset with a gentle high-pass (about 20 Hz).
void RemoveDc(Sound& sound);

// Linear fades of `seconds` at both ends.
void FadeEdges(Sound& sound, double seconds);

// A linear fade to silence over the last `seconds`: ends a long tail gently.
void FadeTail(Sound& sound, double seconds);

// The last step for every effect: no DC, a common loudness under the peak limit, faded edges.
void FinishEffect(Sound& sound);

}  // namespace sfxgen
