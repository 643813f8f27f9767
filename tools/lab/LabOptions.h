#pragma once
// The balance lab's command line.
#include <optional>
#include <string>
#include <vector>

namespace lab {

struct LabOptions {
  int runs = 20;               // per level
  std::vector<int> levels;     // from 0; empty: every level of the catalogue
  std::vector<std::string> profiles = {"strong"};  // the bot's profiles, each played on every level
  int jobs = 0;                // 0: one per core
  long frames = 30000;         // cap per run
  unsigned firstSeed = 1;
  std::string out = "lab-report";
  std::string game;            // empty: the game built beside the lab
  bool help = false;

  static std::string Usage();
  // None, with the reason in error, for a bad command line.
  static std::optional<LabOptions> Parse(const std::vector<std::string>& args, std::string* error);
};

}  // namespace lab
