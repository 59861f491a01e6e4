// The band-limited square wave (PolyBLEP) with short fades at each note's edges.
#include "console/tunes/square_wave.h"

#include <algorithm>
#include <cmath>

namespace tavrix {
namespace {

constexpr double kFadeSeconds = 0.001;

// The correction that rounds off a jump of the wave at phase 0 (PolyBLEP), t in cycles.
double PolyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

void SquareWave::Begin(const NoteEvent& event) {
  const double sound_end = start_seconds_ + event.sound_seconds;
  const double end = sound_end + event.silent_seconds;
  sound_begin_ = std::llround(start_seconds_ * rate_);
  sound_end_ = std::llround(sound_end * rate_);
  end_ = std::llround(end * rate_);
  pos_ = sound_begin_;
  start_seconds_ = end;
  step_ = event.frequency > 0 ? static_cast<double>(event.frequency) / rate_ : 0.0;
}

double SquareWave::NextWave() {
  double v = phase_ < 0.5 ? 1.0 : -1.0;
  v += PolyBlep(phase_, step_);
  v -= PolyBlep(std::fmod(phase_ + 0.5, 1.0), step_);
  phase_ += step_;
  if (phase_ >= 1.0) phase_ -= 1.0;
  return v;
}

double SquareWave::Gain(std::int64_t index) const {
  const std::int64_t n = sound_end_ - sound_begin_;
  const double fade = std::max<double>(1.0, std::min<double>(kFadeSeconds * rate_, n / 2.0));
  // Half a sample in from each edge, so every sounding sample has some level.
  const double in = (index - sound_begin_ + 0.5) / fade;
  const double out = (sound_end_ - index - 0.5) / fade;
  return std::min({1.0, in, out});
}

std::size_t SquareWave::Render(std::span<std::int16_t> out) {
  const std::size_t count = static_cast<std::size_t>(
      std::clamp<std::int64_t>(end_ - pos_, 0, static_cast<std::int64_t>(out.size())));
  for (std::size_t i = 0; i < count; ++i, ++pos_) {
    double v = 0;
    if (step_ > 0 && pos_ < sound_end_) v = NextWave() * Gain(pos_) * kWaveLevel;
    out[i] = static_cast<std::int16_t>(std::lround(v));
  }
  return count;
}

std::vector<std::int16_t> RenderEvents(std::span<const NoteEvent> events, int sample_rate) {
  SquareWave wave(sample_rate);
  std::vector<std::int16_t> samples;
  std::int16_t chunk[1024];
  for (const NoteEvent& e : events) {
    wave.Begin(e);
    while (wave.Busy()) {
      const std::size_t n = wave.Render(chunk);
      samples.insert(samples.end(), chunk, chunk + n);
    }
  }
  return samples;
}

}  // namespace tavrix
