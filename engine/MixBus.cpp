/*
 * Sums the playing voices into a float block, then limits it into 16-bit output. The control calls
 * change voices and target values under a lock that Render() also holds for its whole block, so a
 * change is heard from the next block on. Fades, smoothed gains, the duck and the limiter's delay
 * line carry over from block to block, which keeps the sound continuous across their edges. The
 * output lags the mix by the length of that line.
 */
#include "engine/MixBus.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr float kFull = 32767.0f;
// A gain followed over about 10 ms: no zipper noise when a volume changes.
constexpr double kGainSeconds = 0.01;
}  // namespace

// Rate, channels and line length are each at least 1, so nothing later divides by zero or wraps on
// an empty line. At 48000 Hz in stereo, 0.002 s makes 96 frames: 192 delayed samples and 96 gains.
// The initialisers build on one another, so the members' declaration order matters.
MixBus::MixBus(int rate, int channels)
    : _rate(std::max(1, rate)),
      _channels(std::max(1, channels)),
      _delay(static_cast<std::size_t>(std::max(1.0, kLookAheadSeconds * _rate)) * static_cast<std::size_t>(_channels), 0.0f),
      _needed(_delay.size() / static_cast<std::size_t>(_channels), 1.0f),
      _leaving(static_cast<std::size_t>(_channels), 0.0f) {}

// Skips voices that are fading out, so an old sound can finish its fade beside the new one under
// the same number. Call it with the lock held; the pointer is good only until _voices changes.
MixBus::Voice* MixBus::Current(int voice) {
  for (Voice& v : _voices)
    if (v.id == voice && !v.ending) return &v;
  return nullptr;
}

const MixBus::Voice* MixBus::Current(int voice) const { return const_cast<MixBus*>(this)->Current(voice); }

void MixBus::EndVoice(Voice& v, double seconds) {
  v.ending = true;
  // The step is measured for a fall from full: 0.012 s at 48000 Hz is 576 frames, and a voice only
  // half faded in is gone after 288.
  v.fadeStep = -1.0f / static_cast<float>(std::max(seconds, kCutSeconds) * _rate);
}

void MixBus::Start(int voice, Pcm pcm, bool loop, float gain, Role role) {
  std::lock_guard guard(_lock);
  // Done before the check for samples, so starting an empty Pcm still cuts what was playing.
  if (Voice* old = Current(voice)) EndVoice(*old, kCutSeconds);
  if (!pcm.samples || pcm.frames == 0) return;
  Voice v;
  v.id = voice;
  v.pcm = pcm;
  v.loop = loop;
  v.role = role;
  // level starts at its target, so only the fade-in envelope shapes the beginning.
  v.gain = v.level = std::clamp(gain, 0.0f, 1.0f);
  v.fadeStep = 1.0f / static_cast<float>(kFadeInSeconds * _rate);
  _voices.push_back(v);
  if (role == Role::DUCKING_EFFECT) _duckHold = static_cast<std::size_t>(kDuckHoldSeconds * _rate);
}

void MixBus::Stop(int voice, double seconds) {
  std::lock_guard guard(_lock);
  if (Voice* v = Current(voice)) EndVoice(*v, seconds);
}

// After a release the old number no longer reaches a one-shot, so Stop() and SetGain() cannot
// touch it and Start() does not cut it. Its samples must stay alive until it has played out.
void MixBus::Release(int voice) {
  std::lock_guard guard(_lock);
  Voice* v = Current(voice);
  if (!v) return;
  if (v->loop)
    EndVoice(*v, kCutSeconds);
  else
    v->id = -1;  // no longer anyone's: plays on to its end
}

bool MixBus::Playing(int voice) const {
  std::lock_guard guard(_lock);
  return Current(voice) != nullptr;
}

void MixBus::SetGain(int voice, float gain) {
  std::lock_guard guard(_lock);
  for (Voice& v : _voices)
    if (v.id == voice) v.gain = std::clamp(gain, 0.0f, 1.0f);
}

void MixBus::SetVolume(float volume) {
  std::lock_guard guard(_lock);
  _volume = std::clamp(volume, 0.0f, 1.0f);
}

float MixBus::Peak() const {
  std::lock_guard guard(_lock);
  return _peak;
}

std::size_t MixBus::Clipped() const {
  std::lock_guard guard(_lock);
  return _clipped;
}

float MixBus::MusicDuck() const {
  std::lock_guard guard(_lock);
  return _duck;
}

void MixBus::Render(std::int16_t* out, std::size_t frames) {
  std::lock_guard guard(_lock);
  _mix.assign(frames * static_cast<std::size_t>(_channels), 0.0f);
  MixVoices(frames);
  Limit(out, frames);
}

