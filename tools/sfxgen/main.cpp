// bt_sfxgen OUTPUT_ROOT: synthesises every sound of the game into OUTPUT_ROOT/Audio.
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "tools/sfxgen/EffectTable.h"
#include "tools/sfxgen/ShantyComposer.h"
#include "tools/sfxgen/WavWriter.h"

// Exits with 2 for a wrong command line, 1 when a sound could not be made or written, and 0
// otherwise.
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
    // WriteWav stands before ok, so one failed file does not keep the later ones from being tried.
    ok = sfxgen::WriteWav(effects / (std::string(effect.name) + ".wav"), sound) && ok;
    seconds += sfxgen::SecondsOf(sound);
    ++written;
  }
  const sfxgen::Sound shanty = sfxgen::ComposeShanty();
  // An empty tune counts as a failure and no file is written for it. ok comes last here too, so a
  // failed effect does not cost the music.
  ok = !shanty.empty() && sfxgen::WriteWav(root / "Audio" / "Music" / "shanty.wav", shanty) && ok;
  // written also counts failed attempts, so the summary is printed only when there were none.
  if (!ok) return 1;
  std::printf("bt_sfxgen: %d effects (%.1f s) and a %.1f s music loop in %s\n", written, seconds,
              sfxgen::SecondsOf(shanty), (root / "Audio").string().c_str());
  return 0;
}
