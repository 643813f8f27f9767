/*
 * Formats the lab's figures as a Markdown table, an HTML page, a JSON file and a CSV file. Rows
 * turns the levels into text cells once for both LevelTable and the page, so the two tables show
 * the same values under the heads in kHeads. WriteReport builds its three texts in memory, then
 * writes them one after the other and stops at the first failure. The JSON holds unrounded figures
 * per level, the CSV one line per run.
 */
#include "tools/lab/LabReport.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace lab {
namespace {

std::string Fixed(double v, int digits = 1) {
  char text[32];
  // The precision comes from the digits argument through the star. snprintf cuts a longer number
  // to the buffer instead of writing past it.
  std::snprintf(text, sizeof text, "%.*f", digits, v);
  return text;
}

std::string Seconds(const Spread& s) {
  // A dash keeps "nothing measured" apart from a real time of 0. A measured spread reads like
  // "42.0 (38.5-50.1)", median first and then the quartiles.
  if (s.count == 0) return "-";
  return Fixed(s.median) + " (" + Fixed(s.low) + "-" + Fixed(s.high) + ")";
}

std::string DeathsText(const LevelStats& l) {
  std::string out;
  // Entries are joined like "cause 3, other 1"; the separator is put before each entry but the
  // first.
  for (const auto& [cause, n] : l.deaths) out += (out.empty() ? "" : ", ") + cause + " " + std::to_string(n);
  return out.empty() ? "none" : out;
}

// The table's rows: level, target, runs, won, lost, unfinished, win rate, time to target,
// herd at the end, blocks earned, deaths.
std::vector<std::vector<std::string>> Rows(const std::vector<LevelStats>& levels) {
  std::vector<std::vector<std::string>> rows;
  for (const LevelStats& l : levels)
    rows.push_back({std::to_string(l.level + 1), std::to_string(l.target), std::to_string(l.runs), std::to_string(l.wins),
                    std::to_string(l.losses), std::to_string(l.unfinished),
                    std::to_string(static_cast<int>(l.WinRate() * 100 + 0.5)) + "%", Seconds(l.timeToTarget),
                    l.herdAtEnd.count ? Fixed(l.herdAtEnd.median) : "-", l.blocksEarned.count ? Fixed(l.blocksEarned.median) : "-",
                    DeathsText(l)});
  return rows;
}

// Heads and the cells of Rows are matched by position alone, so a new column needs an entry at the
// same place in both. The page's style aligns the last column to the left, which suits the deaths
// text as long as it stays last.
const std::vector<std::string> kHeads = {"level", "target", "runs", "won", "lost", "unfinished", "win rate",
                                         "time to target s (median, quartiles)", "herd at end (median)",
                                         "blocks earned (median)", "zombie deaths by cause"};

// Covers text between tags and inside attributes in double quotes, the two places where it is
// used.
std::string Html(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '&': out += "&amp;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

nlohmann::json SpreadJson(const Spread& s) {
  // The count goes along so that a reader of the JSON can tell an empty spread from a measured
  // one.
  return {{"count", s.count}, {"low", s.low}, {"median", s.median}, {"high", s.high}};
}

}  // namespace

std::string LevelTable(const std::vector<LevelStats>& levels) {
  std::ostringstream out;
  out << "|";
  for (const auto& h : kHeads) out << " " << h << " |";
  out << "\n|";
  // Markdown needs this row of dashes, one group per column, to take the line above it as the
  // table's head.
  for (std::size_t i = 0; i < kHeads.size(); ++i) out << "---|";
  out << "\n";
  for (const auto& row : Rows(levels)) {
    out << "|";
    for (const auto& cell : row) out << " " << cell << " |";
    out << "\n";
  }
  return out.str();
}

bool WriteReport(const std::string& folder, const std::vector<LevelStats>& levels, const std::vector<RunResult>& runs,
                 const std::vector<Plot>& plots, const std::string& settings, std::string* error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // The error-code form does not throw on a filesystem error. ec is not looked at here: a folder
  // that could not be made shows up when the first file fails to open.
  fs::create_directories(folder, ec);
  auto write = [&](const std::string& name, const std::string& text) {
    std::ofstream out(fs::path(folder) / name, std::ios::binary);
    out << text;
    // A stream that failed to open stays failed through the output, so the test after it catches
    // that case too.
    if (!out && error) *error = "cannot write " + (fs::path(folder) / name).string();
    return static_cast<bool>(out);
  };

  std::ostringstream html;
  html << "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>Bonetide balance lab</title>\n"
          "<style>body{font-family:sans-serif;margin:2em;max-width:1000px}table{border-collapse:collapse}"
          "td,th{border:1px solid #bbb;padding:4px 8px;text-align:right}th{background:#eee}"
          "td:last-child{text-align:left}img{display:block;margin:1em 0}</style></head><body>\n"
          "<h1>Bonetide balance lab</h1>\n<p>"
       << Html(settings) << "</p>\n<table>\n<tr>";
  for (const auto& h : kHeads) html << "<th>" << Html(h) << "</th>";
  html << "</tr>\n";
  for (const auto& row : Rows(levels)) {
    html << "<tr>";
    for (const auto& cell : row) html << "<td>" << Html(cell) << "</td>";
    html << "</tr>\n";
  }
  html << "</table>\n";
  // The picture's source is a bare file name, so the report folder can be moved as a whole.
  for (const Plot& p : plots)
    html << "<h2>" << Html(p.title) << "</h2>\n<img src=\"" << Html(p.file) << "\" alt=\"" << Html(p.title) << "\">\n";
  html << "<p>Raw figures: <a href=\"levels.json\">levels.json</a>, <a href=\"runs.csv\">runs.csv</a>.</p>\n</body></html>\n";

  nlohmann::json json = nlohmann::json::array();
  for (const LevelStats& l : levels) {
    nlohmann::json herd = nlohmann::json::array();
    for (const Spread& s : l.herd) herd.push_back(SpreadJson(s));
    // The level is written from 0 here, while the table and runs.csv count from 1; anything that
    // joins the files has to allow for that.
    json.push_back({{"level", l.level}, {"target", l.target}, {"runs", l.runs}, {"wins", l.wins}, {"losses", l.losses},
                    {"unfinished", l.unfinished}, {"winRate", l.WinRate()}, {"timeToTarget", SpreadJson(l.timeToTarget)},
                    {"playSeconds", SpreadJson(l.playSeconds)}, {"blocksEarned", SpreadJson(l.blocksEarned)},
                    {"herdAtEnd", SpreadJson(l.herdAtEnd)}, {"herdEverySecond", herd}, {"deaths", l.deaths}});
  }

  std::ostringstream csv;
  csv << "level,seed,result,target,time_to_target,play_seconds,herd_at_end,blocks_earned,blocks_spent,score,deaths\n";
  for (const RunResult& r : runs) {
    std::string deaths;
    // Joined with semicolons, as in "cause=2;other=1", because a comma would start a new CSV
    // column.
    for (const auto& [cause, n] : r.deaths) deaths += (deaths.empty() ? "" : ";") + cause + "=" + std::to_string(n);
    // A run that did not reach its target leaves time_to_target empty rather than 0. The fields
    // have to keep the order of the head line above.
    csv << r.level + 1 << "," << r.seed << "," << r.result << "," << r.target << ","
        << (r.timeToTarget ? Fixed(*r.timeToTarget, 2) : "") << "," << Fixed(r.playSeconds, 2) << "," << r.herdAtEnd << ","
        << r.blocksEarned << "," << r.blocksSpent << "," << r.score << "," << deaths << "\n";
  }
  // The && skips the remaining files after a failure, so error names the first file that could not
  // be written. dump(1) puts the JSON on indented lines.
  return write("index.html", html.str()) && write("levels.json", json.dump(1) + "\n") && write("runs.csv", csv.str());
}

}  // namespace lab
