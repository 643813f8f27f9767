#pragma once
// Plays one audio clip at a time on its own mixer channel. A music source whose object is
// switched off fades its sound out, and plays again when the object is switched back on.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/FieldCodec.h"
#include "engine/Reflection.h"

namespace engine {

class AudioClip;

class AudioSource : public Component {
 public:
  static void Describe(FieldBuilder<AudioSource>& f);

  void SetClip(ResourceRef<AudioClip> clip) { _clip = std::move(clip); }
  void SetClip(std::shared_ptr<const AudioClip> clip);
  const AudioClip* Clip() const;
  void Play();
  void Stop();
  void FadeOut(float seconds);
  bool IsPlaying() const;
  // Whether this source's sounds turn the music down while they play (effects only).
  void SetDucksMusic(bool ducks);

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;

  static constexpr float kMusicFadeSeconds = 0.8f;  // a music source switched off fades this long

 private:
  void ApplyVolume();
  void ApplyRole();

  ResourceRef<AudioClip> _clip;
  std::shared_ptr<const AudioClip> _directClip;  // set from code rather than by path
  bool _playOnStart = false;
  bool _loop = false;
  bool _music = false;  // plays at the music volume, else at the effects volume
  bool _ducksMusic = false;
  bool _fadedOut = false;  // a music source switched off while it played
  int _channel = -1;
  Event<>::Token _mixToken = 0;
};

}  // namespace engine
