/*
 * Turns the levels' figures into tables of strings and renders them in several forms. Rows are
 * built as plain text first, with their headings in row 0, and Markdown or HtmlTable lays them out
 * afterwards, so the row builders need no markup. LevelTable and SkillGapTable hand back Markdown;
 * WriteReport composes the page, the JSON and both CSV texts in memory and only then writes the
 * four files. Levels count from 0 in the structs and in levels.json, but from 1 in the tables and
 * the CSV files.
 */
#include "tools/lab/LabReport.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace lab {
namespace {

using Table = std::vector<std::vector<std::string>>;

// Gives 12.34 as "12.3" by default and as "12" with digits 0. The buffer has room for 31
// characters and the terminator; snprintf cuts longer text instead of running past it.
std::string Fixed(double v, int digits = 1) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", digits, v);
  return text;
}

std::string Percent(double share) { return std::to_string(static_cast<int>(share * 100 + 0.5)) + "%"; }

// An empty sample has its figures at 0, which would read as a real range, so it shows a dash.
std::string Quartiles(const Spread& s) {
  if (s.count == 0) return "-";
  return Fixed(s.low) + "-" + Fixed(s.high);
}

std::string PerRun(int count, int runs) { return runs > 0 ? Fixed(static_cast<double>(count) / runs) : "-"; }

// The share is taken of all deaths, other causes included: 6 by pirates, 3 by terrain and 1 other
// give 60%. Without deaths there is nothing to divide by, hence the dash.
std::string PirateShare(const DeathGroups& g) {
  return g.Total() > 0 ? Percent(static_cast<double>(g.pirates) / g.Total()) : "-";
}

// Causes come out in name order because deaths is a std::map, for example "fire 12, sword 5".
std::string DeathsText(const LevelStats& l) {
  std::string out;
  for (const auto& [cause, n] : l.deaths) out += (out.empty() ? "" : ", ") + cause + " " + std::to_string(n);
  return out.empty() ? "none" : out;
}

std::string MedianTime(const LevelStats& l) {
  return l.medianTimeToTarget ? Fixed(*l.medianTimeToTarget) : "not reached";
}

std::string Cap(const LevelStats& l) { return Percent(l.CapShare()) + " of " + Fixed(l.capSeconds, 0) + " s"; }

// The full table of the page.
Table FullRows(const std::vector<LevelStats>& levels) {
  // Headings and the cells pushed below match by position only, 17 of each, so a new column needs
  // its cell at the same place. The 15 s in a heading is literal text and has to follow
  // LevelStats::kEarlySeconds, here and in CompactRows. The page's style aligns the last column
  // left, which suits the long text of causes.
  Table rows = {{"level", "profile", "target", "runs", "won", "lost", "hit the cap", "win rate (95 % interval)",
                 "median time to target s, all runs", "time to target s, quartiles of the runs that got there",
                 "runs at the cap (cap in s of play)", "lost in the first 15 s", "zombie deaths per run: terrain",
                 "pirates", "pirates' share", "blocks earned (median)", "zombie deaths by cause (totals)"}};
  for (const LevelStats& l : levels)
    rows.push_back({std::to_string(l.level + 1), l.profile, std::to_string(l.target), std::to_string(l.runs),
                    std::to_string(l.wins), std::to_string(l.losses), std::to_string(l.unfinished),
                    Percent(l.WinRate()) + " (" + Percent(l.winInterval.low) + "-" + Percent(l.winInterval.high) + ")",
                    MedianTime(l), Quartiles(l.timeToTarget), Cap(l), std::to_string(l.earlyLosses),
                    PerRun(l.deathGroups.terrain, l.runs), PerRun(l.deathGroups.pirates, l.runs), PirateShare(l.deathGroups),
                    l.blocksEarned.count ? Fixed(l.blocksEarned.median) : "-", DeathsText(l)});
  return rows;
}

