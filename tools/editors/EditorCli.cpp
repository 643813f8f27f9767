/*
 * Picks a command from the first argument and hands it the remaining ones. Dump, Build and
 * Validate pass their data through ContentFile, which holds the records of one kind, while Play
 * runs a LevelEditor for one frame in a temporary world. Results go to out and messages about
 * failures to err. Arguments are checked before files are touched, so a wrong command line gives 2
 * and a failed operation 1.
 */
#include "tools/editors/EditorCli.h"

#include <charconv>
#include <map>
#include <optional>

#include "engine/DurableFile.h"
#include "engine/FieldCodec.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "game/LevelManager.h"
#include "tools/editors/ContentFile.h"
#include "tools/editors/ContentValidator.h"
#include "tools/editors/JsonText.h"
#include "tools/editors/LevelEditor.h"
#include "tools/editors/LevelTypes.h"
#include "tools/tilepainter/TileEditor.h"

namespace {
using KIND = ContentFile::KIND;

std::optional<int> ParseInt(const std::string& text) {
  int value = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Requires the whole text to be a number: "12x" stops before the end and is refused, as is a
  // value too large for int. A leading minus is accepted, a leading plus or space is not.
  if (ec != std::errc() || ptr != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// The file a validate option names, else the shipped resource of that kind.
std::optional<std::string> SourceOf(KIND kind, const std::map<KIND, std::string>& given) {
  // A file given by the user wins over the shipped one; nullopt means that neither exists.
  if (auto it = given.find(kind); it != given.end()) return it->second;
  if (auto shipped = engine::Resources::Find(ContentFile::NameOf(kind), ".bytes")) return shipped->string();
  return std::nullopt;
}
}  // namespace

std::string EditorCli::Usage() {
  return std::string(
             "usage: bonetide-editor COMMAND [ARGS]\n"
             "  dump FILE.bytes KIND           print a binary content file as JSON\n"
             "  build KIND IN.json OUT.bytes   write a binary content file from its JSON source\n"
             "  validate [--levels F] [--hazardsets F] [--difficulty F]\n"
             "                                 check a catalogue against the rules the game needs;\n"
             "                                 F is a .bytes or .json file, the shipped one when left out\n"
             "  play LEVEL                     start the play scene at LEVEL (counted from 0)\n") +
         TileEditor::Usage() +
         "  -h, --help                     show this help\n"
         "KIND is levels, hazardsets or difficulty.\n";
}

int EditorCli::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // Help is looked for in all arguments before any command is chosen, so "build -h" prints the
  // usage and returns 0.
  for (const auto& a : args)
    if (a == "-h" || a == "--help") {
      out << Usage();
      return 0;
    }
  if (args.empty()) return UsageError("no command given", err);
  // Commands see their own arguments from index 0, without the command name.
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  const std::string& command = args.front();
  if (command == "dump") return Dump(rest, out, err);
  if (command == "build") return Build(rest, out, err);
  if (command == "validate") return Validate(rest, out, err);
  if (command == "play") return Play(rest, out, err);
  if (command == "tiles") return TileEditor::Run(rest, out, err);
  return UsageError("unknown command \"" + command + "\"", err);
}

int EditorCli::UsageError(const std::string& message, std::ostream& err) {
  err << "bonetide-editor: " << message << "\n" << Usage();
  return 2;
}

int EditorCli::Dump(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() != 2) return UsageError("dump takes FILE.bytes KIND", err);
  const auto kind = ContentFile::KindFromName(args[1]);
  // The kind decides how the bytes are interpreted, so it is settled before the file is read.
  if (!kind) return UsageError("unknown kind \"" + args[1] + "\"", err);
  ContentFile file(*kind);
  std::string error;
  const auto bytes = engine::ReadWholeFile(args[0]);
  if (!bytes) {
    err << "bonetide-editor: " << args[0] << ": cannot read the file\n";
    return 1;
  }
  // Points into bytes, which has to stay alive while the file is being decoded.
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data());
  if (!file.ReadBytes({data, bytes->size()}, args[0], &error)) {
    err << "bonetide-editor: " << error << "\n";
    return 1;
  }
  // Reached only after a complete read, so a malformed file puts no partial JSON on out.
  out << JsonText::Format(file.ToJson());
  return 0;
}

