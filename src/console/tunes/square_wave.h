// A square wave like the PC speaker's, band-limited so that high notes do not
// alias, rendering note events into 16-bit mono samples.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "console/tunes/music.h"

namespace tavrix {

inline constexpr int kSampleRate = 44100;
inline constexpr int kWaveLevel = 8192;  // peak sample value: a quarter of full scale

// Renders events one after another on one timeline: an event's edges fall on the
// samples nearest to its start and end times, so no rounding error builds up.
class SquareWave {
 public:
  explicit SquareWave(int sample_rate = kSampleRate) : rate_(sample_rate) {}

  // Starts the next event where the previous one ended.
  void Begin(const NoteEvent& event);
  // True while samples of the current event are left.
  bool Busy() const { return pos_ < end_; }
  // Writes the next samples of the current event, at most out.size(); returns how many.
  std::size_t Render(std::span<std::int16_t> out);
  // Starts a new timeline at time 0 (after the output went quiet); the phase carries on.
  void Restart() { start_seconds_ = 0; }

 private:
  double NextWave();                      // one sample of the wave at full level, -1 to 1
  double Gain(std::int64_t index) const;  // the fades at the edges of the sounding part

  int rate_;
  double start_seconds_ = 0;  // where the next event starts on the timeline
  std::int64_t pos_ = 0;      // sample positions on the timeline
  std::int64_t sound_begin_ = 0;
  std::int64_t sound_end_ = 0;
  std::int64_t end_ = 0;
  double step_ = 0;      // cycles per sample; 0 while resting
  double phase_ = 0.25;  // in cycles; starts inside the high half, away from an edge
};

// All the samples of a list of events, from time 0.
std::vector<std::int16_t> RenderEvents(std::span<const NoteEvent> events,
                                       int sample_rate = kSampleRate);

}  // namespace tavrix
