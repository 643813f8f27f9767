/*
 * Turns tune text into lists of notes and chords. Tokens cuts the text into words, then PitchClass
 * and Number each consume part of a word through a shared position, and the parsers reject a word
 * that is not used up. The first error stores its reason and drops everything parsed so far. Time
 * is a running count of eighths, which also serves to check each bar.
 */
#include "tools/sfxgen/Score.h"

#include <cctype>

namespace sfxgen {
namespace {

// Pitch class of a note letter with an optional '#' or 'b' at text[*pos]; advances *pos.
std::optional<int> PitchClass(std::string_view text, std::size_t* pos) {
  constexpr int kLetters[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (*pos >= text.size()) return std::nullopt;
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text[*pos])));
  if (letter < 'A' || letter > 'G') return std::nullopt;
  int pc = kLetters[letter - 'A'];
  ++*pos;
  if (*pos < text.size() && (text[*pos] == '#' || text[*pos] == 'b')) {
    pc += text[*pos] == '#' ? 1 : -1;
    ++*pos;
  }
  // Wraps accidentals across the octave edge: Cb gives -1 and becomes 11, B# gives 12 and becomes
  // 0.
  return (pc + 12) % 12;
}

std::optional<int> Number(std::string_view text, std::size_t* pos) {
  if (*pos >= text.size() || !std::isdigit(static_cast<unsigned char>(text[*pos]))) return std::nullopt;
  int value = 0;
  while (*pos < text.size() && std::isdigit(static_cast<unsigned char>(text[*pos])))
    value = value * 10 + (text[(*pos)++] - '0');
  return value;
}

// Words separated by blanks; a bar line '|' is a word of its own.
std::vector<std::string_view> Tokens(std::string_view text) {
  // The cast matters because isspace is undefined for negative char values.
  auto separates = [](char c) { return c == '|' || std::isspace(static_cast<unsigned char>(c)); };
  std::vector<std::string_view> tokens;
  std::size_t i = 0;
  while (i < text.size()) {
    // The bar line is stored here and then skipped as a separator, so "E4|F4" yields three words.
    // Words are never empty, and they are views that need the text to stay alive.
    if (text[i] == '|') tokens.push_back(text.substr(i, 1));
    if (separates(text[i])) {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < text.size() && !separates(text[j])) ++j;
    tokens.push_back(text.substr(i, j - i));
    i = j;
  }
  return tokens;
}

void Fail(std::string* error, std::string message) {
  if (error != nullptr) *error = std::move(message);
}

}  // namespace

std::optional<std::vector<ScoreNote>> ParseMelody(std::string_view text, int eighthsPerBar, std::string* error) {
  std::vector<ScoreNote> notes;
  int time = 0;
  int barStart = 0;
  int bar = 1;
  // Moves on to the next bar only if the current one is exactly full; otherwise it reports the
  // count found.
  auto closeBar = [&]() {
    if (time - barStart == eighthsPerBar) {
      barStart = time;
      ++bar;
      return true;
    }
    Fail(error, "bar " + std::to_string(bar) + " holds " + std::to_string(time - barStart) + " eighths");
    return false;
  };
  for (std::string_view token : Tokens(text)) {
    if (token == "|") {
      if (!closeBar()) return std::nullopt;
      continue;
    }
    std::size_t pos = 0;
    std::optional<int> midi;
    // A rest leaves midi empty, so time advances below but no note is stored.
    if (token[0] == 'r') {
      pos = 1;
    } else {
      const std::optional<int> pc = PitchClass(token, &pos);
      const std::optional<int> octave = Number(token, &pos);
      if (!pc || !octave) {
        Fail(error, "bad note '" + std::string(token) + "'");
        return std::nullopt;
      }
      // Octave -1 starts at 0, so A4 is 12 * 5 + 9 = 69.
      midi = 12 * (*octave + 1) + *pc;
    }
    int length = 1;
    if (pos < token.size() && token[pos] == ':') {
      ++pos;
      const std::optional<int> n = Number(token, &pos);
      if (!n || *n <= 0) {
        Fail(error, "bad length in '" + std::string(token) + "'");
        return std::nullopt;
      }
      length = *n;
    }
    if (pos != token.size()) {
      Fail(error, "bad token '" + std::string(token) + "'");
      return std::nullopt;
    }
    if (midi) notes.push_back({*midi, time, length});
    time += length;
  }
  // The last bar line is optional. After a closing '|' the bar is already counted, and checking
  // again would report 0 eighths.
  if (time != barStart && !closeBar()) return std::nullopt;
  return notes;
}

std::optional<std::vector<Chord>> ParseChords(std::string_view text, std::string* error) {
  std::vector<Chord> chords;
  for (std::string_view token : Tokens(text)) {
    std::size_t pos = 0;
    const std::optional<int> pc = PitchClass(token, &pos);
    const bool minor = pos < token.size() && token[pos] == 'm';
    // The whole word must be used: "F#m" passes with 2 + 1 = 3 characters, "Am7" fails. A '|'
    // fails as well, so chords are separated by blanks alone.
    if (!pc || pos + (minor ? 1 : 0) != token.size()) {
      Fail(error, "bad chord '" + std::string(token) + "'");
      return std::nullopt;
    }
    chords.push_back({*pc, minor});
  }
  return chords;
}

}  // namespace sfxgen
