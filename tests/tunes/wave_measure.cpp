// Measuring rendered samples in tests.
#include "tunes/wave_measure.h"

#include <cmath>

namespace tavrix::testing {

// Finds the sounding stretches in samples, times the wave inside them to get pitches, and works
// out from note events where the stretches should lie. PitchesAre gets its list from
// RunFrequencies, which measures the runs found here, in order. Positions are sample indexes with
// an exclusive end, so measured and expected runs compare directly.
std::vector<Stretch> SoundingRuns(std::span<const std::int16_t> samples, std::size_t min_gap) {
  std::vector<Stretch> runs;
  std::size_t i = 0;
  while (i < samples.size()) {
    while (i < samples.size() && samples[i] == 0) ++i;
    if (i == samples.size()) break;
    Stretch run{i, i + 1};
    std::size_t zeros = 0;
    // Zeros count only while consecutive, so a wave touching zero does not end the run. With
    // min_gap 2, the samples 5 0 0 6 give {0, 1} and {3, 4}; with 8 they give {0, 4}.
    for (++i; i < samples.size() && zeros < min_gap; ++i) {
      zeros = samples[i] == 0 ? zeros + 1 : 0;
      if (samples[i] != 0) run.end = i + 1;
    }
    i = run.end;
    runs.push_back(run);
  }
  return runs;
}

double MeasureFrequency(std::span<const std::int16_t> samples, Stretch run, int sample_rate) {
  double first = -1, last = -1;
  int crossings = 0;
  for (std::size_t i = run.begin + 1; i < run.end; ++i) {
    const double a = samples[i - 1], b = samples[i];
    if (a < 0 && b >= 0) {
      // From -100 to 300 the crossing lies 0.25 of a sample after i - 1. The divisor is positive
      // because a < 0 <= b.
      const double at = static_cast<double>(i - 1) + (-a) / (b - a);
      if (crossings == 0) first = at;
      last = at;
      ++crossings;
    }
  }
  if (crossings < 2) return 0;
  // N crossings enclose N - 1 periods: 11 crossings over 1000 samples at 44100 Hz give 441 Hz.
  return (crossings - 1) * static_cast<double>(sample_rate) / (last - first);
}

std::vector<double> RunFrequencies(std::span<const std::int16_t> samples) {
  std::vector<double> out;
  for (const Stretch& run : SoundingRuns(samples)) out.push_back(MeasureFrequency(samples, run));
  return out;
}

::testing::AssertionResult PitchesAre(const std::vector<int>& want,
                                      std::span<const std::int16_t> samples) {
  const std::vector<double> got = RunFrequencies(samples);
  bool same = want.size() == got.size();
  for (std::size_t i = 0; same && i < want.size(); ++i) {
    same = std::abs(got[i] - want[i]) <= want[i] * 0.005;
  }
  if (same) return ::testing::AssertionSuccess();
  auto failure = ::testing::AssertionFailure() << "wanted";
  for (int hz : want) failure << " " << hz;
  failure << " Hz, measured";
  for (double hz : got) failure << " " << hz;
  return failure << " Hz";
}

std::vector<Stretch> ExpectedRuns(std::span<const NoteEvent> events, int sample_rate) {
  std::vector<Stretch> runs;
  double t = 0;
  for (const NoteEvent& e : events) {
    if (e.frequency > 0 && e.sound_seconds > 0) {
      // Rounding the running time, not each length, stops errors adding up: notes of 8268.75
      // samples put the fourth at 24806, not 3 * 8269 = 24807.
      runs.push_back({static_cast<std::size_t>(std::llround(t * sample_rate)),
                      static_cast<std::size_t>(std::llround((t + e.sound_seconds) * sample_rate))});
    }
    t += e.Seconds();
  }
  return runs;
}

}  // namespace tavrix::testing
