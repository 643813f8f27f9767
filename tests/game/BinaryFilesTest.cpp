// The level, hazard-set and difficulty files: the exact record layout, writing back what was
// read byte for byte, counts of 0 or less and stray trailing bytes read as the format allows,
// and malformed files refused with the offset and what was expected while the previous
// catalogue stays.
#include <gtest/gtest.h>

#include <functional>
#include <variant>

#include "engine/Log.h"
#include "game/BinaryReader.h"
#include "game/BinaryWriter.h"
#include "game/Difficulty.h"
#include "game/HazardSetFile.h"
#include "game/Hazards.h"
#include "game/LevelFile.h"
#include "game/LevelManager.h"

using HAZARD = Hazards::HAZARD;
using Bytes = std::vector<std::uint8_t>;

namespace {

// A file spelled out field by field: int32 or float32 values in file order.
Bytes Fields(const std::vector<std::variant<int, float>>& fields) {
  BinaryWriter writer;
  for (const auto& f : fields) {
    if (std::holds_alternative<int>(f))
      writer.WriteInt32(std::get<int>(f));
    else
      writer.WriteFloat32(std::get<float>(f));
  }
  return writer.Bytes();
}

Bytes Concat(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// One level: target 7; a PREDEFINED sequence of 2.5 s with part (3, HAZARD_5) and candidate
// (weights 0.5, 1; background 4; set 1); difficulty range 2 to 4.
const Bytes kOneLevel = {
    1, 0, 0, 0,                                                     // level count
    7, 0, 0, 0, 1, 0, 0,    0,                                      // target, sequence count
    1, 0, 0, 0, 0, 0, 0x20, 0x40,                                   // mode PREDEFINED, duration 2.5
    1, 0, 0, 0, 3, 0, 0,    0,    5, 0, 0, 0,                       // one fixed part
    1, 0, 0, 0, 2, 0, 0,    0,    0, 0, 0, 0x3f, 0, 0, 0x80, 0x3f,  // one candidate, two weights
    4, 0, 0, 0, 1, 0, 0,    0,                                      // background, hazard set
    2, 0, 0, 0, 4, 0, 0,    0,                                      // difficulty range
};

class BinaryFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousSink = engine::SetLogSink([this](std::string_view line) { logged.emplace_back(line); });
  }
  void TearDown() override {
    engine::SetLogSink(previousSink);
    Difficulty::Reset();
  }
  std::vector<std::string> logged;
  engine::LogSink previousSink;
};

}  // namespace

TEST_F(BinaryFilesTest, LevelFileReadsTheDocumentedLayoutAndWritesItBack) {
  BinaryReader reader(kOneLevel, "levels.bytes");
  auto levels = LevelFile::Read(reader);
  ASSERT_TRUE(levels) << reader.Error();
  ASSERT_EQ(levels->size(), 1u);
  const Level& level = levels->front();
  EXPECT_EQ(level.TargetHerdSize, 7);
  EXPECT_EQ(level.DifficultyLevelStart, 2);
  EXPECT_EQ(level.DifficultyLevelFinal, 4);
  ASSERT_EQ(level.Sequences.size(), 1u);
  const LevelSequence& sequence = level.Sequences.front();
  EXPECT_EQ(sequence.Mode, LevelSequence::SEQUENCE::PREDEFINED);
  EXPECT_EQ(sequence.Duration, 2.5f);
  ASSERT_EQ(sequence.PredefinedParts().size(), 1u);
  EXPECT_EQ(sequence.PredefinedParts()[0].BackgroundIndex, 3);
  EXPECT_EQ(sequence.PredefinedParts()[0].Hazard, HAZARD::HAZARD_5);
  ASSERT_EQ(sequence.RandomParts().size(), 1u);
  EXPECT_EQ(sequence.RandomParts()[0].SpawnChance, (std::vector<float>{0.5f, 1.0f}));
  EXPECT_EQ(sequence.RandomParts()[0].BackgroundIndex, 4);
  EXPECT_EQ(sequence.RandomParts()[0].HazardSet, 1);

  BinaryWriter writer;
  LevelFile::Write(writer, *levels);
  EXPECT_EQ(writer.Bytes(), kOneLevel);
}

