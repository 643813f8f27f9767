#pragma once
// The game's own mixer: every sound playing is a voice, summed in floating point with room to
// spare, the music under a gain that ducks while an important effect plays, and a look-ahead
// limiter at the end, so that however many sounds meet, no sample reaches full scale.
// Voices start with a short fade-in and stop (or are cut by a new sound) with a short fade-out,
// so nothing starts or ends with a click. Samples are 16-bit, interleaved, in the output's
// layout; a voice plays them where they are (the caller keeps them alive while it plays).
// Thread-safe: the output thread renders while the game starts and stops voices.
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

#include "engine/AudioRole.h"

namespace engine {

class MixBus {
 public:
  using Role = AudioRole;

  struct Pcm {
    const std::int16_t* samples = nullptr;  // interleaved, `channels` a frame
    std::size_t frames = 0;
  };

  // Levels of the two buses before the limiter: the room left for sounds that meet.
  static constexpr float kMusicBus = 0.5f;     // -6 dB: music peaks about -9 dBFS
  static constexpr float kEffectsBus = 0.71f;  // -3 dB: an effect alone peaks about -4 dBFS
  static constexpr float kDuckedMusic = 0.4f;  // the music under a ducking effect: -8 dB more
  static constexpr float kCeiling = 0.891f;    // the limiter's ceiling, -1 dBFS
  static constexpr double kDuckAttackSeconds = 0.04, kDuckHoldSeconds = 0.25, kDuckReleaseSeconds = 0.6;
  static constexpr double kFadeInSeconds = 0.003, kCutSeconds = 0.012;
  static constexpr double kLookAheadSeconds = 0.002, kLimiterReleaseSeconds = 0.15;

  MixBus(int rate, int channels);

  // Starts pcm on the voice (a channel number of the caller's), cutting what played there with a
  // short fade; gain is the voice's own level under the global volume.
  void Start(int voice, Pcm pcm, bool loop, float gain, Role role);
  // Fades the voice out over seconds (at least the cut's fade) and ends it.
  void Stop(int voice, double seconds = 0);
  // Lets the voice go: a sound that plays once rings out to its end, a loop ends with the cut's
  // fade; the voice number is free for a new sound at once.
  void Release(int voice);
  bool Playing(int voice) const;
  void SetGain(int voice, float gain);  // followed smoothly
  void SetVolume(float volume);         // global, followed smoothly

  // Writes frames of output (interleaved, `channels` a frame).
  void Render(std::int16_t* out, std::size_t frames);

  // What the output has held so far: for the mixer's tests and for checks of a recording.
  float Peak() const;                  // 0 to 1
  std::size_t Clipped() const;         // samples at full scale
  float MusicDuck() const;             // the music's current ducking gain, 1 = not ducked

 private:
  struct Voice {
    int id = -1;
    Pcm pcm;
    std::size_t at = 0;  // next frame
    bool loop = false;
    Role role = Role::EFFECT;
    float gain = 1, level = 0;  // wanted and current (smoothed) gain
    float fade = 0, fadeStep = 0;  // fade-in/out envelope and its step a frame
    bool ending = false;  // fading out; removed at 0
  };
  Voice* Current(int voice);
  const Voice* Current(int voice) const;
  void EndVoice(Voice& v, double seconds);
  void MixVoices(std::size_t frames);
  void Limit(std::int16_t* out, std::size_t frames);

  const int _rate, _channels;
  mutable std::mutex _lock;
  std::vector<Voice> _voices;
  float _volume = 1, _volumeLevel = 1;
  float _duck = 1;
  std::size_t _duckHold = 0;  // frames the music stays ducked after the last ducking effect
  std::vector<float> _mix;    // this block, before the limiter
  std::vector<float> _duckCurve, _volumeCurve;  // this block's ducking gain and volume, by frame
  // Limiter: a delay line of look-ahead frames and the gain applied as they leave it.
  std::vector<float> _delay;
  std::vector<float> _needed;  // gain each delayed frame needs
  std::vector<float> _leaving;  // the frame leaving the line
  std::size_t _delayAt = 0;
  float _gain = 1;
  float _peak = 0;
  std::size_t _clipped = 0;
};

}  // namespace engine
