// The tune queue and the audio thread that drains it into the sound device.
#include "term/sound/speaker.h"

#include <algorithm>
#include <array>
#include <vector>

#include "term/sound/alsa_sink.h"

namespace tavrix {
namespace {

constexpr std::size_t kChunkSamples = kSampleRate / 100;  // 10 ms rendered at a time
constexpr int kWaitMs = 10;  // longest wait for the device, so stopping is quick
// Silence written after the last note, longer than the device's buffer, so the
// device starts and plays the last note out in full before it runs dry.
constexpr std::int64_t kTailSamples = kSampleRate * 80 / 1000;

}  // namespace

Speaker::Speaker(SinkOpener open_sink) : open_sink_(std::move(open_sink)) {}

Speaker::~Speaker() {
  if (!thread_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  stop_ = true;
  wake_.notify_one();
  thread_.join();
}

void Speaker::Play(std::string_view music) {
  const std::vector<NoteEvent> notes = ParseMusic(music, state_);
  if (notes.empty() || no_device_) return;
  // The first notes start the audio thread, which opens the device.
  if (!thread_.joinable()) thread_ = std::thread([this] { Run(open_sink_); });
  {
    std::lock_guard lock(mutex_);
    if (!queue_.empty() && queue_.size() + notes.size() > kQueueNotes) return;
    queue_.insert(queue_.end(), notes.begin(), notes.end());
  }
  wake_.notify_one();
}

void Speaker::Run(const SinkOpener& open_sink) {
  std::unique_ptr<PcmSink> sink = open_sink ? open_sink() : nullptr;
  if (!sink) {
    GiveUp();
    return;
  }
  SquareWave wave;
  std::array<std::int16_t, kChunkSamples> chunk{};
  std::int64_t tail = 0;  // silence still to write after the last note
  bool failed = false;
  while (wave.Busy() || TakeNext(wave, tail == 0)) {
    std::size_t n = 0;
    if (wave.Busy()) {
      n = wave.Render(chunk);
      tail = kTailSamples;
    } else {
      n = static_cast<std::size_t>(std::min<std::int64_t>(tail, kChunkSamples));
      std::fill_n(chunk.begin(), n, std::int16_t{0});
      tail -= static_cast<std::int64_t>(n);
      if (tail == 0) wave.Restart();
    }
    if (!Feed(*sink, std::span<const std::int16_t>(chunk.data(), n))) {
      failed = !stop_;
      break;
    }
  }
  sink->Stop();
  sink.reset();
  if (failed) GiveUp();
}

bool Speaker::TakeNext(SquareWave& wave, bool may_wait) {
  std::unique_lock lock(mutex_);
  if (may_wait) wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
  if (stopping_) return false;
  if (!queue_.empty()) {
    wave.Begin(queue_.front());
    queue_.pop_front();
  }
  return true;
}

bool Speaker::Feed(PcmSink& sink, std::span<const std::int16_t> samples) {
  while (!samples.empty()) {
    if (stop_) return false;
    const long taken = sink.Write(samples);
    if (taken < 0) return false;
    if (taken == 0) sink.WaitForRoom(kWaitMs);
    samples = samples.subspan(std::min(samples.size(), static_cast<std::size_t>(taken)));
  }
  return !stop_;
}

void Speaker::GiveUp() {
  no_device_ = true;
  std::lock_guard lock(mutex_);
  queue_.clear();
}

std::unique_ptr<Sound> MakeSpeaker() {
  if (!HaveAlsa()) return std::make_unique<SilentSound>();
  return std::make_unique<Speaker>([] { return OpenAlsaSink("default"); });
}

}  // namespace tavrix
