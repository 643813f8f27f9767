// The JSON form of the content: exact float32 values, defaults for missing keys, and errors
// at the JSON path of the mistake.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

#include "tools/editors/ContentFile.h"
#include "tools/editors/ContentJson.h"
#include "tools/editors/LevelJson.h"

using Json = engine::Json;

TEST(ContentJsonTest, FloatsComeBackWithTheSameBitsThroughText) {
  // Values that a careless text form would lose: the sign of zero, denormals, both infinities, and
  // NaNs that differ in sign and payload. The literal 16777217 has no float32 of its own and is
  // already rounded to 16777216 here.
  const std::vector<float> values = {0.1f,
                                     0.3f,
                                     -0.0f,
                                     1e-45f,  // the smallest denormal
                                     std::numeric_limits<float>::max(),
                                     -std::numeric_limits<float>::max(),
                                     std::numeric_limits<float>::infinity(),
                                     -std::numeric_limits<float>::infinity(),
                                     std::bit_cast<float>(0x7fc00000u),
                                     std::bit_cast<float>(0xffc00001u),
                                     16777217.0f,
                                     std::numeric_limits<float>::min()};
  for (float v : values) {
    // Dumping and parsing again puts the value through real text, so a number that only survives
    // inside the Json object would not pass.
    const Json text = Json::parse(ContentJson::FromFloat(v).dump());
    engine::ReadContext ctx("test");
    float back = 0;
    ContentJson::ReadFloat(Json{{"v", text}}, "v", back, ctx);
    EXPECT_FALSE(ctx.Failed()) << text.dump();
    // Bits are compared because == would take -0.0 for 0.0 and would find a NaN unequal to itself.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(v)) << text.dump();
  }
  // The text is the short decimal that leads back to the same float32; 0.1f widened to double
  // would print as 0.10000000149011612.
  EXPECT_EQ(ContentJson::FromFloat(0.1f).dump(), "0.1");
  EXPECT_EQ(ContentJson::FromFloat(60).dump(), "60.0");
}

TEST(ContentJsonTest, MissingKeysTakeDefaultsAndMistakesNameTheirPath) {
  engine::ReadContext ok("levels.json");
  const auto levels = LevelJson::FileFromJson(Json::parse(R"({"levels": [{"Sequences": [{}]}]})"), ok);
  // gtest evaluates the streamed part only when the assertion fails, so front() is not called on
  // an empty error list.
  ASSERT_FALSE(ok.Failed()) << ok.Errors().front();
  ASSERT_EQ(levels.size(), 1u);
  // The JSON gives the level nothing but one empty sequence, so each value checked from here on is
  // a default.
  EXPECT_EQ(levels[0].TargetHerdSize, 0);
  EXPECT_EQ(levels[0].DifficultyLevelStart, 1);
  EXPECT_EQ(levels[0].DifficultyLevelFinal, 5);
  EXPECT_EQ(levels[0].Sequences.at(0).Mode, LevelSequence::SEQUENCE::RANDOM);
  EXPECT_EQ(levels[0].Sequences.at(0).Duration, -1);

  struct Case {
    ContentFile::KIND kind;
    const char* json;
    const char* error;
  };
  // The range cases hold numbers that are fine as JSON but not in their field: 3000000000 is above
  // the int32 maximum 2147483647, and 1e39 is above the float32 maximum of about 3.4e38. In the
  // paths, array elements count from 0.
  const std::vector<Case> cases = {
      {ContentFile::KIND::LEVELS, R"({"levels": [{"Target": 5}]})", "at /levels/0/Target: unknown key"},
      {ContentFile::KIND::LEVELS, R"({"levels": [{"Sequences": [{"_predefinedParts": [{"Hazard": "HAZARD_99"}]}]}]})",
       "at /levels/0/Sequences/0/_predefinedParts/0/Hazard: unknown value \"HAZARD_99\""},
      {ContentFile::KIND::LEVELS, R"({"levels": [{"TargetHerdSize": 3000000000}]})",
       "at /levels/0/TargetHerdSize: integer out of the int32 range"},
      {ContentFile::KIND::HAZARDSETS, R"({"sets": [{"Hazard": [{"SpawnChance": [0.5, "lots"]}]}]})",
       "at /sets/0/Hazard/0/SpawnChance/1: expected a number"},
      {ContentFile::KIND::DIFFICULTY, R"({"_difficultyDuration": [1e39]})",
       "at /_difficultyDuration/0: number out of the float32 range"},
      {ContentFile::KIND::DIFFICULTY, R"([60, 60])", "at /: expected an object"},
  };
  for (const auto& c : cases) {
    ContentFile file(c.kind);
    std::string error;
    EXPECT_FALSE(file.ReadJson(Json::parse(c.json), "source.json", &error)) << c.json;
    // The expected text is searched for inside the message, so whatever stands around it may
    // change freely.
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
  // Numbers outside the name tables are kept as they are.
  ContentFile numbers(ContentFile::KIND::LEVELS);
  std::string error;
  ASSERT_TRUE(numbers.ReadJson(
      Json::parse(R"({"levels": [{"Sequences": [{"Mode": 7, "_predefinedParts": [{"Hazard": 40}]}]}]})"), "source.json",
      &error))
      << error;
  EXPECT_EQ(static_cast<int>(numbers.levels[0].Sequences[0].Mode), 7);
  // With no name for 40 to write, the number itself goes back into the JSON, so reading and saving
  // such a file keeps the value.
  EXPECT_EQ(numbers.ToJson()["levels"][0]["Sequences"][0]["_predefinedParts"][0]["Hazard"], 40);
}
