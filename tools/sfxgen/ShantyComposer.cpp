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

constexpr double kEighthSeconds = static_cast<double>(kShantySamplesPerEighth) / kSampleRate;

// Bus levels of the mix.
constexpr float kLeadGain = 1.0f;
constexpr float kWhistleGain = 0.3f;
constexpr float kChordGain = 0.22f;
constexpr float kBassGain = 0.6f;
constexpr float kDrumGain = 0.7f;
constexpr float kShakerGain = 0.3f;

// Each eighth's accent in a 6/8 bar: strong on the first, medium on the fourth.
constexpr float kAccent[kShantyEighthsPerBar] = {1.0f, 0.7f, 0.75f, 0.9f, 0.7f, 0.75f};

std::size_t At(int eighth) { return static_cast<std::size_t>(eighth) * kShantySamplesPerEighth; }

// A small, repeatable variation in loudness so that the playing sounds less mechanical.
float Human(Random& rng) { return rng.Range(0.92f, 1.05f); }

// The chord's bass note, in E2..D#3.
int BassRoot(const Chord& chord) { return 40 + (chord.root - 4 + 12) % 12; }

// A chord tone placed in A3..G#4, where the off-beat reeds sit.
int ReedPitch(int pitchClass) { return 57 + (pitchClass - 9 + 12) % 12; }

void PlayMelody(Sound& lead, Sound& whistle, const std::vector<ScoreNote>& melody, Random& rng) {
  const int whistleFrom = kShantyWhistleFromBar * kShantyEighthsPerBar;
  for (const ScoreNote& note : melody) {
    // Slightly detached, like bellows changing direction between notes.
    const double held = (note.length - 0.15) * kEighthSeconds;
    const float velocity = kAccent[note.start % kShantyEighthsPerBar] * Human(rng);
    MixWrapped(lead, Accordion(MidiToHz(note.midi), held, velocity), At(note.start));
    if (note.start >= whistleFrom)
      MixWrapped(whistle, Whistle(rng, MidiToHz(note.midi + 12), held, velocity), At(note.start));
  }
}

void PlayAccompaniment(Sound& chords, Sound& bass, const std::vector<Chord>& harmony, Random& rng) {
  for (std::size_t bar = 0; bar < harmony.size(); ++bar) {
    const Chord& chord = harmony[bar];
    const int start = static_cast<int>(bar) * kShantyEighthsPerBar;
    // Oom on the beats (root, then fifth), pah-pah on the off-beats.
    const int root = BassRoot(chord);
    const int fifth = root + 7 > 52 ? root - 5 : root + 7;
    MixWrapped(bass, Bass(MidiToHz(root), 2.6 * kEighthSeconds, Human(rng)), At(start));
    MixWrapped(bass, Bass(MidiToHz(fifth), 2.6 * kEighthSeconds, 0.85f * Human(rng)), At(start + 3));
    const int third = chord.minor ? 3 : 4;
    for (int offbeat : {1, 2, 4, 5}) {
      const float velocity = kAccent[offbeat] * Human(rng);
      for (int interval : {0, third, 7}) {
        const double hz = MidiToHz(ReedPitch((chord.root + interval) % 12));
        MixWrapped(chords, ChordReed(hz, 0.55 * kEighthSeconds, velocity), At(start + offbeat));
      }
    }
  }
}

void PlayPercussion(Sound& drums, Sound& shaker, int bars, Random& rng) {
  for (int bar = 0; bar < bars; ++bar) {
    const int start = bar * kShantyEighthsPerBar;
    MixWrapped(drums, FrameDrum(rng, true, Human(rng)), At(start));
    MixWrapped(drums, FrameDrum(rng, false, 0.6f * Human(rng)), At(start + 3));
    // A light pick-up stroke at the end of every second bar.
    if (bar % 2 == 1) MixWrapped(drums, FrameDrum(rng, false, 0.3f * Human(rng)), At(start + 5));
    for (int eighth = 0; eighth < kShantyEighthsPerBar; ++eighth) {
      const float velocity = kAccent[eighth] * kAccent[eighth] * Human(rng);
      MixWrapped(shaker, Shaker(rng, velocity), At(start + eighth));
    }
  }
}

}  // namespace

Sound ComposeShanty() {
  std::string error;
  const auto melody = ParseMelody(kShantyMelody, kShantyEighthsPerBar, &error);
  const auto harmony = melody ? ParseChords(kShantyChords, &error) : std::nullopt;
  if (!melody || !harmony) {
    std::cerr << "bt_sfxgen: the shanty does not parse: " << error << "\n";
    return {};
  }
  const int bars = static_cast<int>(harmony->size());
  const std::size_t length = At(bars * kShantyEighthsPerBar);

  Random rng(0x5EA5A17u);
  Sound lead(length), whistle(length), chords(length), bass(length), drums(length), shaker(length);
  PlayMelody(lead, whistle, *melody, rng);
  PlayAccompaniment(chords, bass, *harmony, rng);
  PlayPercussion(drums, shaker, bars, rng);

  // A dotted-quarter echo gives the lead some room; the whistle shares it.
  Sound mix(length, 0.0f);
  for (std::size_t i = 0; i < length; ++i) mix[i] = kLeadGain * lead[i] + kWhistleGain * whistle[i];
  EchoLooped(mix, At(3), 0.35f, 0.45f);
  for (std::size_t i = 0; i < length; ++i)
    mix[i] += kChordGain * chords[i] + kBassGain * bass[i] + kDrumGain * drums[i] + kShakerGain * shaker[i];

  // Take the edge off the top, then set the level.
  FilterLooped(mix, Biquad(Biquad::Kind::Lowpass, 7000, 0.7));
  FilterLooped(mix, Biquad(Biquad::Kind::Highpass, 35, 0.7));
  const float peak = Peak(mix);
  if (peak > 0.0f) Scale(mix, kMusicPeak / peak);
  return mix;
}

}  // namespace sfxgen
