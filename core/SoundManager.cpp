/*
 * Plays numbered clips through a ring of audio sources and keeps the sound and music switches in
 * the settings store. OnCreate makes the running instance known, applies the stored switch and
 * adds one source per clip. PlaySound and StopSound reach that instance and do nothing when there
 * is none. Play takes the source at _currentSource and moves the index on, so which source a clip
 * lands on depends on the plays before it.
 */
#include "core/SoundManager.h"

#include <algorithm>

#include "engine/AudioBackend.h"
#include "engine/SceneObject.h"
#include "engine/SettingsStore.h"

namespace Orvane::Core {

void SoundManager::Describe(engine::FieldBuilder<SoundManager>& f) {
  f.Field("_clips", &SoundManager::_clips)  // sound clips by number
      .Field("_duckingClips", &SoundManager::_duckingClips)  // clip numbers that turn the music down
      .State("_currentSource", &SoundManager::_currentSource);
}

// Set up on creation rather than on the first frame, so components that play a sound on their
// own first frame find the manager whatever their order in the scene.
void SoundManager::OnCreate() {
  _instance = this;
  // Applies the stored switch to the global volume. On a first run this also writes the default,
  // on, into the store.
  SetSound(IsSoundOn());
  _source.clear();
  for (std::size_t i = 0; i < _clips.size(); ++i) _source.emplace_back(Object().AddComponent<engine::AudioSource>());
  _currentSource = 0;
}

void SoundManager::OnDestroyed() {
  // A manager created later has already taken over _instance; destroying the older one must not
  // unregister it.
  if (_instance == this) _instance.Reset();
}

void SoundManager::Play(int clip, bool skipIfStillPlaying) {
  const int sources = static_cast<int>(_source.size());
  // The last test also covers an empty pool, so _currentSource is a valid index below.
  if (clip < 0 || clip >= static_cast<int>(_clips.size()) || clip >= sources) return;
  const engine::AudioClip* sound = _clips[static_cast<std::size_t>(clip)].Get();
  if (skipIfStillPlaying && _currentSource >= 1) {
    const engine::AudioSource* previous = _source[static_cast<std::size_t>(_currentSource - 1)].Get();
    if (previous && sound && previous->Clip() == sound && previous->IsPlaying()) return;
  }
  // If the source is gone, this play is silent but the rotation still moves on, so the next play
  // gets another source.
  if (engine::AudioSource* source = _source[static_cast<std::size_t>(_currentSource)].Get()) {
    source->SetClip(_clips[static_cast<std::size_t>(clip)]);
    // Set on every play, to false as well, because sources are shared: one that last played a
    // ducking clip would otherwise keep turning the music down for an ordinary one.
    source->SetDucksMusic(std::find(_duckingClips.begin(), _duckingClips.end(), clip) != _duckingClips.end());
    source->Play();
  }
  // With three sources the plays use 0, 1, 2, then 0 again.
  _currentSource = _currentSource + 1 >= sources ? 0 : _currentSource + 1;
}

void SoundManager::PlaySound(int clip, bool skipIfStillPlaying) {
  if (SoundManager* manager = _instance.Get()) manager->Play(clip, skipIfStillPlaying);
}

void SoundManager::StopSound(int clip) {
  SoundManager* manager = _instance.Get();
  if (!manager || clip < 0 || clip >= static_cast<int>(manager->_source.size())) return;
  if (engine::AudioSource* source = manager->_source[static_cast<std::size_t>(clip)].Get()) source->Stop();
}

// A missing entry counts as on; a stored value other than 1 counts as off.
bool SoundManager::IsSoundOn() { return engine::Settings::GetInt(SOUND_STATUS, 1) == 1; }
bool SoundManager::IsMusicOn() { return engine::Settings::GetInt(MUSIC_STATUS, 1) == 1; }

void SoundManager::SetSound(bool on) {
  engine::Audio().SetVolume(on ? 1.0f : 0.0f);
  engine::Settings::SetInt(SOUND_STATUS, on ? 1 : 0);
  engine::Settings::Flush();
}

void SoundManager::SetMusic(bool on) {
  engine::Audio().SetVolume(on ? 1.0f : 0.0f);
  engine::Settings::SetInt(MUSIC_STATUS, on ? 1 : 0);
  engine::Settings::Flush();
}

bool SoundManager::ToggleSound() {
  SetSound(!IsSoundOn());
  return IsSoundOn();
}

}  // namespace Orvane::Core
