// Measuring rendered samples in tests: where the sound starts and stops, and the
// frequency given by the timing of the wave's rising edges.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <span>
#include <vector>

#include "console/tunes/music.h"

namespace tavrix {
// Shows events readably in failure messages.
inline void PrintTo(const NoteEvent& e, std::ostream* os) {
  *os << "{" << e.frequency << " Hz, " << e.sound_seconds << " s + " << e.silent_seconds << " s}";
}
}  // namespace tavrix

namespace tavrix::testing {

// A stretch of samples [begin, end) that are not silent.
struct Stretch {
  std::size_t begin = 0;
  std::size_t end = 0;
  std::size_t Length() const { return end - begin; }
};

// The sounding stretches; silences shorter than min_gap samples do not split a stretch.
std::vector<Stretch> SoundingRuns(std::span<const std::int16_t> samples, std::size_t min_gap = 8);

// Frequency in Hz from the rising zero crossings inside the run (interpolated between
// samples); 0 when there are fewer than two.
double MeasureFrequency(std::span<const std::int16_t> samples, Stretch run,
                        int sample_rate = 44100);

// The frequency measured in each sounding run.
std::vector<double> RunFrequencies(std::span<const std::int16_t> samples);

// Success when the samples hold exactly one sounding run per wanted pitch, each
// measured within 0.5% of it.
::testing::AssertionResult PitchesAre(const std::vector<int>& want,
                                      std::span<const std::int16_t> samples);

// The [begin, end) sample positions where each sounding event should sound, from
// the events' times on one timeline starting at 0.
std::vector<Stretch> ExpectedRuns(std::span<const NoteEvent> events, int sample_rate = 44100);

}  // namespace tavrix::testing