// Takes KIND first, unlike dump, where it comes last. Success prints nothing here.
int EditorCli::Build(const std::vector<std::string>& args, std::ostream&, std::ostream& err) {
  if (args.size() != 3) return UsageError("build takes KIND IN.json OUT.bytes", err);
  const auto kind = ContentFile::KindFromName(args[0]);
  if (!kind) return UsageError("unknown kind \"" + args[0] + "\"", err);
  ContentFile file(*kind);
  std::string error;
  const auto text = engine::ReadWholeFile(args[1]);
  if (!text) {
    err << "bonetide-editor: " << args[1] << ": cannot read the file\n";
    return 1;
  }
  // With exceptions turned off, a syntax error comes back as a discarded value, which the next
  // line tests.
  const auto json = nlohmann::json::parse(*text, nullptr, false);
  if (json.is_discarded()) {
    err << "bonetide-editor: " << args[1] << ": not valid JSON\n";
    return 1;
  }
  if (!file.ReadJson(json, args[1], &error)) {
    err << "bonetide-editor: " << error << "\n";
    return 1;
  }
  // The output is written only once the source has been parsed and converted, so a bad source
  // leaves an existing OUT.bytes as it was.
  const auto bytes = file.ToBytes();
  if (!engine::WriteFileDurably(args[2], std::string(bytes.begin(), bytes.end()), false)) {
    err << "bonetide-editor: " << args[2] << ": cannot write the file\n";
    return 1;
  }
  return 0;
}

int EditorCli::Validate(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::map<KIND, std::string> given;
  // Options come in pairs of name and file, hence the step of 2.
  for (std::size_t i = 0; i < args.size(); i += 2) {
    const std::string& option = args[i];
    // The option name without its dashes is the kind name, so "--levels" looks up "levels". A word
    // without the dashes is reported as an unknown option.
    const auto kind = option.rfind("--", 0) == 0 ? ContentFile::KindFromName(option.substr(2)) : std::nullopt;
    if (!kind) return UsageError("unknown option \"" + option + "\"", err);
    if (i + 1 >= args.size()) return UsageError(option + " needs a file", err);
    // When an option is repeated, the last file given replaces the earlier one.
    given[*kind] = args[i + 1];
  }
  std::map<KIND, ContentFile> files;
  // All three kinds are needed, since the validator checks them against each other; the first one
  // that is missing or unreadable ends the command.
  for (KIND kind : {KIND::LEVELS, KIND::HAZARDSETS, KIND::DIFFICULTY}) {
    const auto source = SourceOf(kind, given);
    if (!source) {
      err << "bonetide-editor: no " << ContentFile::NameOf(kind) << " file: give --" << ContentFile::NameOf(kind)
          << " FILE\n";
      return 1;
    }
    ContentFile file(kind);
    std::string error;
    if (!file.ReadFile(*source, &error)) {
      err << "bonetide-editor: " << error << "\n";
      return 1;
    }
    files.emplace(kind, std::move(file));
  }
  // The lookups with at() cannot fail: the loop above either stored all three kinds or returned.
  const auto& levels = files.at(KIND::LEVELS).levels;
  const auto& sets = files.at(KIND::HAZARDSETS).hazardSets;
  const auto& durations = files.at(KIND::DIFFICULTY).durations;
  const auto problems = ContentValidator::Check(levels, sets, durations);
  for (const auto& problem : problems) err << problem << "\n";
  if (!problems.empty()) {
    err << "bonetide-editor: " << problems.size() << (problems.size() == 1 ? " problem" : " problems") << " found\n";
    return 1;
  }
  out << "valid: " << levels.size() << " levels, " << sets.size() << " hazard sets, " << durations.size()
      << " difficulty levels\n";
  return 0;
}

int EditorCli::Play(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() != 1) return UsageError("play takes LEVEL", err);
  const auto level = ParseInt(args[0]);
  if (!level) return UsageError("LEVEL must be a whole number, not \"" + args[0] + "\"", err);
  // A level editor in a world of its own does what it does when its scene starts.
  RegisterLevelTypes();
  engine::World world;
  // Remembered so that it can be put back before the local world is destroyed; otherwise the
  // current world would be a dangling pointer.
  engine::World* previous = engine::World::Current();
  engine::World::SetCurrent(&world);
  auto* editor = world.CreateObject("LevelEditor")->AddComponent<LevelEditor>();
  engine::ReadContext ctx("play");
  // _levelToLoad is private, so it is set through its registered field. The key must match the
  // name in LevelEditor::Describe.
  engine::ReadComponentFields(*engine::TypeRegistry::Instance().TypeOf(*editor), *editor,
                              engine::Json{{"_levelToLoad", *level}}, ctx);
  // Sends log lines to out while the frame runs. The sink refers to out, so it must be removed
  // before this function returns.
  auto previousSink = engine::SetLogSink([&out](std::string_view line) { out << line << "\n"; });
  // The field must be set by now, because the editor hands its level to LevelManager when its
  // first frame runs.
  world.RunFrame(0.02f);
  engine::SetLogSink(previousSink);
  engine::World::SetCurrent(previous);
  if (world.SceneName() == LevelEditor::kPlayScene)
    out << "play: started the play scene \"" << LevelEditor::kPlayScene << "\" at level " << *level << "\n";
  // Success depends on LevelManager holding the requested number, not on the scene: when the scene
  // does not exist, the editor only logs that and the status can still be 0.
  return LevelManager::CurrentLevel() == *level ? 0 : 1;
}
