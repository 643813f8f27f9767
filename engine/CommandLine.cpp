/*
 * Turns the arguments into options in one pass from left to right, stopping at the first error,
 * then checks the dump and screenshot requests against the frame limit and the folders on disk.
 * The small helpers judge single values, while the loop decides where each one is stored. Help and
 * version only set flags, so the arguments after them are still checked. Options are meaningful
 * only while error is empty, because a refused value may already have been stored.
 */
#include "engine/CommandLine.h"

#include <filesystem>

#include <cctype>
#include <charconv>

namespace engine {
namespace {
// The whole text must be a decimal number: "12x", " 12", "+12" and an empty text all fail, while
// "-5" passes, so callers check the range themselves. A number too large for long fails too and
// leaves out unchanged.
bool ParseLong(const std::string& text, long& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}
// "FRAME:FILE" with a frame of at least 1.
bool ParseFrameFile(const std::string& text, std::pair<long, std::string>& out) {
  // The first colon splits the text, so the file name may hold more of them: "30:a:b.png" gives
  // frame 30 and file "a:b.png". An empty file name is refused here, an empty frame by ParseLong.
  const auto colon = text.find(':');
  if (colon == std::string::npos || colon + 1 >= text.size()) return false;
  long frame = 0;
  if (!ParseLong(text.substr(0, colon), frame) || frame < 1) return false;
  out = {frame, text.substr(colon + 1)};
  return true;
}
// A language code or locale: two or three letters, then optional parts ("pt_BR", "zh-Hans",
// "de_DE.UTF-8", "nl_BE@euro").
bool IsLanguageCode(const std::string& text) {
  // Only the shape is checked, not whether the language exists. For "pt_BR" the count stops at the
  // underscore with 2 letters; "english" counts 7 and is refused. The casts to unsigned char
  // matter because the character tests are undefined for negative values.
  std::size_t letters = 0;
  while (letters < text.size() && std::isalpha(static_cast<unsigned char>(text[letters]))) ++letters;
  if (letters < 2 || letters > 3) return false;
  for (std::size_t i = letters; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (!std::isalnum(c) && c != '_' && c != '-' && c != '.' && c != '@') return false;
  }
  return true;
}
}  // namespace

std::string CommandLine::Usage() {
  // This list is written by hand beside the branches of Parse, so an option added there needs its
  // line here.
  return "usage: bonetide [OPTION]...\n"
         "Lead a herd of zombies along a beach; every pirate it kills rises as one more zombie.\n"
         "\n"
         "  -h, --help              show this help and exit\n"
         "  -v, --version           show the game's and the physics' versions and exit\n"
         "  -f, --fullscreen        start in full screen (for this run)\n"
         "  -w, --window            start in a window (for this run)\n"
         "      --window-size WxH   start the window, or a headless picture, at W x H pixels\n"
         "      --lang CODE         play in this language (en, ru, es, fr, de, nl, it, zh, pt, or pt_BR)\n"
         "      --scene NAME        start in this scene instead of the splash\n"
         "      --data-dir DIR      keep the settings, scores and analytics in DIR\n"
         "      --verbose           also log the diagnostic lines (as BONETIDE_LOG=debug)\n"
         "      --headless          run without window or sound, 0.02 s a frame, as fast as possible\n"
         "      --frames N          stop after N frames\n"
         "      --seed S            seed the random values with S (0 to 4294967295)\n"
         "      --bot PROFILE       let the built-in bot play: strong (also with no name), weak, strong-nocards, idle\n"
         "      --script FILE       feed the input written in FILE, by frame number\n"
         "      --record FILE       write the run's seed, versions and input to FILE\n"
         "      --replay FILE       play back a run written by --record\n"
         "      --dump FRAME:FILE   write every scene object as JSON to FILE after that frame\n"
         "      --screenshot FRAME:FILE  write that frame as a PNG picture to FILE\n"
         "      --run-summary FILE  play one level, write a JSON summary of it to FILE and stop\n";
}

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
  CommandLine cl;
  AppOptions& o = cl.options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument as the value, even one that starts with '-', and moves i past it so
    // that the loop does not read it as an option. The reference a still names the option
    // afterwards. On failure the error is already set, and the check at the end of the loop body
    // stops the parse.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        cl.error = "option " + a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "-h" || a == "--help") cl.showHelp = true;
    else if (a == "-v" || a == "--version") cl.showVersion = true;
    else if (a == "-f" || a == "--fullscreen") o.fullscreen = o.fullscreenGiven = true;
    else if (a == "-w" || a == "--window") {
      o.fullscreen = false;
      // Records that a mode was asked for, which fullscreen being false cannot tell by itself.
      // When -f and -w are both given, the later one wins.
      o.fullscreenGiven = true;
    }
    else if (a == "--headless") o.headless = true;
    else if (a == "--verbose") cl.verbose = true;
    else if (a == "--bot") {
      o.bot = true;
      // An optional profile name follows; anything starting with '-' is the next option.
      if (i + 1 < args.size() && !args[i + 1].empty() && args[i + 1][0] != '-') o.botProfile = args[++i];
    }
    else if (a == "--run-summary") value(o.runSummaryFile);
    else if (a == "--frames") {
      if (!value(v)) break;
      // Zero is accepted, and the later check then refuses any dump or screenshot, since their
      // frames start at 1.
      if (!ParseLong(v, o.frames) || o.frames < 0) cl.error = "--frames takes a whole number";
    } else if (a == "--seed") {
      if (!value(v)) break;
      long seed = 0;
      // The range is tested on the long before the cast, which would otherwise wrap a larger
      // number into a different seed.
      if (!ParseLong(v, seed) || seed < 0 || seed > 0xFFFFFFFFL) cl.error = "--seed takes a number from 0 to 4294967295";
      o.seed = static_cast<unsigned>(seed);
      o.seedGiven = true;
    } else if (a == "--scene") value(o.scene);
    else if (a == "--script") value(o.scriptFile);
    else if (a == "--record") value(o.recordFile);
    else if (a == "--replay") value(o.replayFile);
    else if (a == "--data-dir") value(o.dataDir);
    else if (a == "--window-size") {
      if (!value(v)) break;
      // Splits at the first 'x': "1280x720" gives 1280 and 720, while "1x2x3" fails because "2x3"
      // is not a whole number.
      const auto x = v.find('x');
      long w = 0, h = 0;
      if (x == std::string::npos || !ParseLong(v.substr(0, x), w) || !ParseLong(v.substr(x + 1), h) || w < 1 ||
          h < 1 || w > 16384 || h > 16384)
        cl.error = "--window-size takes WIDTHxHEIGHT in pixels, 1 to 16384 each";
      o.windowWidth = static_cast<int>(w);
      o.windowHeight = static_cast<int>(h);
    }
    else if (a == "--lang") {
      if (!value(v)) break;
      if (!IsLanguageCode(v)) cl.error = "--lang takes a language code such as en, de or pt_BR";
      o.language = v;
    }
    else if (a == "--dump" || a == "--screenshot") {
      // Both options may be repeated; each use adds one more entry to its own list.
      if (!value(v)) break;
      std::pair<long, std::string> ff;
      if (!ParseFrameFile(v, ff)) cl.error = a + " takes FRAME:FILE";
      (a == "--dump" ? o.dumps : o.screenshots).push_back(ff);
    } else {
      // Stray words without a dash end here too, as does the "--frames=5" form, since values are
      // separate arguments.
      cl.error = "unknown option " + a;
    }
    if (!cl.error.empty()) break;
  }
  // A dump or screenshot after the last frame would silently never happen.
  if (cl.error.empty() && o.frames >= 0)
    for (const auto* list : {&o.dumps, &o.screenshots})
      for (const auto& [frame, file] : *list)
        if (frame > o.frames && cl.error.empty())
          cl.error = std::string(list == &o.dumps ? "--dump" : "--screenshot") + " at frame " + std::to_string(frame) +
                     " is after the last frame (--frames " + std::to_string(o.frames) + ")";
  // Files go only into folders that exist: the game makes none the player did not ask for.
  if (cl.error.empty())
    for (const auto* list : {&o.dumps, &o.screenshots})
      for (const auto& [frame, file] : *list) {
        // A bare file name has an empty parent, meaning the current folder, and passes;
        // "shots/a.png" needs "shots" to exist. With the error code passed in, a path that cannot
        // be examined counts as no folder instead of throwing.
        const std::filesystem::path folder = std::filesystem::path(file).parent_path();
        std::error_code ec;
        if (cl.error.empty() && !folder.empty() && !std::filesystem::is_directory(folder, ec))
          cl.error = std::string(list == &o.dumps ? "--dump" : "--screenshot") + " into \"" + folder.string() +
                     "\": no such folder";
      }
  return cl;
}

}  // namespace engine
