#pragma once
// The drawing of the board of best scores inside its overlay: the screen dimmed behind a panel,
// a title on a plate at the panel's top, one row per score (its rank on the left, the score
// right-aligned in a column), a line saying there are none yet when the board is empty, and the
// closing hint at the bottom. The whole board is scaled down to fit a narrow view.
//
// Objects under the overlay's root, for tools and tests that read them:
//   Backing, Board/Panel, Board/TitlePlate, Board/Title, Board/List/Row<n>/{Rank,Score},
//   Board/Empty (only when there are no scores), Board/Close.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Overlay;

// The board's words in the language in effect, asked for each time it opens; an empty one keeps
// the English.
struct LeaderboardWords {
  std::string title = "Best scores";
  std::string empty = "No scores yet";
  std::string close = "Esc, B or tap: close";
  std::string font;  // font resource that has the language's letters
};

// Sprite resources the board is drawn with; each may be empty (that part is then not drawn).
struct LeaderboardLook {
  std::string backing;  // a plain sprite, stretched dark over the whole screen
  std::string panel;    // stretched behind the rows, tinted dark
  std::string plate;    // stretched behind the title, drawn light, and faint behind every other row
};

// Draws the board into an opened overlay (before its Adopt()).
void DrawLeaderboard(Overlay& overlay, const LeaderboardWords& words, const LeaderboardLook& look,
                     const std::vector<std::int64_t>& scores);

}  // namespace engine