void MixBus::MixVoices(std::size_t frames) {
  const auto channels = static_cast<std::size_t>(_channels);
  // The share of the remaining gap closed in each frame: 1/480 at 48000 Hz.
  const float follow = static_cast<float>(1.0 / (kGainSeconds * _rate));
  // At 48000 Hz the duck falls by 0.6 over 1920 frames and climbs back over 28800.
  const float duckDown = static_cast<float>((1.0 - kDuckedMusic) / (kDuckAttackSeconds * _rate));
  const float duckUp = static_cast<float>((1.0 - kDuckedMusic) / (kDuckReleaseSeconds * _rate));
  // The ducking gain and the global volume for every frame of the block, shared by the voices.
  std::vector<float>& duck = _duckCurve;
  std::vector<float>& volume = _volumeCurve;
  duck.resize(frames);
  volume.resize(frames);
  // These states advance once a frame, ahead of the voices; inside the voice loop they would
  // advance once per voice.
  for (std::size_t f = 0; f < frames; ++f) {
    bool ducking = _duckHold > 0;
    for (const Voice& v : _voices) ducking = ducking || (v.role == Role::DUCKING_EFFECT && !v.ending);
    if (_duckHold > 0) --_duckHold;
    _duck = ducking ? std::max(kDuckedMusic, _duck - duckDown) : std::min(1.0f, _duck + duckUp);
    _volumeLevel += (_volume - _volumeLevel) * follow;
    duck[f] = _duck;
    volume[f] = _volumeLevel;
  }
  for (Voice& v : _voices) {
    const float bus = v.role == Role::MUSIC ? kMusicBus : kEffectsBus;
    for (std::size_t f = 0; f < frames; ++f) {
      // Tested before reading, so a loop wraps to frame 0 and a finished one-shot is marked for
      // removal. Start() refuses a Pcm without frames, so frame 0 exists.
      if (v.at >= v.pcm.frames) {
        if (!v.loop) {
          v.ending = true;
          v.fade = 0;
          break;
        }
        v.at = 0;
      }
      v.fade = std::clamp(v.fade + v.fadeStep, 0.0f, 1.0f);
      v.level += (v.gain - v.level) * follow;
      // One full-scale effect reaches 0.71 here; two together reach 1.42, which is left to
      // Limit().
      const float gain = v.level * v.fade * bus * volume[f] * (v.role == Role::MUSIC ? duck[f] : 1.0f) / 32768.0f;
      const std::int16_t* in = v.pcm.samples + v.at * channels;
      float* mix = _mix.data() + f * channels;
      for (std::size_t c = 0; c < channels; ++c) mix[c] += gain * in[c];
      ++v.at;
      if (v.ending && v.fade <= 0.0f) break;
    }
  }
  // Both conditions count: a voice started but not yet rendered also has a fade of 0.
  std::erase_if(_voices, [](const Voice& v) { return v.ending && v.fade <= 0.0f; });
}

// Each frame waits in the look-ahead line while the gain glides down to what the loudest frame
// in the line needs; leaving, it is scaled by no more than it itself allows, so the ceiling holds.
void MixBus::Limit(std::int16_t* out, std::size_t frames) {
  const auto channels = static_cast<std::size_t>(_channels);
  const std::size_t length = _needed.size();
  // Over the length of the line the gain covers 1 - e^-4, about 98 %, of the way to a steady
  // target.
  const float attack = static_cast<float>(1.0 - std::exp(-4.0 / static_cast<double>(length)));
  const float release = static_cast<float>(1.0 - std::exp(-1.0 / (kLimiterReleaseSeconds * _rate)));
  for (std::size_t f = 0; f < frames; ++f) {
    const float* in = _mix.data() + f * channels;
    float loudest = 0.0f;
    for (std::size_t c = 0; c < channels; ++c) loudest = std::max(loudest, std::fabs(in[c]));
    // The loudest channel decides for the whole frame, so the balance between channels is kept. A
    // peak of 1.42 needs 0.891 / 1.42, about 0.63.
    const float needed = loudest > kCeiling ? kCeiling / loudest : 1.0f;
    // Swap the new frame in for the one leaving.
    float* slot = _delay.data() + _delayAt * channels;
    // Read before the slot is overwritten: the minimum below no longer includes the leaving frame,
    // so its own need is applied separately.
    const float leavingNeeds = _needed[_delayAt];
    for (std::size_t c = 0; c < channels; ++c) {
      _leaving[c] = slot[c];
      slot[c] = in[c];
    }
    _needed[_delayAt] = needed;
    _delayAt = (_delayAt + 1) % length;

    const float target = *std::min_element(_needed.begin(), _needed.end());
    _gain += (target - _gain) * (target < _gain ? attack : release);
    const float applied = std::min(_gain, leavingNeeds);
    for (std::size_t c = 0; c < channels; ++c) {
      const float value = _leaving[c] * applied;
      const float scaled = std::clamp(value * kFull, -kFull, kFull);
      // At the ceiling a sample is about 29195, well short of 32767, so this count stays at 0
      // while the limiter holds.
      if (std::fabs(scaled) >= kFull) ++_clipped;
      _peak = std::max(_peak, std::fabs(value));
      out[f * channels + c] = static_cast<std::int16_t>(std::lround(scaled));
    }
  }
}

}  // namespace engine
