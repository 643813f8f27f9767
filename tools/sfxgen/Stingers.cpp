// The stingers that mark the end of a level, played by the shanty's band in its key, so that
// they sound like the music's own last bars: the level's music fades out under them.
#include <initializer_list>

#include "tools/sfxgen/Instruments.h"
#include "tools/sfxgen/Mix.h"
#include "tools/sfxgen/Pitch.h"
#include "tools/sfxgen/Recipes.h"

namespace sfxgen {
namespace {

struct BandNote {
  int midi;
  double at;      // seconds from the start
  double length;  // seconds held
  float velocity = 1.0f;
};

Sound Squeezebox(std::initializer_list<BandNote> notes) {
  Sound s;
  for (const BandNote& n : notes) MixInto(s, Accordion(MidiToHz(n.midi), n.length, n.velocity), n.at);
  return s;
}

Sound Reeds(std::initializer_list<int> chord, double at, double length, float velocity) {
  Sound s;
  for (int midi : chord) MixInto(s, ChordReed(MidiToHz(midi), length, velocity), at);
  return s;
}

}  // namespace

Sound GameOver(Random& rng) {
  // Down the A-minor scale in slowing steps onto a long low A; the bass drops under it and
  // two heavy drum strokes close it.
  Sound s = Squeezebox({{76, 0.0, 0.16, 0.9f}, {74, 0.2, 0.16, 0.85f}, {72, 0.42, 0.2, 0.8f}, {71, 0.68, 0.24, 0.8f},
                        {69, 1.0, 0.9, 0.9f}});
  MixInto(s, Reeds({57, 60, 64}, 1.0, 0.85, 0.6f), 0.0, 0.3f);
  MixInto(s, Bass(MidiToHz(45), 0.35, 1.0f), 0.0, 0.6f);
  MixInto(s, Bass(MidiToHz(40), 0.3, 0.9f), 0.68, 0.6f);
  MixInto(s, Bass(MidiToHz(33), 0.9, 1.0f), 1.0, 0.7f);
  MixInto(s, FrameDrum(rng, true, 1.0f), 1.0, 0.8f);
  MixInto(s, FrameDrum(rng, true, 0.8f), 1.45, 0.8f);
  FadeTail(s, 0.15);
  return s;
}

Sound LevelComplete(Random& rng) {
  // A quick climb up the A-major chord onto a held high A over the chord, with a drum roll
  // into it: the minor tune's happy ending.
  Sound s = Squeezebox({{64, 0.0, 0.1, 0.8f}, {69, 0.12, 0.1, 0.85f}, {73, 0.24, 0.1, 0.9f}, {76, 0.36, 0.1, 0.95f},
                        {81, 0.5, 1.0, 1.0f}});
  MixInto(s, Reeds({57, 61, 64}, 0.0, 1.0, 0.7f), 0.5, 0.35f);
  MixInto(s, Whistle(rng, MidiToHz(93), 0.9, 0.8f), 0.5, 0.25f);
  MixInto(s, Bass(MidiToHz(45), 1.0, 1.0f), 0.5, 0.7f);
  for (int i = 0; i < 4; ++i) MixInto(s, FrameDrum(rng, false, 0.4f + 0.1f * i), 0.12 * i, 0.6f);
  MixInto(s, FrameDrum(rng, true, 1.0f), 0.5, 0.8f);
  FadeTail(s, 0.2);
  return s;
}

}  // namespace sfxgen
