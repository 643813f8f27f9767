#pragma once
// The balance lab's report folder: index.html with the table of levels and profiles, the
// skill-gap table and the plots; levels.json and levels.csv with the same figures, runs.csv
// with one line per run.
#include <string>
#include <vector>

#include "tools/lab/LabPlots.h"
#include "tools/lab/LabStats.h"

namespace lab {

// The table of levels and profiles as Markdown, compact enough to paste into notes.
std::string LevelTable(const std::vector<LevelStats>& levels);
// The gaps in win rate between profiles, per level, as Markdown; empty when no pair is there.
std::string SkillGapTable(const std::vector<LevelStats>& levels);

// Writes the report into folder (made if missing); false, with the reason in error, on failure.
bool WriteReport(const std::string& folder, const std::vector<LevelStats>& levels, const std::vector<RunResult>& runs,
                 const std::vector<Plot>& plots, const std::string& settings, std::string* error);

}  // namespace lab