TEST_F(BinaryFilesTest, EveryFileWritesBackWhatItReadByteForByte) {
  const std::vector<std::pair<const char*, Bytes>> files = {
      {"levels", kOneLevel},
      {"levels", Fields({0})},
      {"levels", Fields({2, 1, 0, 0, 1, 5, 1, 3, 0.0f, 0, 0, 0, -4})},  // a level without sequences, an odd mode
      {"hazardsets", Fields({2, 2, 3, 1, 0.5f, -1, 0, 0})},             // an entry without weights, an empty set
      {"hazardsets", Fields({0})},
      {"difficulty", Fields({3, 30.0f, 45.0f, 90.0f})},
      {"difficulty", Fields({0})},
  };
  for (const auto& [kind, bytes] : files) {
    BinaryReader reader(bytes, kind);
    BinaryWriter writer;
    if (std::string(kind) == "levels") {
      auto read = LevelFile::Read(reader);
      ASSERT_TRUE(read) << reader.Error();
      LevelFile::Write(writer, *read);
    } else if (std::string(kind) == "hazardsets") {
      auto read = HazardSetFile::Read(reader);
      ASSERT_TRUE(read) << reader.Error();
      HazardSetFile::Write(writer, *read);
    } else {
      ASSERT_TRUE(Difficulty::Load(reader)) << reader.Error();
      Difficulty::Save(writer);
      if (bytes.size() == 4) continue;  // count 0 keeps the table, which Save then writes
    }
    EXPECT_EQ(writer.Bytes(), bytes) << kind;
  }
}

TEST_F(BinaryFilesTest, MalformedLevelFilesAreRefusedAndTheCatalogueStays) {
  ASSERT_TRUE(LevelManager::Load(kOneLevel, "levels.bytes"));
  struct Case {
    const char* name;
    Bytes bytes;
    std::string message;
  };
  const Bytes kTruncated(kOneLevel.begin(), kOneLevel.end() - 2);
  const std::vector<Case> cases = {
      {"empty", {}, "offset 0: expected the level count (int32), but only 0 bytes are left"},
      {"truncated", kTruncated, "offset 60: expected the last difficulty level (int32), but only 2 bytes are left"},
      {"count beyond the bytes", Fields({3, 5, 0, 1, 5}),
       "offset 0: the level count is 3, but the 16 bytes left hold at most 1 records of 16 bytes or more"},
      {"absurd weight count", Fields({1, 5, 1, 0, -1.0f, 0, 1, 0x7fffffff, 0, 0, 1, 5}),
       "offset 28: the part weight count is 2147483647, but the 16 bytes left hold at most 4 records"},
  };
  for (const auto& c : cases) {
    logged.clear();
    EXPECT_FALSE(LevelManager::Load(c.bytes, "levels.bytes")) << c.name;
    ASSERT_EQ(logged.size(), 1u) << c.name;
    EXPECT_NE(logged[0].find("levels.bytes, " + c.message), std::string::npos) << c.name << ": " << logged[0];
    EXPECT_NE(logged[0].find("the previous catalogue stays"), std::string::npos);
    ASSERT_EQ(LevelManager::Levels().size(), 1u) << c.name;
    EXPECT_EQ(LevelManager::Levels()[0].TargetHerdSize, 7) << c.name;
  }
}

TEST_F(BinaryFilesTest, MalformedHazardSetAndDifficultyFilesKeepWhatIsLoaded) {
  ASSERT_TRUE(Hazards::Load(Fields({1, 1, 3, 1, 1.0f}), "hazardsets.bytes"));
  struct Case {
    Bytes bytes;
    std::string message;
  };
  const std::vector<Case> sets = {
      {Fields({1, 1, 3, 2, 1.0f}), "offset 12: the hazard weight count is 2, but the 4 bytes left"},
      {Fields({2, 0}), "offset 0: the hazard set count is 2, but the 4 bytes left hold at most 1"},
  };
  for (const auto& c : sets) {
    logged.clear();
    EXPECT_FALSE(Hazards::Load(c.bytes, "hazardsets.bytes"));
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("hazardsets.bytes, " + c.message), std::string::npos) << logged[0];
    ASSERT_EQ(Hazards::Sets().size(), 1u);
    EXPECT_EQ(Hazards::Sets()[0].Hazard[0].Hazard, HAZARD::HAZARD_3);
  }

  const std::vector<Case> tables = {
      {Fields({4, 30.0f, 45.0f}), "offset 0: the difficulty level count is 4, but the 8 bytes left hold at most 2"},
      {Bytes{1, 0, 0, 0, 0, 0}, "offset 0: the difficulty level count is 1, but the 2 bytes left hold at most 0"},
  };
  for (const auto& c : tables) {
    BinaryReader reader(c.bytes, "difficulty.bytes");
    EXPECT_FALSE(Difficulty::Load(reader));
    EXPECT_NE(reader.Error().find("difficulty.bytes, " + c.message), std::string::npos) << reader.Error();
    EXPECT_EQ(Difficulty::DifficultyLevels, 5);
    EXPECT_EQ(Difficulty::Durations().size(), 5u);
  }
}

