#pragma once
// Plays short clips by number on a pool of audio sources used in rotation, so that several
// sounds overlap; the oldest is cut when the rotation comes back to its source. Also owns the
// sound switch kept in the settings store and applied to the global volume.
#include <memory>
#include <string>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Reflection.h"

namespace Orvane::Core {

class SoundManager : public engine::Component {
 public:
  static inline const std::string SOUND_STATUS = "ORVANE_SOUND";  // 1 = on
  static inline const std::string MUSIC_STATUS = "ORVANE_MUSIC";  // 1 = on

  static void Describe(engine::FieldBuilder<SoundManager>& f);

  // Play on the running manager; nothing without one.
  static void PlaySound(int clip, bool skipIfStillPlaying);
  // Stops the source whose index is clip (not necessarily the one playing that clip).
  static void StopSound(int clip);
  static bool IsSoundOn();
  static bool IsMusicOn();
  static void SetSound(bool on);
  // Music has no loop of its own here: the switch acts on the same global volume as the sound.
  static void SetMusic(bool on);
  static bool ToggleSound();  // returns the new state
  static SoundManager* Instance() { return _instance.Get(); }

  // Plays clip on the next source of the pool; out-of-range clips are ignored. With
  // skipIfStillPlaying, a clip still playing from the previous play is not restarted. The
  // big moments (the ducking clips) turn the music down while they play.
  void Play(int clip, bool skipIfStillPlaying);
  int SourceCount() const { return static_cast<int>(_source.size()); }

  void OnCreate() override;
  void OnDestroyed() override;

 private:
  static inline engine::Ref<SoundManager> _instance;
  std::vector<engine::ResourceRef<engine::AudioClip>> _clips;  // the clip number is the index
  std::vector<int> _duckingClips;  // clips that turn the music down while they play
  std::vector<engine::Ref<engine::AudioSource>> _source;       // one per clip, on this object
  int _currentSource = 0;                                      // source of the next play
};

}  // namespace Orvane::Core
