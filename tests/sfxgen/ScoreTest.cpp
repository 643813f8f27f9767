/*
 * Checks the text parsers of the music score: melodies become notes with a pitch, a start and a
 * length, chords become a root and a minor flag, and malformed text gives no result but a reason.
 */
#include "tools/sfxgen/Score.h"

#include <gtest/gtest.h>

namespace sfxgen {
namespace {

TEST(Score, ParsesNotesRestsAccidentalsAndBars) {
  std::string error;
  const auto notes = ParseMelody("E4:2 A4 r | C#5:2 Bb3 c4|", 4, &error);
  ASSERT_TRUE(notes) << error;
  ASSERT_EQ(notes->size(), 5u);
  // Each row is pitch, start and length. The rest gives no note but takes one unit, so C#5 starts
  // at 4; with C4 as 60, E4 is 64 and Bb3 is 58.
  const ScoreNote expected[] = {{64, 0, 2}, {69, 2, 1}, {73, 4, 2}, {58, 6, 1}, {60, 7, 1}};
  for (std::size_t i = 0; i < notes->size(); ++i) {
    EXPECT_EQ((*notes)[i].midi, expected[i].midi) << i;
    EXPECT_EQ((*notes)[i].start, expected[i].start) << i;
    EXPECT_EQ((*notes)[i].length, expected[i].length) << i;
  }
  const auto chords = ParseChords("Am G F#m Bb", &error);
  ASSERT_TRUE(chords) << error;
  ASSERT_EQ(chords->size(), 4u);
  // Roots count semitones up from C: A is 9, F# is 6.
  EXPECT_EQ((*chords)[0].root, 9);
  EXPECT_TRUE((*chords)[0].minor);
  EXPECT_EQ((*chords)[1].root, 7);
  EXPECT_FALSE((*chords)[1].minor);
  EXPECT_EQ((*chords)[2].root, 6);
  EXPECT_TRUE((*chords)[2].minor);
  EXPECT_EQ((*chords)[3].root, 10);
}

TEST(Score, RejectsMalformedTextWithAReason) {
  struct Case {
    const char* melody;
    const char* reason;
  };
  const Case cases[] = {
      {"E4:2 A4 r | C5", "bar 2 holds 1"},  // the last bar is short
      {"E4:3 A4:2", "bar 1 holds 5"},     // the first bar is long
      {"H4", "bad note"},
      {"E:2", "bad note"},
      {"E4:0", "bad length"},
      {"E4:x", "bad length"},
      {"E4:2x", "bad token"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseMelody(c.melody, 4, &error)) << c.melody;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.melody << ": " << error;
  }
  std::string error;
  EXPECT_FALSE(ParseChords("Am Q", &error));
  EXPECT_FALSE(ParseChords("Amx", &error));
  EXPECT_NE(error.find("bad chord"), std::string::npos);
}

}  // namespace
}  // namespace sfxgen
