/*
 * Encodes six chosen samples and checks the header and the sample data field by field, reading
 * numbers back low byte first through small helpers.
 */
#include "tools/sfxgen/WavWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace sfxgen {
namespace {

// The top byte is made unsigned before the shift by 24, since as an int a value of 128 or more
// would reach the sign bit.
std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint16_t U16(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}
std::string Tag(const std::vector<std::uint8_t>& b, std::size_t at) { return std::string(b.begin() + at, b.begin() + at + 4); }

TEST(WavWriter, WritesA16BitMonoPcmHeaderAndClampedSamples) {
  const Sound sound = {0.0f, 0.5f, -1.0f, 1.5f, -1.5f, std::numeric_limits<float>::quiet_NaN()};
  const std::vector<std::uint8_t> b = EncodeWav(sound);
  ASSERT_EQ(b.size(), 44u + 2 * sound.size());
  EXPECT_EQ(Tag(b, 0), "RIFF");
  EXPECT_EQ(U32(b, 4), b.size() - 8);
  EXPECT_EQ(Tag(b, 8), "WAVE");
  EXPECT_EQ(Tag(b, 12), "fmt ");
  EXPECT_EQ(U32(b, 16), 16u);
  EXPECT_EQ(U16(b, 20), 1u);  // PCM
  EXPECT_EQ(U16(b, 22), 1u);  // mono
  EXPECT_EQ(U32(b, 24), 44100u);
  EXPECT_EQ(U32(b, 28), 88200u);  // bytes per second
  EXPECT_EQ(U16(b, 32), 2u);      // block align
  EXPECT_EQ(U16(b, 34), 16u);
  EXPECT_EQ(Tag(b, 36), "data");
  EXPECT_EQ(U32(b, 40), 2 * sound.size());
  // The scale is 32767: 0.5 gives 16383.5, rounded to 16384. Too loud samples clamp to 32767 and
  // -32768, and NaN becomes silence.
  const std::int16_t expected[] = {0, 16384, -32767, 32767, -32768, 0};
  for (std::size_t i = 0; i < sound.size(); ++i)
    EXPECT_EQ(static_cast<std::int16_t>(U16(b, 44 + 2 * i)), expected[i]) << "sample " << i;
}

}  // namespace
}  // namespace sfxgen