// Counts of 0 or less mean "none follow" at every level of nesting, and a stray byte after the
// last record is reported once while the records before it are kept.
TEST_F(BinaryFilesTest, NegativeCountsAndTrailingBytesStillLoad) {
  ASSERT_TRUE(LevelManager::Load(kOneLevel, "levels.bytes"));
  logged.clear();
  EXPECT_TRUE(LevelManager::Load(Fields({-1}), "levels.bytes"));
  EXPECT_TRUE(logged.empty()) << logged.front();
  ASSERT_EQ(LevelManager::Levels().size(), 1u) << "a level count of -1 keeps the catalogue";

  // One level whose sequence count is -1, then a second with a sequence of negative part counts.
  ASSERT_TRUE(LevelManager::Load(Fields({2, 5, -1, 1, 5, 6, 1, 0, -1.0f, -7, -2, 2, 3}), "levels.bytes"));
  ASSERT_EQ(LevelManager::Levels().size(), 2u);
  EXPECT_TRUE(LevelManager::Levels()[0].Sequences.empty());
  ASSERT_EQ(LevelManager::Levels()[1].Sequences.size(), 1u);
  EXPECT_TRUE(LevelManager::Levels()[1].Sequences[0].PredefinedParts().empty());
  EXPECT_TRUE(LevelManager::Levels()[1].Sequences[0].RandomParts().empty());
  EXPECT_EQ(LevelManager::Levels()[1].DifficultyLevelFinal, 3);

  logged.clear();
  ASSERT_TRUE(LevelManager::Load(Concat(kOneLevel, {9}), "levels.bytes"));
  ASSERT_EQ(LevelManager::Levels().size(), 1u);
  EXPECT_EQ(LevelManager::Levels()[0].TargetHerdSize, 7);
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("levels.bytes, offset 64: 1 more bytes follow the last level; they are ignored"),
            std::string::npos)
      << logged[0];

  ASSERT_TRUE(Hazards::Load(Fields({2, -3, 1, 4, -1}), "hazardsets.bytes"));
  ASSERT_EQ(Hazards::Sets().size(), 2u);
  EXPECT_TRUE(Hazards::Sets()[0].Hazard.empty());
  ASSERT_EQ(Hazards::Sets()[1].Hazard.size(), 1u);
  EXPECT_TRUE(Hazards::Sets()[1].Hazard[0].SpawnChance.empty());
  ASSERT_TRUE(Hazards::Load(Concat(Fields({0}), {0, 0}), "hazardsets.bytes"));
  EXPECT_EQ(Hazards::Sets().size(), 2u) << "a set count of 0 keeps the sets";

  // A difficulty count below 1 keeps the table, while the level count reads as stored.
  const Bytes negativeCount = Fields({-1});
  BinaryReader negative(negativeCount, "difficulty.bytes");
  ASSERT_TRUE(Difficulty::Load(negative)) << negative.Error();
  EXPECT_EQ(Difficulty::DifficultyLevels, -1);
  EXPECT_EQ(Difficulty::Durations().size(), 5u);
  const Bytes strayByte = Concat(Fields({1, 30.0f}), {0});
  BinaryReader trailing(strayByte, "difficulty.bytes");
  ASSERT_TRUE(Difficulty::Load(trailing)) << trailing.Error();
  EXPECT_EQ(Difficulty::Durations(), std::vector<float>{30.0f});
}