// The compact table for the terminal and notes.
Table CompactRows(const std::vector<LevelStats>& levels) {
  Table rows = {{"L", "profile", "runs", "win", "95% CI", "median s", "cap", "lost<15s", "terrain/run", "pirates/run",
                 "pirates%", "blocks"}};
  for (const LevelStats& l : levels)
    rows.push_back({std::to_string(l.level + 1), l.profile, std::to_string(l.runs), Percent(l.WinRate()),
                    Percent(l.winInterval.low) + "-" + Percent(l.winInterval.high), MedianTime(l), Percent(l.CapShare()),
                    std::to_string(l.earlyLosses), PerRun(l.deathGroups.terrain, l.runs),
                    PerRun(l.deathGroups.pirates, l.runs), PirateShare(l.deathGroups),
                    l.blocksEarned.count ? Fixed(l.blocksEarned.median, 0) : "-"});
  return rows;
}

struct Gap {
  const char* name;
  const char* better;
  const char* worse;
};
// The gap is the second field's win rate taken from the first's. GapRows keeps pointers into this
// array, which is fine because it lives as long as the program.
const Gap kGaps[] = {{"strong - idle", "strong", "idle"},
                     {"weak - idle", "weak", "idle"},
                     {"strong - strong-nocards", "strong", "strong-nocards"}};

// Null when the level has no entry for that profile. Otherwise the pointer leads into levels and
// holds only while that vector is unchanged.
const LevelStats* Find(const std::vector<LevelStats>& levels, int level, const std::string& profile) {
  for (const LevelStats& l : levels)
    if (l.level == level && l.profile == profile) return &l;
  return nullptr;
}

std::string Points(double share) {
  // The cast drops the fraction towards zero, so the half is added away from zero on either side:
  // 0.125 prints as +13 and -0.125 as -13. A gap that rounds to 0 gets no sign.
  const int points = static_cast<int>(share * 100 + (share < 0 ? -0.5 : 0.5));
  return (points > 0 ? "+" : "") + std::to_string(points);
}

// Per level, the gap in win rate (points) and in median time to target between two profiles.
Table GapRows(const std::vector<LevelStats>& levels) {
  // A pair earns a column as soon as one level has both of its profiles; the break keeps the next
  // level from adding it again. Levels that lack one of the two then show a dash in that column.
  std::vector<const Gap*> gaps;
  for (const Gap& g : kGaps)
    for (const LevelStats& l : levels)
      if (l.profile == g.better && Find(levels, l.level, g.worse)) {
        gaps.push_back(&g);
        break;
      }
  // A table without even a heading row tells callers there is nothing to compare: Markdown and
  // HtmlTable turn it into an empty string, and WriteReport drops the whole section.
  if (gaps.empty()) return {};
  Table rows = {{"level"}};
  for (const Gap* g : gaps) rows[0].push_back(std::string(g->name) + ": win points");
  std::vector<int> seen;
  for (const LevelStats& l : levels) {
    // A level comes up once per profile. Comparing with the last level seen is enough while its
    // entries stand together, as Aggregate orders them; scattered entries would give repeated
    // rows.
    if (!seen.empty() && seen.back() == l.level) continue;
    seen.push_back(l.level);
    std::vector<std::string> row = {std::to_string(l.level + 1)};
    for (const Gap* g : gaps) {
      const LevelStats* a = Find(levels, l.level, g->better);
      const LevelStats* b = Find(levels, l.level, g->worse);
      row.push_back(a && b ? Points(a->WinRate() - b->WinRate()) : "-");
    }
    rows.push_back(row);
  }
  return rows;
}

std::string Markdown(const Table& rows) {
  if (rows.empty()) return "";
  std::ostringstream out;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    out << "|";
    for (const auto& cell : rows[r]) out << " " << cell << " |";
    out << "\n";
    // Markdown recognises a table by the rule line under its headings, one piece per column, so it
    // is added after row 0 only.
    if (r == 0) {
      out << "|";
      for (std::size_t i = 0; i < rows[0].size(); ++i) out << "---|";
      out << "\n";
    }
  }
  return out.str();
}

// Quotes are escaped too because the result also goes into attribute values (src, alt, title).
// UTF-8 text passes through unchanged, since no byte of a multi-byte character equals one of these
// four.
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

