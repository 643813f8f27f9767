// bt_sfxgen OUTPUT_ROOT: synthesises every sound of the game into OUTPUT_ROOT/Audio.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <utility>

#include "tools/sfxgen/EffectTable.h"
#include "tools/sfxgen/OggWriter.h"
#include "tools/sfxgen/ShantyComposer.h"
#include "tools/sfxgen/WavWriter.h"

// Exit status is 2 for a wrong argument count, 1 when a sound could not be written or a loop came
// out empty, and 0 otherwise.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: bt_sfxgen OUTPUT_ROOT\n";
    return 2;
  }
  const std::filesystem::path root = argv[1];
  const std::filesystem::path effects = root / "Audio" / "Sfx";
  int written = 0;
  double seconds = 0.0;
  bool ok = true;
  for (const sfxgen::Effect& effect : sfxgen::Effects()) {
    const sfxgen::Sound sound = sfxgen::RenderEffect(effect);
    // WriteWav stands left of && so that it still runs once ok is false: one failed file does not
    // stop the rest, and ok stays false to the end.
    ok = sfxgen::WriteWav(effects / (std::string(effect.name) + ".wav"), sound) && ok;
    seconds += sfxgen::SecondsOf(sound);
    ++written;
  }
  // The music ships compressed; a loop decodes to exactly its length.
  const std::filesystem::path music = root / "Audio" / "Music";
  std::error_code ec;
  // The error_code form does not throw, and ec is not read: an absent file is the normal case.
  std::filesystem::remove(music / "shanty.wav", ec);  // what older builds wrote
  double musicSeconds = 0.0;
  for (const auto& [name, compose] : {std::pair{"shanty", &sfxgen::ComposeShanty}, std::pair{"menu", &sfxgen::ComposeMenuTune}}) {
    const sfxgen::Sound loop = compose();
    // An empty loop is not handed to WriteOgg and fails the run by itself.
    ok = !loop.empty() && sfxgen::WriteOgg(music / (std::string(name) + ".ogg"), loop) && ok;
    musicSeconds += sfxgen::SecondsOf(loop);
  }
  if (!ok) return 1;
  std::printf("bt_sfxgen: %d effects (%.1f s) and two music loops (%.1f s) in %s\n", written, seconds, musicSeconds,
              (root / "Audio").string().c_str());
  return 0;
}
