#include "engine/SoundMix.h"

#include <algorithm>
#include <cmath>

#include "engine/SettingsStore.h"

namespace engine {
namespace {
// A hand-edited store may hold anything: not-a-number and out-of-range values play at a sane level.
float Clamped(float volume) { return std::isnan(volume) ? 1.0f : std::clamp(volume, 0.0f, 1.0f); }
}  // namespace

float SoundMix::MusicVolume() { return Clamped(Settings::GetFloat(MUSIC_VOLUME, 1)); }
float SoundMix::EffectsVolume() { return Clamped(Settings::GetFloat(EFFECTS_VOLUME, 1)); }

void SoundMix::SetMusicVolume(float volume) {
  Settings::SetFloat(MUSIC_VOLUME, Clamped(volume));
  Changed().Raise();
}

void SoundMix::SetEffectsVolume(float volume) {
  Settings::SetFloat(EFFECTS_VOLUME, Clamped(volume));
  Changed().Raise();
}

Event<>& SoundMix::Changed() {
  static Event<> changed;
  return changed;
}

}  // namespace engine