std::string HtmlTable(const Table& rows) {
  if (rows.empty()) return "";
  std::ostringstream html;
  html << "<table>\n";
  for (std::size_t r = 0; r < rows.size(); ++r) {
    html << "<tr>";
    // Cells are escaped here and nowhere earlier; a row builder that escaped its own text would
    // make an ampersand show up as "&amp;" on the page.
    for (const auto& cell : rows[r]) html << (r == 0 ? "<th>" : "<td>") << Html(cell) << (r == 0 ? "</th>" : "</td>");
    html << "</tr>\n";
  }
  html << "</table>\n";
  return html.str();
}

// Quotes a cell only when it holds a comma, a quote or a newline, and doubles the quotes inside:
// a"b becomes "a""b".
std::string CsvCell(const std::string& text) {
  if (text.find_first_of(",\"\n") == std::string::npos) return text;
  std::string out = "\"";
  for (char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

// The count goes along so that a reader can tell an empty sample, whose figures are 0, from real
// zeros.
nlohmann::json SpreadJson(const Spread& s) {
  return {{"count", s.count}, {"low", s.low}, {"median", s.median}, {"high", s.high}};
}

// null keeps a median that was never reached apart from a time of 0; the CSV files leave the cell
// empty for a time that is not there.
nlohmann::json Optional(const std::optional<double>& v) { return v ? nlohmann::json(*v) : nlohmann::json(nullptr); }

}  // namespace

std::string LevelTable(const std::vector<LevelStats>& levels) { return Markdown(CompactRows(levels)); }

std::string SkillGapTable(const std::vector<LevelStats>& levels) { return Markdown(GapRows(levels)); }

bool WriteReport(const std::string& folder, const std::vector<LevelStats>& levels, const std::vector<RunResult>& runs,
                 const std::vector<Plot>& plots, const std::string& settings, std::string* error) {
  namespace fs = std::filesystem;
  // The error_code form reports failure without throwing. ec is not looked at: if the folder
  // cannot be made, the first file fails to open and write gives the reason.
  std::error_code ec;
  fs::create_directories(folder, ec);
  auto write = [&](const std::string& name, const std::string& text) {
    // Binary mode stops newline translation, so the files hold the same bytes whatever the
    // platform.
    std::ofstream out(fs::path(folder) / name, std::ios::binary);
    out << text;
    if (!out && error) *error = "cannot write " + (fs::path(folder) / name).string();
    return static_cast<bool>(out);
  };

  std::ostringstream html;
  html << "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>Bonetide balance lab</title>\n"
          "<style>body{font-family:sans-serif;margin:2em}table{border-collapse:collapse;margin:1em 0}"
          "td,th{border:1px solid #bbb;padding:4px 8px;text-align:right}th{background:#eee}"
          "td:last-child{text-align:left}img{margin:0.5em 0.5em 0 0}.small img{display:inline-block}"
          "</style></head><body>\n<h1>Bonetide balance lab</h1>\n<p>"
       << Html(settings)
       << "</p>\n<p>Time to target over all runs: a run that never reached the target counts as not having "
          "reached it (Kaplan-Meier); \"not reached\" when fewer than half of the runs got there. Terrain: fire "
          "and deadly zones; pirates: swords, bullets and bombs.</p>\n"
       << HtmlTable(FullRows(levels));
  if (const Table gaps = GapRows(levels); !gaps.empty())
    html << "<h2>Skill gaps (win rate, points)</h2>\n" << HtmlTable(gaps);
  // Tells whether the div for the small charts is open. It opens and closes where p.small changes,
  // so small plots should stand together: big, small, small gives one section, while small, big,
  // small would give its heading twice. A div still open after the last plot is closed below the
  // loop.
  bool inSmall = false;
  for (const Plot& p : plots) {
    if (p.small != inSmall) {
      html << (p.small ? "<h2>Herd size over time, per level (median per profile; dashed: the target)</h2>\n"
                         "<div class=\"small\">\n"
                       : "</div>\n");
      inSmall = p.small;
    }
    // Small plots share their section's heading, so their own titles appear only as alternative
    // text and tooltip.
    if (!p.small) html << "<h2>" << Html(p.title) << "</h2>\n";
    html << "<img src=\"" << Html(p.file) << "\" alt=\"" << Html(p.title) << "\" title=\"" << Html(p.title) << "\">\n";
  }
  if (inSmall) html << "</div>\n";
  html << "<p>Raw figures: <a href=\"levels.json\">levels.json</a>, <a href=\"levels.csv\">levels.csv</a>, "
          "<a href=\"runs.csv\">runs.csv</a>.</p>\n</body></html>\n";

  nlohmann::json json = nlohmann::json::array();
  for (const LevelStats& l : levels) {
    // The index in this array is the second of play; it ends where Aggregate cut the curve off.
    nlohmann::json herd = nlohmann::json::array();
    for (const Spread& s : l.herd) herd.push_back(SpreadJson(s));
    json.push_back({{"level", l.level},
                    {"profile", l.profile},
                    {"target", l.target},
                    {"runs", l.runs},
                    {"wins", l.wins},
                    {"losses", l.losses},
                    {"unfinished", l.unfinished},
                    {"winRate", l.WinRate()},
                    {"winRate95", {l.winInterval.low, l.winInterval.high}},
                    {"medianTimeToTarget", Optional(l.medianTimeToTarget)},
                    {"timeToTarget", SpreadJson(l.timeToTarget)},
                    {"capShare", l.CapShare()},
                    {"capSeconds", l.capSeconds},
                    {"earlyLosses", l.earlyLosses},
                    {"deathsTerrain", l.deathGroups.terrain},
                    {"deathsPirates", l.deathGroups.pirates},
                    {"deathsOther", l.deathGroups.other},
                    {"playSeconds", SpreadJson(l.playSeconds)},
                    {"blocksEarned", SpreadJson(l.blocksEarned)},
                    {"herdAtEnd", SpreadJson(l.herdAtEnd)},
                    {"herdEverySecond", herd},
                    {"deaths", l.deaths}});
  }

  std::ostringstream levelsCsv;
  // The names follow the order of the values streamed below, 18 of each. Rates are shares from 0
  // to 1 with four decimals here, not whole percents as in the tables.
  levelsCsv << "level,profile,target,runs,wins,losses,unfinished,win_rate,win_low95,win_high95,median_time_to_target,"
               "cap_share,cap_seconds,early_losses,deaths_terrain,deaths_pirates,deaths_other,blocks_earned_median\n";
  for (const LevelStats& l : levels)
    levelsCsv << l.level + 1 << "," << CsvCell(l.profile) << "," << l.target << "," << l.runs << "," << l.wins << ","
              << l.losses << "," << l.unfinished << "," << Fixed(l.WinRate(), 4) << "," << Fixed(l.winInterval.low, 4)
              << "," << Fixed(l.winInterval.high, 4) << ","
              << (l.medianTimeToTarget ? Fixed(*l.medianTimeToTarget, 2) : "") << "," << Fixed(l.CapShare(), 4) << ","
              << Fixed(l.capSeconds, 1) << "," << l.earlyLosses << "," << l.deathGroups.terrain << ","
              << l.deathGroups.pirates << "," << l.deathGroups.other << ","
              << (l.blocksEarned.count ? Fixed(l.blocksEarned.median, 1) : "") << "\n";

  std::ostringstream csv;
  csv << "level,profile,seed,result,target,time_to_target,play_seconds,herd_at_end,blocks_earned,blocks_spent,score,"
         "deaths\n";
  for (const RunResult& r : runs) {
    // Semicolons keep the causes within one cell, as in fire=3;sword=2; a run without deaths
    // leaves it empty.
    std::string deaths;
    for (const auto& [cause, n] : r.deaths) deaths += (deaths.empty() ? "" : ";") + cause + "=" + std::to_string(n);
    csv << r.level + 1 << "," << CsvCell(r.profile) << "," << r.seed << "," << r.result << "," << r.target << ","
        << (r.timeToTarget ? Fixed(*r.timeToTarget, 2) : "") << "," << Fixed(r.playSeconds, 2) << "," << r.herdAtEnd
        << "," << r.blocksEarned << "," << r.blocksSpent << "," << r.score << "," << deaths << "\n";
  }
  // The chain stops at the first file that fails, so error names that file, the ones after it are
  // not written and the ones before it stay.
  return write("index.html", html.str()) && write("levels.json", json.dump(1) + "\n") &&
         write("levels.csv", levelsCsv.str()) && write("runs.csv", csv.str());
}

}  // namespace lab
