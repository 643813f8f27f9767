#include "tools/sfxgen/ShantyComposer.h"

#include <iostream>
#include <string>

#include "tools/sfxgen/Instruments.h"
#include "tools/sfxgen/LoopEffects.h"
#include "tools/sfxgen/Mix.h"
#include "tools/sfxgen/Pitch.h"
#include "tools/sfxgen/Random.h"
#include "tools/sfxgen/Score.h"
#include "tools/sfxgen/ShantyTune.h"

namespace sfxgen {
namespace {

// Each eighth's accent in a 6/8 bar: strong on the first, medium on the fourth.
constexpr float kAccent[kShantyEighthsPerBar] = {1.0f, 0.7f, 0.75f, 0.9f, 0.7f, 0.75f};

// Where an eighth starts and how long it lasts, for the tune being played.
struct Grid {
  int samplesPerEighth;
  std::size_t At(int eighth) const { return static_cast<std::size_t>(eighth) * static_cast<std::size_t>(samplesPerEighth); }
  double Eighth() const { return static_cast<double>(samplesPerEighth) / kSampleRate; }
};

// A small, repeatable variation in loudness so that the playing sounds less mechanical.
float Human(Random& rng) { return rng.Range(0.92f, 1.05f); }

// The chord's bass note, in E2..D#3.
int BassRoot(const Chord& chord) { return 40 + (chord.root - 4 + 12) % 12; }

// A chord tone placed in A3..G#4, where the off-beat reeds sit.
int ReedPitch(int pitchClass) { return 57 + (pitchClass - 9 + 12) % 12; }

void PlayMelody(const Grid& g, int whistleFromBar, Sound& lead, Sound& whistle, const std::vector<ScoreNote>& melody, Random& rng) {
  const int whistleFrom = whistleFromBar * kShantyEighthsPerBar;
  for (const ScoreNote& note : melody) {
    // Slightly detached, like bellows changing direction between notes.
    const double held = (note.length - 0.15) * g.Eighth();
    const float velocity = kAccent[note.start % kShantyEighthsPerBar] * Human(rng);
    MixWrapped(lead, Accordion(MidiToHz(note.midi), held, velocity), g.At(note.start));
    if (note.start >= whistleFrom)
      MixWrapped(whistle, Whistle(rng, MidiToHz(note.midi + 12), held, velocity), g.At(note.start));
  }
}

void PlayAccompaniment(const Grid& g, Sound& chords, Sound& bass, const std::vector<Chord>& harmony, Random& rng) {
  for (std::size_t bar = 0; bar < harmony.size(); ++bar) {
    const Chord& chord = harmony[bar];
    const int start = static_cast<int>(bar) * kShantyEighthsPerBar;
    // Oom on the beats (root, then fifth), pah-pah on the off-beats.
    const int root = BassRoot(chord);
    const int fifth = root + 7 > 52 ? root - 5 : root + 7;
    MixWrapped(bass, Bass(MidiToHz(root), 2.6 * g.Eighth(), Human(rng)), g.At(start));
    MixWrapped(bass, Bass(MidiToHz(fifth), 2.6 * g.Eighth(), 0.85f * Human(rng)), g.At(start + 3));
    const int third = chord.minor ? 3 : 4;
    for (int offbeat : {1, 2, 4, 5}) {
      const float velocity = kAccent[offbeat] * Human(rng);
      for (int interval : {0, third, 7}) {
        const double hz = MidiToHz(ReedPitch((chord.root + interval) % 12));
        MixWrapped(chords, ChordReed(hz, 0.55 * g.Eighth(), velocity), g.At(start + offbeat));
      }
    }
  }
}

void PlayPercussion(const Grid& g, Sound& drums, Sound& shaker, int bars, Random& rng) {
  for (int bar = 0; bar < bars; ++bar) {
    const int start = bar * kShantyEighthsPerBar;
    MixWrapped(drums, FrameDrum(rng, true, Human(rng)), g.At(start));
    MixWrapped(drums, FrameDrum(rng, false, 0.6f * Human(rng)), g.At(start + 3));
    // A light pick-up stroke at the end of every second bar.
    if (bar % 2 == 1) MixWrapped(drums, FrameDrum(rng, false, 0.3f * Human(rng)), g.At(start + 5));
    for (int eighth = 0; eighth < kShantyEighthsPerBar; ++eighth) {
      const float velocity = kAccent[eighth] * kAccent[eighth] * Human(rng);
      MixWrapped(shaker, Shaker(rng, velocity), g.At(start + eighth));
    }
  }
}

}  // namespace

Sound Compose(const Tune& tune) {
  std::string error;
  const auto melody = ParseMelody(tune.melody, kShantyEighthsPerBar, &error);
  const auto harmony = melody ? ParseChords(tune.chords, &error) : std::nullopt;
  if (!melody || !harmony) {
    std::cerr << "bt_sfxgen: a tune does not parse: " << error << "\n";
    return {};
  }
  const Grid g{tune.samplesPerEighth};
  const int bars = static_cast<int>(harmony->size());
  const std::size_t length = g.At(bars * kShantyEighthsPerBar);

  Random rng(tune.seed);
  Sound lead(length), whistle(length), chords(length), bass(length), drums(length), shaker(length);
  PlayMelody(g, tune.whistleFromBar, lead, whistle, *melody, rng);
  PlayAccompaniment(g, chords, bass, *harmony, rng);
  PlayPercussion(g, drums, shaker, bars, rng);

  // A dotted-quarter echo gives the lead some room; the whistle shares it.
  Sound mix(length, 0.0f);
  for (std::size_t i = 0; i < length; ++i) mix[i] = tune.leadGain * lead[i] + tune.whistleGain * whistle[i];
  EchoLooped(mix, g.At(3), 0.35f, 0.45f);
  for (std::size_t i = 0; i < length; ++i)
    mix[i] += tune.chordGain * chords[i] + tune.bassGain * bass[i] + tune.drumGain * drums[i] + tune.shakerGain * shaker[i];

  // Take the edge off the top, then set the level.
  FilterLooped(mix, Biquad(Biquad::Kind::Lowpass, 7000, 0.7));
  FilterLooped(mix, Biquad(Biquad::Kind::Highpass, 35, 0.7));
  const float peak = Peak(mix);
  if (peak > 0.0f) Scale(mix, kMusicPeak / peak);
  return mix;
}

}  // namespace sfxgen
