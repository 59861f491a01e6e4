// WAV files: the header fields and little-endian samples, and a failed write.
#include "console/tunes/wav.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/testkit.h"

namespace tavrix {
namespace {

// Compares the encoded bytes with a literal file, then uses the same encoder to check what the
// writer puts on disk.
TEST(Wav, HeaderAndSamplesAreLittleEndianPcm) {
  const std::vector<std::int16_t> samples = {1, -2, 0x1234};
  using namespace std::string_literals;
  // The s suffix keeps the zero bytes, which would end a C string early. The RIFF size 0x2a is 36
  // + 6 data bytes.
  const std::string want =
      "RIFF\x2a\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x44\xac\0\0\x88\x58\x01\0\x02\0\x10\0"
      "data\x06\0\0\0\x01\0\xfe\xff\x34\x12"s;
  EXPECT_EQ(want, WavBytes(samples, 44100));
}

TEST(Wav, WritesTheFileAndReportsAFailedWrite) {
  testing::TempDir dir;
  const std::vector<std::int16_t> samples = {7, 8};
  EXPECT_TRUE(WriteWav(dir.Path() / "a.wav", samples, 44100));
  EXPECT_EQ(WavBytes(samples, 44100), dir.Read("a.wav"));
  EXPECT_FALSE(WriteWav(dir.Path() / "missing" / "a.wav", samples, 44100));
}

}  // namespace
}  // namespace tavrix
