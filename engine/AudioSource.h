#pragma once
// Plays one audio clip at a time on its own mixer channel.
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
  bool IsPlaying() const;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroyed() override;

 private:
  void ApplyVolume();

  ResourceRef<AudioClip> _clip;
  std::shared_ptr<const AudioClip> _directClip;  // set from code rather than by path
  bool _playOnStart = false;
  bool _loop = false;
  bool _music = false;  // plays at the music volume, else at the effects volume
  int _channel = -1;
  Event<>::Token _mixToken = 0;
};

}  // namespace engine
