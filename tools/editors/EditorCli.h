#pragma once
// The designers' command line, `bonetide-editor`:
//   dump FILE.bytes KIND            the binary file as JSON on stdout
//   build KIND IN.json OUT.bytes    the binary file from its JSON source
//   validate [--levels F] [--hazardsets F] [--difficulty F]
//                                   the catalogue against the rules the game needs
//   play LEVEL                      the play scene started at LEVEL by the level editor
// Exit status 0 on success, 1 on an error (with a message), 2 on a wrong command line.
#include <ostream>
#include <string>
#include <vector>

class EditorCli {
 public:
  static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
  static std::string Usage();

 private:
  static int Dump(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
  static int Build(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
  static int Validate(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
  static int Play(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
  static int UsageError(const std::string& message, std::ostream& err);
};
