// The speaker's queue and audio thread, on stand-in devices: tunes play in order
// with the state carried over, starting a tune never waits for the device, a full
// queue drops the new tune, and the sound stops quickly at the end.
#include "term/sound/speaker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tunes/wave_measure.h"

namespace tavrix {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// What a stand-in device received, and how it behaves; shared with the test.
struct Device {
  enum class Kind { kInstant, kRealTime, kBlocking, kBroken };
  Kind kind = Kind::kInstant;
  std::atomic<bool> full{false};  // takes nothing while set, like a stuck device

  std::mutex mutex;
  std::vector<std::int16_t> samples;  // guarded by mutex
  int writes = 0;                     // guarded by mutex
  int stops = 0;                      // guarded by mutex
  Clock::time_point started{};        // guarded by mutex; first write of a real-time device

  std::vector<std::int16_t> Samples() {
    std::lock_guard lock(mutex);
    return samples;
  }
  int Writes() {
    std::lock_guard lock(mutex);
    return writes;
  }
  int Stops() {
    std::lock_guard lock(mutex);
    return stops;
  }
};

// How many samples the device takes now, out of n offered.
std::size_t Room(Device& d, std::size_t n) {
  if (d.full) return 0;
  if (d.kind != Device::Kind::kRealTime) return n;
  // Plays at 44100 Hz from its first write, with 50 ms of buffer.
  if (d.samples.empty()) d.started = Clock::now();
  const double played = MillisecondsSince(d.started) * kSampleRate / 1000;
  const double room = played + kSampleRate / 20.0 - static_cast<double>(d.samples.size());
  return std::min(n, static_cast<std::size_t>(std::max(0.0, room)));
}

class FakeSink : public PcmSink {
 public:
  explicit FakeSink(Device& d) : d_(d) {}
  long Write(std::span<const std::int16_t> s) override {
    if (d_.kind == Device::Kind::kBlocking) std::this_thread::sleep_for(milliseconds(300));
    std::lock_guard lock(d_.mutex);
    ++d_.writes;
    if (d_.kind == Device::Kind::kBroken) return -1;
    const std::size_t n = Room(d_, s.size());
    d_.samples.insert(d_.samples.end(), s.begin(), s.begin() + static_cast<long>(n));
    return static_cast<long>(n);
  }
  void WaitForRoom(int timeout_ms) override {
    std::this_thread::sleep_for(milliseconds(d_.kind == Device::Kind::kRealTime ? 2 : timeout_ms));
  }
  void Stop() override {
    std::lock_guard lock(d_.mutex);
    ++d_.stops;
  }

