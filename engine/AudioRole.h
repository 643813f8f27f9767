#pragma once
// What a channel plays, for the mix: music (turned down under important effects), an effect,
// or an important effect that turns the music down while it plays.
namespace engine {
enum class AudioRole { EFFECT, MUSIC, DUCKING_EFFECT };
}  // namespace engine
