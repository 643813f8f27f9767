#include "tools/sfxgen/Tunes.h"

#include "tools/sfxgen/ShantyComposer.h"
#include "tools/sfxgen/ShantyTune.h"

namespace sfxgen {

const std::string_view kMenuMelody =
    // A
    "A4:3 D5:2 E5 | F5:3 E5:2 D5 | C5:3 A4:2 C5 | D5:4 A4:2 |"
    "Bb4:3 D5:2 F5 | A5:3 G5:2 F5 | E5:2 D5 C#5:2 E5 | A4:6 |"
    // B
    "D5:3 F5:2 A5 | G5:3 F5:2 E5 | F5:3 D5:2 Bb4 | C5:4 A4:2 |"
    "Bb4:3 D5:2 G5 | F5:2 E5 D5:2 A4 | Bb4:2 A4 G4:2 C#5 | D5:6 |"
    // A'
    "A4:3 D5:2 E5 | F5:3 E5:2 D5 | C5:3 A4:2 C5 | D5:4 A4:2 |"
    "Bb4:3 D5:2 G5 | F5:2 E5 D5:2 A4 | Bb4:2 A4 G4:2 C#5 | D5:4 A4:2";

const std::string_view kMenuChords =
    "Dm Dm C Dm Bb Bb A A "
    "Dm Gm Bb F Gm Dm A Dm "
    "Dm Dm C Dm Gm Dm A Dm";

Sound ComposeShanty() {
  // The squeezebox leads, the whistle joins for the last section; the full band drives it.
  return Compose({kShantyMelody, kShantyChords, kShantySamplesPerEighth, kShantyWhistleFromBar, 1.0f, 0.3f, 0.22f, 0.6f,
                  0.7f, 0.3f, 0x5EA5A17u});
}

Sound ComposeMenuTune() {
  // The whistle sings the air over a soft squeezebox; a light drum and no shaker.
  return Compose({kMenuMelody, kMenuChords, kMenuSamplesPerEighth, 0, 0.55f, 0.45f, 0.2f, 0.5f, 0.35f, 0.0f, 0x4A12B0u});
}

}  // namespace sfxgen