 private:
  Device& d_;
};

SinkOpener OpenerFor(Device& d) {
  return [&d] { return std::make_unique<FakeSink>(d); };
}

// Waits up to two seconds for the condition.
bool Eventually(const std::function<bool()>& done) {
  const auto deadline = Clock::now() + milliseconds(2000);
  while (!done()) {
    if (Clock::now() > deadline) return false;
    std::this_thread::sleep_for(milliseconds(5));
  }
  return true;
}

// True once n notes have sounded and been followed by the silence after a tune.
bool Heard(Device& d, std::size_t n) {
  const std::vector<std::int16_t> samples = d.Samples();
  const auto runs = testing::SoundingRuns(samples);
  return runs.size() >= n && samples.size() >= runs.back().end + 1000;
}

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

TEST(Speaker, TunesPlayInOrderWithTheStateCarriedOver) {
  Device device;
  Speaker speaker(OpenerFor(device));
  speaker.Play("MBT255MSL16O4C");
  speaker.Play("MBE");    // still octave 4, staccato
  speaker.Play("MB>CD");  // octave 5
  const std::vector<int> want = {1047, 1319, 2093, 2349};
  ASSERT_TRUE(Eventually([&] { return Heard(device, want.size()); }));
  EXPECT_TRUE(testing::PitchesAre(want, device.Samples()));
}

TEST(Speaker, StartingATuneNeverWaitsForTheDevice) {
  for (const bool blocking : {false, true}) {
    Device device;
    device.kind = blocking ? Device::Kind::kBlocking : Device::Kind::kInstant;
    device.full = !blocking;
    Speaker speaker(OpenerFor(device));
    std::vector<double> times;
    for (int i = 0; i < 40; ++i) {
      const auto start = Clock::now();
      speaker.Play("MBT160O1L8CDEDCDL4ECC");
      times.push_back(MillisecondsSince(start));
      std::this_thread::sleep_for(milliseconds(1));
    }
    std::sort(times.begin(), times.end());
    EXPECT_LT(times[times.size() / 2], 1.0) << (blocking ? "blocking" : "full") << " device";
    EXPECT_LT(times.back(), 50.0) << (blocking ? "blocking" : "full") << " device";
  }
}

TEST(Speaker, OpeningTheDeviceDoesNotHoldUpTheGame) {
  Device device;
  const auto start = Clock::now();
  Speaker speaker([&device] {
    std::this_thread::sleep_for(milliseconds(200));
    return std::make_unique<FakeSink>(device);
  });
  speaker.Play("MBMSO4A");
  EXPECT_LT(MillisecondsSince(start), 50.0);
  ASSERT_TRUE(Eventually([&] { return Heard(device, 1); }));
  EXPECT_TRUE(testing::PitchesAre({1760}, device.Samples()));
}

TEST(Speaker, TheDeviceIsOpenedWhenTheFirstNotesArePlayedAndOnlyOnce) {
  Device device;
  std::atomic<int> opened{0};
  Speaker speaker([&] {
    ++opened;
    return std::make_unique<FakeSink>(device);
  });
  std::this_thread::sleep_for(milliseconds(20));
  EXPECT_EQ(0, opened) << "opened before any tune";
  speaker.Play("MBT200");  // settings only: no note to play
  std::this_thread::sleep_for(milliseconds(20));
  EXPECT_EQ(0, opened) << "opened for a tune without notes";
  speaker.Play("MBMSO4A");
  speaker.Play("MBO2C");
  ASSERT_TRUE(Eventually([&] { return Heard(device, 2); }));
  EXPECT_EQ(1, opened);
  EXPECT_TRUE(testing::PitchesAre({1760, 262}, device.Samples()));
}

TEST(Speaker, OneThatNeverPlayedEndsAtOnce) {
  Device device;
  bool opened = false;
  const auto start = Clock::now();
  {
    Speaker speaker([&] {
      opened = true;
      return std::make_unique<FakeSink>(device);
    });
    speaker.Play("");
  }
  EXPECT_LT(MillisecondsSince(start), 50.0);
  EXPECT_FALSE(opened);
}

TEST(Speaker, ATuneThatDoesNotFitIntoTheQueueIsDropped) {
  Device device;
  device.full = true;
  Speaker speaker(OpenerFor(device));
  speaker.Play("MBT255MSL64O2" + Repeat("C", 30));  // 30 of the 32 places
  speaker.Play("MBO3" + Repeat("E", 5));            // does not fit: dropped
  speaker.Play("MBO5CC");                           // fits exactly
  device.full = false;
  std::vector<int> want(30, 262);
  want.insert(want.end(), {2093, 2093});
  ASSERT_TRUE(Eventually([&] { return Heard(device, want.size()); }));
  EXPECT_TRUE(testing::PitchesAre(want, device.Samples()));
}

TEST(Speaker, SoundStopsWithinTensOfMillisecondsAtTheEnd) {
  Device device;
  device.kind = Device::Kind::kRealTime;
  auto speaker = std::make_unique<Speaker>(OpenerFor(device));
  speaker->Play("MBT32L1MLO3C");  // 7.5 seconds
  ASSERT_TRUE(Eventually([&] { return device.Samples().size() > kSampleRate / 5; }));
  const auto start = Clock::now();
  speaker.reset();
  EXPECT_LT(MillisecondsSince(start), 50.0);
  EXPECT_EQ(1, device.Stops());
  EXPECT_LT(device.Samples().size(), static_cast<std::size_t>(kSampleRate));
}

TEST(Speaker, WithoutADeviceTunesAreSilentlyDropped) {
  auto speaker = std::make_unique<Speaker>([] { return std::unique_ptr<PcmSink>(); });
  for (int i = 0; i < 100; ++i) speaker->Play("MBT160O1L8CDEDCDL4ECC");
  const auto start = Clock::now();
  speaker.reset();
  EXPECT_LT(MillisecondsSince(start), 50.0);
}

TEST(Speaker, ADeviceThatFailsIsGivenUp) {
  Device device;
  device.kind = Device::Kind::kBroken;
  Speaker speaker(OpenerFor(device));
  speaker.Play("MBC");
  ASSERT_TRUE(Eventually([&] { return device.Stops() == 1; }));
  const int writes = device.Writes();
  for (int i = 0; i < 10; ++i) speaker.Play("MBCDE");
  std::this_thread::sleep_for(milliseconds(50));
  EXPECT_EQ(1, writes);
  EXPECT_EQ(writes, device.Writes());
}

}  // namespace
}  // namespace tavrix
