// tavrix-tune, run as a program: the WAV it writes for the tunes, its two ways of
// naming the output file, and its usage errors.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "support/testkit.h"
#include "tunes/wave_measure.h"

namespace tavrix {
namespace {

// Runs tavrix-tune with the arguments (each quoted); returns its exit status.
int RunTool(const std::vector<std::string>& args) {
  std::string command = TAVRIX_TUNE_PROGRAM;
  for (const std::string& a : args) command += " '" + a + "'";
  command += " >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::uint32_t Le32(const std::string& b, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b[at + i]);
  return v;
}
std::uint16_t Le16(const std::string& b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                    static_cast<unsigned char>(b[at + 1]) << 8);
}

// The samples of a mono 16-bit 44100 Hz WAV file; fails the test on another format.
std::vector<std::int16_t> ReadWav(const std::string& bytes) {
  EXPECT_GE(bytes.size(), 44u);
  if (bytes.size() < 44) return {};
  EXPECT_EQ("RIFF", bytes.substr(0, 4));
  EXPECT_EQ("WAVEfmt ", bytes.substr(8, 8));
  EXPECT_EQ(1, Le16(bytes, 20));  // PCM
  EXPECT_EQ(1, Le16(bytes, 22));  // mono
  EXPECT_EQ(44100u, Le32(bytes, 24));
  EXPECT_EQ(16, Le16(bytes, 34));
  EXPECT_EQ("data", bytes.substr(36, 4));
  EXPECT_EQ(bytes.size() - 44, Le32(bytes, 40));
  EXPECT_EQ(bytes.size() - 8, Le32(bytes, 4));
  std::vector<std::int16_t> samples((bytes.size() - 44) / 2);
  if (!samples.empty()) std::memcpy(samples.data(), bytes.data() + 44, samples.size() * 2);
  return samples;
}

TEST(TavrixTune, TheProgressTuneHasTheLengthsAndPitchesOfTheTable) {
  testing::TempDir dir;
  const std::string out = (dir.Path() / "out.wav").string();
  ASSERT_EQ(0, RunTool({"T160O1L8CDEDCDL4ECC", out}));
  const auto samples = ReadWav(dir.Read("out.wav"));
  // Six eighths and three quarters at tempo 160: 2.25 s, each sounding 7/8 of its time.
  EXPECT_EQ(99225u, samples.size());
  const std::vector<testing::Stretch> want = {{0, 7235},      {8269, 15504},  {16538, 23773},
                                              {24806, 32041}, {33075, 40310}, {41344, 48579},
                                              {49613, 64083}, {66150, 80620}, {82688, 97158}};
  const auto runs = testing::SoundingRuns(samples);
  ASSERT_EQ(want.size(), runs.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(want[i].begin, runs[i].begin) << "note " << i;
    EXPECT_EQ(want[i].end, runs[i].end) << "note " << i;
  }
  EXPECT_TRUE(testing::PitchesAre({131, 147, 165, 147, 131, 147, 165, 131, 131}, samples));
}

TEST(TavrixTune, StringsPlayInSequenceWithTheStateCarriedOver) {
  testing::TempDir dir;
  ASSERT_EQ(0, RunTool({"-o", (dir.Path() / "a.wav").string(), "T160O1", "L8MLC", "O4A"}));
  const auto samples = ReadWav(dir.Read("a.wav"));
  EXPECT_EQ(8269u + 8269u, samples.size());
  const auto runs = testing::SoundingRuns(samples);
  ASSERT_EQ(1u, runs.size());  // legato: the two notes join
  EXPECT_EQ(samples.size(), runs[0].end);
  EXPECT_NEAR(131, testing::MeasureFrequency(samples, {0, 8269}), 131 * 0.005);
  EXPECT_NEAR(1760, testing::MeasureFrequency(samples, {8269, 16538}), 1760 * 0.005);
}

TEST(TavrixTune, UsageErrors) {
  testing::TempDir dir;
  EXPECT_EQ(2, RunTool({}));
  EXPECT_EQ(2, RunTool({(dir.Path() / "only.wav").string()}));
  EXPECT_EQ(2, RunTool({"CDE"}));
  EXPECT_EQ(1, RunTool({"CDE", (dir.Path() / "no" / "such.wav").string()}));
  EXPECT_EQ(0, RunTool({"--help"}));
}

// What tavrix-tune prints of its output file's name has its control bytes quoted,
// whether the file was written or not.
TEST(TavrixTune, ControlBytesOfTheFileNameAreQuoted) {
  testing::TempDir dir;
  const struct {
    std::string file;
    const char* printed;
  } cases[] = {
      {"x\x1b]0;owned\x07.wav", "x\\x1b]0;owned\\x07.wav: 1 notes"},
      {"no\x1b[2J/such.wav", "tavrix-tune: cannot write "},
  };
  for (const auto& c : cases) {
    const std::string command =
        std::string(TAVRIX_TUNE_PROGRAM) + " C '" + (dir.Path() / c.file).string() + "' 2>&1";
    FILE* p = popen(command.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    for (int ch = fgetc(p); ch != EOF; ch = fgetc(p)) out += static_cast<char>(ch);
    pclose(p);
    EXPECT_NE(out.find(c.printed), std::string::npos) << out;
    EXPECT_EQ(out.find('\x1b'), std::string::npos) << out;
  }
}

}  // namespace
}  // namespace tavrix
