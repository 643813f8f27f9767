#pragma once
// The player's two volume settings, kept in the settings store: music and effects, 0 to 1.
// An audio source marked as music plays at the music volume, every other at the effects
// volume; both sit under the global volume (the sound switch). Sources follow a change at once.
#include <string>

#include "engine/Event.h"

namespace engine {

class SoundMix {
 public:
  static inline const std::string MUSIC_VOLUME = "MUSIC_VOLUME";      // float, 0 to 1
  static inline const std::string EFFECTS_VOLUME = "EFFECTS_VOLUME";  // float, 0 to 1

  static float MusicVolume();
  static float EffectsVolume();
  static float VolumeFor(bool music) { return music ? MusicVolume() : EffectsVolume(); }
  // Clamped to 0..1 and stored; raises Changed.
  static void SetMusicVolume(float volume);
  static void SetEffectsVolume(float volume);
  static Event<>& Changed();
};

}  // namespace engine
