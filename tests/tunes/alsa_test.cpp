// The ALSA path, through ALSA's own file and null plugins set up by a test-only
// configuration: the game's speaker plays into the "default" device, and without
// a device it stays silent and prints nothing.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "support/testkit.h"
#include "term/sound/alsa_sink.h"
#include "term/sound/speaker.h"
#include "tunes/wave_measure.h"

namespace tavrix {
namespace {

using std::chrono::milliseconds;

class AlsaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HaveAlsa()) GTEST_SKIP() << "built without ALSA";
  }
  // Makes ALSA read only the given configuration from now on.
  void UseConfig(const std::string& text) {
    dir.Write("asound.conf", text);
    setenv("ALSA_CONFIG_PATH", (dir.Path() / "asound.conf").c_str(), 1);
  }
  std::vector<std::int16_t> Recorded() {
    const std::string bytes = dir.Exists("out.raw") ? dir.Read("out.raw") : "";
    std::vector<std::int16_t> samples(bytes.size() / 2);
    if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
  }
  testing::TempDir dir;
};

// Sends the standard error stream to a file while it lives; Text() reads it.
class CapturedStderr {
 public:
  explicit CapturedStderr(const std::filesystem::path& file)
      : file_(file), saved_(dup(STDERR_FILENO)) {
    const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(fd, STDERR_FILENO);
    close(fd);
  }
  ~CapturedStderr() { Restore(); }
  void Restore() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
    saved_ = -1;
  }
  std::filesystem::path file_;

 private:
  int saved_;
};

TEST_F(AlsaTest, TheSpeakerPlaysIntoTheDefaultDevice) {
  UseConfig("pcm.!default { type file slave.pcm { type null } file \"" +
            (dir.Path() / "out.raw").string() + "\" format \"raw\" }\n");
  CapturedStderr err(dir.Path() / "stderr.txt");
  auto speaker = MakeSpeaker();
  speaker->Play("MBT200MSO4CEG");
  speaker->Play("MBO1A");
  const auto deadline = std::chrono::steady_clock::now() + milliseconds(3000);
  while (testing::SoundingRuns(Recorded()).size() < 4 ||
         Recorded().size() < testing::SoundingRuns(Recorded()).back().end + 1000) {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the device got too little";
    std::this_thread::sleep_for(milliseconds(10));
  }
  speaker.reset();
  err.Restore();
  EXPECT_TRUE(testing::PitchesAre({1047, 1319, 1568, 220}, Recorded()));
  EXPECT_EQ("", dir.Read("stderr.txt"));
}

bool MapsSoundLibrary() {
  std::ifstream maps("/proc/self/maps");
  std::stringstream text;
  text << maps.rdbuf();
  return text.str().find("libasound") != std::string::npos;
}

// In a fresh process of its own, so that no other test has loaded the library yet.
TEST_F(AlsaTest, TheLibraryIsLoadedByTheFirstTuneOnly) {
  UseConfig("pcm.!default { type null }\n");
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        if (MapsSoundLibrary()) std::_Exit(2);
        auto speaker = MakeSpeaker();
        speaker->Play("MBT200");  // no notes
        std::this_thread::sleep_for(milliseconds(50));
        if (MapsSoundLibrary()) std::_Exit(3);
        speaker->Play("MBO4C");
        for (int i = 0; i < 300 && !MapsSoundLibrary(); ++i) {
          std::this_thread::sleep_for(milliseconds(10));
        }
        std::_Exit(MapsSoundLibrary() ? 0 : 4);
      },
      ::testing::ExitedWithCode(0), "")
      << "2: mapped at start, 3: mapped by a tune without notes, 4: not loaded by a tune";
}

TEST_F(AlsaTest, WithoutADeviceTheGameGoesOnSilentlyAndNothingIsPrinted) {
  UseConfig("pcm.other { type null }\n");  // no "default" at all
  CapturedStderr err(dir.Path() / "stderr.txt");
  EXPECT_EQ(nullptr, OpenAlsaSink("default"));
  EXPECT_EQ(nullptr, OpenAlsaSink("hw:99"));
  auto speaker = MakeSpeaker();
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 20; ++i) speaker->Play("MBT160O1L8CDEDCDL4ECC");
  EXPECT_LT(std::chrono::steady_clock::now() - start, milliseconds(20));
  speaker.reset();
  err.Restore();
  EXPECT_EQ("", dir.Read("stderr.txt"));
}

}  // namespace
}  // namespace tavrix
