// The built bonetide-editor: shipped files through JSON and back, validation, the play
// command and wrong command lines.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace {

// The editor is built next to the game: apps/editor/bonetide-editor beside apps/bonetide/bonetide.
fs::path EditorExe() {
  // The game's path must end in this suffix, whose 17 characters are cut off:
  // /b/apps/bonetide/bonetide gives /b/apps/ and then /b/apps/editor/bonetide-editor.
  const std::string game = BT_BONETIDE_EXE;
  const std::string suffix = "bonetide/bonetide";
  return game.substr(0, game.size() - suffix.size()) + "editor/bonetide-editor";
}

// Binary mode keeps every byte as it is, which the byte-for-byte comparison needs. A file that
// cannot be opened reads as an empty string.
std::string ReadText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Gives each test a folder named after the process and the test, so tests running at the same time
// do not overwrite each other's files.
class EditorCliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("bt-editor-cli-" + std::to_string(::getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // An earlier run that was cut short may have left a folder of this name behind.
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  // Runs the editor; its stdout and stderr land in out and err.
  int Run(const std::string& args) {
    // The shell splits this line and nothing in it is quoted, so paths passed in args must hold no
    // blanks or shell characters.
    const std::string command =
        EditorExe().string() + " " + args + " >" + (folder / "out").string() + " 2>" + (folder / "err").string();
    const int status = std::system(command.c_str());
    out = ReadText(folder / "out");
    err = ReadText(folder / "err");
    // std::system gives a wait status, not the exit code. Exit codes run from 0 to 255, so -1
    // cannot be mistaken for one.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  fs::path folder;
  // Replaced by every Run, so check them before the next call.
  std::string out, err;
};

const fs::path kShipped = BT_GENERATED_RESOURCES;
const fs::path kSources = fs::path(BT_SOURCE_RESOURCES) / "Content";

}  // namespace

TEST_F(EditorCliTest, ShippedFilesRoundTripThroughJsonByteForByte) {
  // Without the program every run would only show the shell's own failure code.
  ASSERT_TRUE(fs::exists(EditorExe())) << EditorExe();
  for (const std::string kind : {"levels", "hazardsets", "difficulty"}) {
    const fs::path shipped = kShipped / (kind + ".bytes");
    // The dump turns the binary file into JSON on stdout, and the build below turns that JSON back
    // into binary. Equal bytes at the end show that neither direction loses anything.
    ASSERT_EQ(Run("dump " + shipped.string() + " " + kind), 0) << err;
    const fs::path json = folder / (kind + ".json");
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // editor reads it.
    std::ofstream(json) << out;
    // The dump carries what the source says.
    EXPECT_EQ(nlohmann::json::parse(out).size(), nlohmann::json::parse(ReadText(kSources / (kind + ".json"))).size());
    const fs::path rebuilt = folder / (kind + ".bytes");
    ASSERT_EQ(Run("build " + kind + " " + json.string() + " " + rebuilt.string()), 0) << err;
    EXPECT_EQ(ReadText(rebuilt), ReadText(shipped)) << kind;
  }
}

TEST_F(EditorCliTest, ValidateNamesTheProblemOfABrokenCatalogue) {
  ASSERT_EQ(Run("validate"), 0) << err;  // the shipped files
  EXPECT_NE(out.find("valid: 10 levels, 10 hazard sets, 6 difficulty levels"), std::string::npos) << out;

  auto levels = nlohmann::json::parse(ReadText(kSources / "levels.json"));
  // Only this index changes, and the sets are numbered 0 to 9, so exactly one problem is expected.
  levels["levels"][2]["Sequences"][1]["_randomParts"][0]["HazardSet"] = 12;
  std::ofstream(folder / "levels.json") << levels.dump();
  EXPECT_EQ(Run("validate --levels " + (folder / "levels.json").string() + " --hazardsets " +
                (kSources / "hazardsets.json").string()),
            1);
  EXPECT_NE(
      err.find(
          "levels at /levels/2/Sequences/1/_randomParts/0/HazardSet: names hazard set 12, but there are 10 (0 to 9)"),
      std::string::npos)
      << err;
  EXPECT_NE(err.find("1 problem found"), std::string::npos) << err;
}

TEST_F(EditorCliTest, ErrorsExitOneAndWrongCommandLinesTwo) {
  // The length is given because the text holds zero bytes, where a plain C string would end. The
  // first four bytes are the count, 1, which leaves a single byte for the record.
  std::ofstream(folder / "cut.bytes", std::ios::binary) << std::string("\x01\x00\x00\x00\x05", 5);
  struct Case {
    std::string args;
    int status;
    std::string message;  // in stderr
  };
  // Status 1 is for files that cannot be used, 2 for a command line that cannot be understood. The
  // unknown kind gives 2 although its file is cut short as well.
  const std::vector<Case> cases = {
      {"dump " + (folder / "cut.bytes").string() + " levels", 1,
       "cut.bytes, offset 0: the level count is 1, but the 1 bytes left hold at most 0 records"},
      {"dump " + (folder / "missing.bytes").string() + " levels", 1, "missing.bytes: cannot read the file"},
      {"build levels " + (folder / "cut.bytes").string() + " " + (folder / "x.bytes").string(), 1, "not valid JSON"},
      {"dump " + (folder / "cut.bytes").string() + " tiles", 2, "unknown kind \"tiles\""},
      {"validate --tiles x", 2, "unknown option \"--tiles\""},
      {"validate --levels", 2, "--levels needs a file"},
      {"frobnicate", 2, "unknown command \"frobnicate\""},
      {"", 2, "no command given"},
      {"play six", 2, "LEVEL must be a whole number"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Run(c.args), c.status) << c.args << "\n" << err;
    EXPECT_NE(err.find(c.message), std::string::npos) << c.args << "\n" << err;
    if (c.status == 2) {
      EXPECT_NE(err.find("usage: bonetide-editor"), std::string::npos) << c.args;
    }
  }
  // Asked for, the usage text goes to stdout with status 0; after a mistake it goes to stderr.
  ASSERT_EQ(Run("--help"), 0);
  EXPECT_NE(out.find("usage: bonetide-editor"), std::string::npos);
}

TEST_F(EditorCliTest, PlayStartsThePlaySceneAtTheLevel) {
  // Run waits for the editor to end, so this command has to come back without a player.
  ASSERT_EQ(Run("play 6"), 0) << err;
  EXPECT_NE(out.find("the play scene \"piratebay\" at level 6"), std::string::npos) << out;
}
