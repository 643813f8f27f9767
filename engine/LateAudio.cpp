/*
 * Records what is asked of each channel until Update finds the real backend ready; OpenReal then
 * replays that onto it and later calls are forwarded. A channel number is an index into _channels,
 * and Find turns closed or out-of-range numbers into null, which makes calls on them do nothing.
 * _tried separates the two phases, and _real may still be null after it is set.
 */
#include "engine/LateAudio.h"

#include <algorithm>

#include "engine/Time.h"

namespace engine {

LateAudio::LateAudio(std::function<bool()> ready, std::function<std::unique_ptr<AudioBackend>()> open)
    : _ready(std::move(ready)), _open(std::move(open)) {}

LateAudio::Channel* LateAudio::Find(int channel) {
  if (channel < 0 || channel >= static_cast<int>(_channels.size())) return nullptr;
  Channel& c = _channels[static_cast<std::size_t>(channel)];
  return c.open ? &c : nullptr;
}

const LateAudio::Channel* LateAudio::Find(int channel) const { return const_cast<LateAudio*>(this)->Find(channel); }

int LateAudio::OpenChannel() {
  auto free = std::find_if(_channels.begin(), _channels.end(), [](const Channel& c) { return !c.open; });
  // The lowest closed slot is reused. An insert may move the whole list, so its returned iterator
  // replaces the old one.
  if (free == _channels.end()) free = _channels.insert(_channels.end(), Channel{});
  *free = Channel{};
  free->open = true;
  if (_real) free->real = _real->OpenChannel();
  return static_cast<int>(free - _channels.begin());
}

void LateAudio::CloseChannel(int channel) {
  Channel* c = Find(channel);
  if (!c) return;
  if (_real) _real->CloseChannel(c->real);
  *c = Channel{};
}

void LateAudio::Play(int channel, const AudioClip& clip, bool loop) {
  Channel* c = Find(channel);
  if (!c) return;
  if (_tried) {
    if (_real) _real->Play(c->real, clip, loop);
    return;
  }
  c->clip = clip;
  c->loop = loop;
  // A 2 second clip asked for at 10 counts as playing until 12, though nothing sounds yet;
  // OpenReal drops it from then on.
  c->endsAt = Time::UnscaledTime() + clip.Length();
}

void LateAudio::Stop(int channel) {
  Channel* c = Find(channel);
  if (!c) return;
  if (_real) _real->Stop(c->real);
  c->clip.reset();
  c->loop = false;
}

bool LateAudio::IsPlaying(int channel) const {
  const Channel* c = Find(channel);
  if (!c) return false;
  if (_tried) return _real && _real->IsPlaying(c->real);
  return c->clip && (c->loop || Time::UnscaledTime() < c->endsAt);
}

void LateAudio::SetVolume(float volume) {
  _volume = std::clamp(volume, 0.0f, 1.0f);
  if (_real) _real->SetVolume(_volume);
}

void LateAudio::SetChannelVolume(int channel, float volume) {
  Channel* c = Find(channel);
  if (!c) return;
  c->volume = volume;
  if (_real) _real->SetChannelVolume(c->real, volume);
}

void LateAudio::SetChannelRole(int channel, AudioRole role) {
  Channel* c = Find(channel);
  if (!c) return;
  c->role = role;
  if (_real) _real->SetChannelRole(c->real, role);
}

void LateAudio::FadeOut(int channel, float seconds) {
  Channel* c = Find(channel);
  if (!c) return;
  if (_real) _real->FadeOut(c->real, seconds);
  // Before the real backend opens there is nothing to fade, so the sound is just dropped and will
  // not start later.
  c->clip.reset();
  c->loop = false;
}

void LateAudio::Update() {
  if (!_tried && _ready()) OpenReal();
  if (_real) _real->Update();
}

void LateAudio::OpenReal() {
  _tried = true;
  _real = _open();
  if (_real) _real->SetVolume(_volume);
  const float now = Time::UnscaledTime();
  for (Channel& c : _channels) {
    const std::optional<AudioClip> clip = std::move(c.clip);
    // A moved-from optional still holds a value, so it must be reset for the stored clip to be
    // gone.
    c.clip.reset();
    if (!c.open || !_real) continue;  // without a real backend the channels stay, silent
    c.real = _real->OpenChannel();
    _real->SetChannelVolume(c.real, c.volume);
    _real->SetChannelRole(c.real, c.role);
    if (clip && (c.loop || now < c.endsAt)) _real->Play(c.real, *clip, c.loop);
  }
}

}  // namespace engine
