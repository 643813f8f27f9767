#pragma once
// The game's command line. Parse reports an unknown option or a bad value as an error; the
// caller prints it with the usage and exits with status 2.
#include <optional>
#include <string>
#include <vector>

#include "engine/Platform.h"

namespace engine {

struct CommandLine {
  AppOptions options;
  bool showHelp = false;
  bool showVersion = false;
  bool verbose = false;  // --verbose: the diagnostic lines too
  std::string error;  // non-empty when the arguments are wrong

  static CommandLine Parse(const std::vector<std::string>& args);  // without the program name
  static std::string Usage();
};

}  // namespace engine
