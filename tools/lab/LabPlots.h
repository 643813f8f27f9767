#pragma once
// The balance lab's plots, one PNG each, drawn from the levels' figures: each profile in its
// own colour beside the others, and the herd over time as one small chart per level.
#include <string>
#include <vector>

#include "tools/lab/LabStats.h"

namespace lab {

struct Plot {
  std::string file;    // name inside the report folder
  std::string title;   // caption on the page
  bool small = false;  // one of the small multiples, one per level
};

// Draws every plot into folder; the plots written, in page order. A plot that cannot be
// written is left out, with a line on stderr.
std::vector<Plot> DrawPlots(const std::vector<LevelStats>& levels, const std::string& folder);

}  // namespace lab
