#pragma once
// A tune written as text, on a grid of eighth notes.
//
// Melody: notes such as "E4:2" (pitch and octave, ':' and the length in eighths, 1 when left
// out), "C#5", "Bb3", rests "r:2"; bars separated by '|'. Chords: one name per bar, "Am", "G",
// "F#m" (a trailing 'm' is minor, otherwise major).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sfxgen {

struct ScoreNote {
  int midi;    // MIDI note number
  int start;   // eighths from the start of the tune
  int length;  // eighths
};

struct Chord {
  int root;    // pitch class, 0 = C
  bool minor;
};

// Nothing, with the reason in *error, when a token does not parse or a bar does not hold
// exactly eighthsPerBar eighths.
std::optional<std::vector<ScoreNote>> ParseMelody(std::string_view text, int eighthsPerBar, std::string* error);
std::optional<std::vector<Chord>> ParseChords(std::string_view text, std::string* error);

}  // namespace sfxgen
