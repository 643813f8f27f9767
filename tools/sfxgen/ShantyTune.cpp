/*
 * Holds the melody and the chords as two constant texts that cover the same 32 bars. A number
 * after a colon is a length in eighths, one when left out. The lengths in a bar add up to six:
 * "A4:3 r B4 D5" is 3 + 1 + 1 + 1.
 */
#include "tools/sfxgen/ShantyTune.h"

namespace sfxgen {

const std::string_view kShantyMelody =
    // A
    "E4:2 A4 A4:2 B4 | C5:2 B4 A4:2 E4 | D5:2 B4 G4:2 B4 | D5:2 E5 D5:2 B4 |"
    "C5:2 A4 A4:2 B4 | C5:2 D5 E5:2 C5 | B4:2 G#4 E4:2 G#4 | A4:4 r:2 |"
    // A'
    "E4:2 A4 A4:2 B4 | C5:2 B4 A4:2 E4 | D5:2 B4 G4:2 B4 | D5:2 E5 D5:2 B4 |"
    "E5:2 E5 D5:2 C5 | C5:2 A4 F4:2 A4 | B4:2 C5 B4:2 G#4 | A4:3 r B4 D5 |"
    // B
    "E5:3 G5:2 E5 | C5:2 D5 E5:3 | D5:3 B4:2 G4 | B4:2 C5 D5:3 |"
    "E5:2 D5 C5:2 B4 | A4:2 C5 E5:2 A5 | G#5:2 E5 B4:2 E5 | D5:3 B4:2 G#4 |"
    // A''
    "A4:2 E4 A4:2 B4 | C5:2 B4 A4:2 E4 | D5:2 B4 G4:2 B4 | D5:2 E5 D5:2 B4 |"
    "E5:2 E5 D5:2 C5 | C5:2 A4 F4:2 A4 | B4:2 C5 B4:2 G#4 | A4:4 r:2";

// Adjacent literals join without a gap, so the space at the end of a line keeps its last chord
// apart from the first chord of the next.
const std::string_view kShantyChords =
    "Am Am G G Am Am E Am "
    "Am Am G G Am F E Am "
    "C C G G Am Am E E "
    "Am Am G G Am F E Am";

}  // namespace sfxgen
