/*
 * Simulates a mixer by time alone: channels are reusable slots, Play stores when a clip would end,
 * and IsPlaying compares that with the unscaled clock. Channel numbers outside the list are
 * ignored, so a caller holding -1 changes nothing. Audio() returns the installed backend or else
 * one fallback recorder, whose log survives while another backend is installed.
 */
#include "engine/AudioBackend.h"

#include "engine/AudioClip.h"
#include "engine/Time.h"

namespace engine {

int RecordingAudio::OpenChannel() {
  // The lowest closed slot is reused before the list grows: with 0, 1 and 2 handed out and 1
  // closed, the next call returns 1.
  for (std::size_t i = 0; i < _channels.size(); ++i)
    if (!_channels[i].open) {
      _channels[i] = Channel{true, false, -1, 1, AudioRole::EFFECT};
      return static_cast<int>(i);
    }
  _channels.push_back(Channel{true, false, -1, 1, AudioRole::EFFECT});
  return static_cast<int>(_channels.size() - 1);
}

void RecordingAudio::CloseChannel(int channel) {
  if (channel >= 0 && channel < static_cast<int>(_channels.size())) _channels[static_cast<std::size_t>(channel)] = {};
}

void RecordingAudio::Play(int channel, const AudioClip& clip, bool loop) {
  if (channel < 0 || channel >= static_cast<int>(_channels.size())) return;
  auto& c = _channels[static_cast<std::size_t>(channel)];
  c.loop = loop;
  c.endsAt = Time::UnscaledTime() + clip.Length();
  _history.push_back({Time::FrameCount(), channel, clip.Path(), _volume * c.volume, c.role});
  // Each play adds one entry, so dropping one is enough to hold the limit; _playCount goes on
  // counting.
  if (_history.size() > kKeptPlays) _history.pop_front();
  ++_playCount;
}

void RecordingAudio::SetChannelVolume(int channel, float volume) {
  if (channel >= 0 && channel < static_cast<int>(_channels.size())) _channels[static_cast<std::size_t>(channel)].volume = volume;
}

void RecordingAudio::SetChannelRole(int channel, AudioRole role) {
  if (channel >= 0 && channel < static_cast<int>(_channels.size())) _channels[static_cast<std::size_t>(channel)].role = role;
}

float RecordingAudio::ChannelVolume(int channel) const {
  if (channel < 0 || channel >= static_cast<int>(_channels.size())) return 0;
  return _channels[static_cast<std::size_t>(channel)].volume;
}

void RecordingAudio::Stop(int channel) {
  if (channel >= 0 && channel < static_cast<int>(_channels.size())) {
    _channels[static_cast<std::size_t>(channel)].endsAt = -1;
    _channels[static_cast<std::size_t>(channel)].loop = false;
  }
}

bool RecordingAudio::IsPlaying(int channel) const {
  if (channel < 0 || channel >= static_cast<int>(_channels.size())) return false;
  const auto& c = _channels[static_cast<std::size_t>(channel)];
  // A loop counts as playing until Stop or CloseChannel clears the flag; a negative endsAt means
  // nothing was started.
  return c.loop || (c.endsAt >= 0 && Time::UnscaledTime() < c.endsAt);
}

namespace {
AudioBackend*& Installed() {
  static AudioBackend* backend = nullptr;
  return backend;
}
}  // namespace

AudioBackend& Audio() {
  static RecordingAudio fallback;
  return Installed() ? *Installed() : fallback;
}

void SetAudioBackend(AudioBackend* backend) { Installed() = backend; }

}  // namespace engine
