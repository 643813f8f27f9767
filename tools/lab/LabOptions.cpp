/*
 * Turns the lab's command-line words into a LabOptions, starting from the defaults and overwriting
 * what the user names. Parse takes an option and its value together and hands numbers and lists to
 * small helpers that return false on bad text; the first failure ends parsing with a message.
 * Level numbers are counted from 1 in the text and from 0 in the result.
 */
#include "tools/lab/LabOptions.h"

#include <algorithm>
#include <charconv>

#include "bot/BotProfile.h"

namespace lab {
namespace {

bool Whole(const std::string& text, long low, long high, long& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // The whole text must be a number, so "", "12x" and overflowing values fail. out may already
  // hold the parsed number when the range check fails, so callers use it only after true.
  return ec == std::errc() && end == text.data() + text.size() && out >= low && out <= high;
}

// "3", "1-4" or "1,3,5-6": level numbers from 1, as the game shows them.
bool Levels(const std::string& text, std::vector<int>& out) {
  std::size_t from = 0;
  // The <= lets an empty part after a trailing comma, or an empty text, reach Whole, which refuses
  // it.
  while (from <= text.size()) {
    const std::size_t comma = text.find(',', from);
    const std::string part = text.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
    const std::size_t dash = part.find('-');
    long a = 0, b = 0;
    if (dash == std::string::npos) {
      if (!Whole(part, 1, 1000, a)) return false;
      b = a;
    } else if (!Whole(part.substr(0, dash), 1, 1000, a) || !Whole(part.substr(dash + 1), a, 1000, b)) {
      return false;
    }
    // "1,3,5-6" appends 0, 2, 4 and 5. The second number's lower bound is the first, so "4-1" was
    // refused above. Nothing is cleared or deduplicated: a repeated level, or a second --levels,
    // adds more entries.
    for (long l = a; l <= b; ++l) out.push_back(static_cast<int>(l - 1));
    if (comma == std::string::npos) break;
    from = comma + 1;
  }
  return !out.empty();
}

// "strong" or "idle,weak,strong": names of the bot's profiles, each once.
bool Profiles(const std::string& text, std::vector<std::string>& out) {
  // Clearing drops the default profile, and makes a later --profiles replace an earlier one.
  out.clear();
  std::size_t from = 0;
  while (true) {
    const std::size_t comma = text.find(',', from);
    const std::string name = text.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
    if (!BotProfile::Named(name) || std::find(out.begin(), out.end(), name) != out.end()) return false;
    out.push_back(name);
    if (comma == std::string::npos) return true;
    from = comma + 1;
  }
}

}  // namespace

std::string LabOptions::Usage() {
  return "usage: bonetide-lab [--runs N] [--levels LIST] [--profiles NAMES] [--jobs J] [--frames F]\n"
         "                    [--seed S] [--out DIR] [--game PATH]\n"
         "  Plays every level N times (default 20) with each of the bot's profiles, seeds S, S+1, ...\n"
         "  (default 1), J games at once (default: one per core), each capped at F frames (default\n"
         "  30000, 10 minutes with the intro), and writes a report with plots into DIR (default\n"
         "  lab-report).\n"
         "  LIST: level numbers from 1, e.g. 3, 1-4 or 1,3,5-6 (default: every level).\n"
         "  NAMES: profiles separated by commas, from " + BotProfile::Names() + " (default: strong).\n";
}

std::optional<LabOptions> LabOptions::Parse(const std::vector<std::string>& args, std::string* error) {
  LabOptions o;
  auto fail = [&](const std::string& why) -> std::optional<LabOptions> {
    if (error) *error = why;
    return std::nullopt;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "-h" || a == "--help") {
      // Help takes no value and doesn't end parsing, so a bad option after it still fails.
      o.help = true;
      continue;
    }
    if (i + 1 >= args.size()) return fail(a.rfind("--", 0) == 0 ? "option " + a + " needs a value" : "unknown option " + a);
    // Advancing i here consumes the value, so the loop doesn't read it as an option. A value may
    // therefore begin with dashes.
    const std::string& v = args[++i];
    long n = 0;
    if (a == "--runs") {
      if (!Whole(v, 1, 100000, n)) return fail("--runs takes a number from 1 to 100000");
      o.runs = static_cast<int>(n);
    } else if (a == "--jobs") {
      if (!Whole(v, 1, 1024, n)) return fail("--jobs takes a number from 1 to 1024");
      o.jobs = static_cast<int>(n);
    } else if (a == "--frames") {
      if (!Whole(v, 1, 100000000, n)) return fail("--frames takes a number from 1 to 100000000");
      o.frames = n;
    } else if (a == "--seed") {
      // With up to 100000 runs, the highest seed is 4000099999, which still fits a 32-bit unsigned
      // number.
      if (!Whole(v, 0, 4000000000L, n)) return fail("--seed takes a number from 0 to 4000000000");
      o.firstSeed = static_cast<unsigned>(n);
    } else if (a == "--levels") {
      if (!Levels(v, o.levels)) return fail("--levels takes level numbers from 1, such as 3, 1-4 or 1,3,5-6");
    } else if (a == "--profiles") {
      if (!Profiles(v, o.profiles))
        return fail("--profiles takes names separated by commas, each once, from " + BotProfile::Names());
    } else if (a == "--out") {
      o.out = v;
    } else if (a == "--game") {
      o.game = v;
    } else {
      return fail("unknown option " + a);
    }
  }
  return o;
}

}  // namespace lab
