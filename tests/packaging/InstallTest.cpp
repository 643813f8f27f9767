// The installed game: `cmake --install` into a temporary prefix lays out the programs, data,
// menu entry, icons, metadata and manual pages as Debian games do; the installed program runs
// from there, and the desktop validators accept its files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/support/GameRun.h"

namespace {

namespace fs = std::filesystem;

int RunCommand(const std::string& command, const fs::path& log) {
  const int status = std::system((command + " >" + log.string() + " 2>&1").c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// One install shared by the tests of this file; stripped, as packages are, which also keeps a
// sanitized build's programs from filling the temporary folder.
class InstalledGame : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    root_ = new fs::path(scenario::TempFolder("install"));
    prefix_ = new fs::path(*root_ / "prefix");
    const std::string command = std::string(BT_CMAKE_COMMAND) + " --install " + BT_BUILD_DIR + " --strip --prefix " +
                                prefix_->string();
    installStatus_ = RunCommand(command, *root_ / "install.log");
  }
  static void TearDownTestSuite() {
    fs::remove_all(*root_);
    delete prefix_;
    delete root_;
  }
  void SetUp() override {
    ASSERT_EQ(installStatus_, 0) << scenario::ReadFile(*root_ / "install.log");
  }

  static inline fs::path* root_ = nullptr;
  static inline fs::path* prefix_ = nullptr;
  static inline int installStatus_ = -1;
};

TEST_F(InstalledGame, LaysOutTheFilesAsDebianGamesDo) {
  const fs::path p = *prefix_;
  for (const char* file : {"games/bonetide", "games/bonetide-editor",
                           "share/games/bonetide/Resources/Scenes/BuildIndex.json",
                           "share/games/bonetide/Resources/levels.bytes",
                           "share/games/bonetide/Resources/Sprites/manifest.json",
                           "share/applications/com.orvane.Bonetide.desktop",
                           "share/metainfo/com.orvane.Bonetide.metainfo.xml",
                           "share/icons/hicolor/scalable/apps/bonetide.svg",
                           "share/icons/hicolor/48x48/apps/bonetide.png",
                           "share/icons/hicolor/256x256/apps/bonetide.png", "share/man/man6/bonetide.6.gz",
                           "share/man/man6/bonetide-editor.6.gz", "share/doc/bonetide/copyright",
                           "share/doc/bonetide/changelog.Debian.gz", "share/doc/bonetide-data/copyright",
                           "share/doc/bonetide-data/changelog.Debian.gz"})
    EXPECT_TRUE(fs::is_regular_file(p / file)) << file;
  // Fonts are relative links into the system's font packages, and resolve.
  const fs::path fonts = p / "share/games/bonetide/Resources/Fonts";
  ASSERT_TRUE(fs::is_directory(fonts));
  int links = 0;
  for (const auto& entry : fs::directory_iterator(fonts)) {
    EXPECT_TRUE(fs::is_symlink(entry.symlink_status())) << entry.path();
    EXPECT_TRUE(fs::read_symlink(entry.path()).is_relative()) << entry.path();
    EXPECT_TRUE(fs::is_regular_file(entry.path())) << entry.path();
    ++links;
  }
  EXPECT_EQ(links, 3);
  // The menu entry starts the installed program by its full path.
  EXPECT_NE(scenario::ReadFile(p / "share/applications/com.orvane.Bonetide.desktop")
                .find("Exec=" + (p / "games/bonetide").string() + "\n"),
            std::string::npos);
}

// The installed program finds its data beside itself, not in the build tree: a scene that
// exists only in the installed data loads, and the default scene plays.
TEST_F(InstalledGame, RunsHeadlessFromTheInstalledData) {
  const fs::path out = *root_ / "run";
  fs::create_directories(out);
  {
    std::ofstream marker(*prefix_ / "share/games/bonetide/Resources/Scenes/installcheck.json");
    marker << R"({ "name": "OnlyInTheInstalledData" })";
  }
  const std::string game = "env -u BONETIDE_RESOURCES " + (*prefix_ / "games/bonetide").string() +
                           " --headless --data-dir " + (out / "data").string();
  ASSERT_EQ(RunCommand(game + " --frames 2 --scene installcheck --dump 2:" + (out / "marker.json").string(),
                       out / "marker.log"),
            0)
      << scenario::ReadFile(out / "marker.log");
  const auto marker = scenario::ObjectsByPath(nlohmann::json::parse(scenario::ReadFile(out / "marker.json")));
  EXPECT_EQ(marker.count("OnlyInTheInstalledData"), 1u);

  ASSERT_EQ(RunCommand(game + " --frames 100 --seed 3 --dump 100:" + (out / "state.json").string(), out / "game.log"),
            0)
      << scenario::ReadFile(out / "game.log");
  const auto dump = nlohmann::json::parse(scenario::ReadFile(out / "state.json"));
  EXPECT_GT(dump["objects"].size(), 10u);
}

TEST_F(InstalledGame, DesktopEntryAndMetadataPassTheirValidators) {
  const fs::path p = *prefix_;
  const fs::path log = *root_ / "validate.log";
  EXPECT_EQ(RunCommand("desktop-file-validate " + (p / "share/applications/com.orvane.Bonetide.desktop").string(), log), 0)
      << scenario::ReadFile(log);
  EXPECT_EQ(RunCommand("appstreamcli validate --no-net " + (p / "share/metainfo/com.orvane.Bonetide.metainfo.xml").string(),
                log),
            0)
      << scenario::ReadFile(log);
}

// The menu entry and the metadata carry the translation files' words, each language under its
// locale.
TEST_F(InstalledGame, DesktopEntryAndMetadataAreTranslatedFromTheTranslationFiles) {
  const fs::path p = *prefix_;
  const std::string entry = scenario::ReadFile(p / "share/applications/com.orvane.Bonetide.desktop");
  for (const char* line : {"GenericName[de]=Arcade-Spiel mit Zombiehorde\n", "Comment[zh_CN]=带领僵尸大军沿海滩前进",
                           "Keywords[pt_BR]=zumbi;pirata;arcade;horda;praia;\n", "Comment=Lead a herd of zombies"})
    EXPECT_NE(entry.find(line), std::string::npos) << line << "\nin:\n" << entry;
  const std::string metadata = scenario::ReadFile(p / "share/metainfo/com.orvane.Bonetide.metainfo.xml");
  for (const char* text : {"<summary xml:lang=\"ru\">Веди орду зомби против пиратов пляжа</summary>",
                           "<li xml:lang=\"fr\">Menus et textes en neuf langues</li>"})
    EXPECT_NE(metadata.find(text), std::string::npos) << text;
}

}  // namespace
