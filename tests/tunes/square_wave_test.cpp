// The synthesiser, measured on its samples: pitch from the timing of the wave's
// edges, note edges exact to the sample, silent gaps, fades, level and aliasing.
#include "console/tunes/square_wave.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

#include "tunes/wave_measure.h"

namespace tavrix {
namespace {

using testing::ExpectedRuns;
using testing::MeasureFrequency;
using testing::SoundingRuns;
using testing::Stretch;

std::vector<NoteEvent> Parse(const std::string& music) {
  MusicState state;
  return ParseMusic(music, state);
}

double TotalSeconds(const std::vector<NoteEvent>& events) {
  double t = 0;
  for (const NoteEvent& e : events) t += e.Seconds();
  return t;
}

// Amplitude of the frequency in samples [begin, end), by correlation.
double Amplitude(const std::vector<std::int16_t>& s, std::size_t begin, std::size_t end,
                 double hz) {
  std::complex<double> sum;
  for (std::size_t i = begin; i < end; ++i) {
    sum +=
        static_cast<double>(s[i]) * std::polar(1.0, -2 * std::numbers::pi * hz * i / kSampleRate);
  }
  return 2 * std::abs(sum) / static_cast<double>(end - begin);
}

TEST(SquareWave, PitchOfTheWaveEdgesWithinHalfAPercent) {
  for (const char* note : {"O0C", "O0F#", "O2B", "O4A", "O5D#", "O6C", "O6B"}) {
    const auto events = Parse(std::string("MLL1") + note);
    const auto samples = RenderEvents(events);
    const auto runs = SoundingRuns(samples);
    ASSERT_EQ(1u, runs.size()) << note;
    const double hz = MeasureFrequency(samples, runs[0]);
    EXPECT_NEAR(events[0].frequency, hz, events[0].frequency * 0.005) << note;
  }
}

TEST(SquareWave, NoteEdgesFallOnTheNearestSamples) {
  for (const char* music : {"T160O1L8CDEDCDL4ECC", "MST255L64O3CDEFGAB>CDEFGAB",
                            "T97L7C.D..P16E-MSN30N0F", "MS L3 C D"}) {
    const auto events = Parse(music);
    const auto samples = RenderEvents(events);
    EXPECT_EQ(std::llround(TotalSeconds(events) * kSampleRate),
              static_cast<long long>(samples.size()))
        << music;
    const auto want = ExpectedRuns(events);
    const auto got = SoundingRuns(samples);
    ASSERT_EQ(want.size(), got.size()) << music;
    for (std::size_t i = 0; i < want.size(); ++i) {
      EXPECT_EQ(want[i].begin, got[i].begin) << music << " note " << i;
      EXPECT_EQ(want[i].end, got[i].end) << music << " note " << i;
    }
  }
}

TEST(SquareWave, LevelIsAQuarterOfFullScaleAndFadesTakeAMillisecond) {
  const auto samples = RenderEvents(Parse("MSO0C"));
  const Stretch run = SoundingRuns(samples).at(0);
  int peak = 0;
  for (std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  EXPECT_LE(peak, kWaveLevel);
  EXPECT_GE(peak, kWaveLevel * 95 / 100);
  // 65 Hz stays high for several milliseconds, so the fade shows as a straight ramp.
  const int fade = kSampleRate / 1000;
  for (int i = 1; i < fade; ++i) {
    EXPECT_GT(std::abs(samples[run.begin + i]), std::abs(samples[run.begin + i - 1])) << i;
  }
  EXPECT_LT(std::abs(samples[run.begin]), kWaveLevel / 50);
  EXPECT_LT(std::abs(samples[run.end - 1]), kWaveLevel / 50);
  EXPECT_GE(std::abs(samples[run.begin + fade]), kWaveLevel * 99 / 100);
}

TEST(SquareWave, LegatoNotesKeepThePhase) {
  // Two legato notes of 65 Hz: the rising edge after the join comes one period after
  // the last one before it, as if it were one long note.
  const auto events = Parse("MLO0L8CC");
  const auto samples = RenderEvents(events);
  const Stretch whole = SoundingRuns(samples).at(0);
  ASSERT_EQ(samples.size(), whole.end);
  std::vector<double> edges;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    if (samples[i - 1] < 0 && samples[i] >= 0) {
      edges.push_back(static_cast<double>(i - 1) -
                      samples[i - 1] / static_cast<double>(samples[i] - samples[i - 1]));
    }
  }
  ASSERT_GE(edges.size(), 10u);
  const double period = static_cast<double>(kSampleRate) / 65;
  for (std::size_t i = 1; i < edges.size(); ++i) {
    EXPECT_NEAR(period, edges[i] - edges[i - 1], 0.5) << "edge " << i;
  }
}

TEST(SquareWave, HighNotesDoNotAlias) {
  // B of octave 6 (7902 Hz): a plain square's 5th harmonic (39510 Hz) would fold back
  // to 4590 Hz at a fifth of the fundamental's level (-14 dB).
  const auto samples = RenderEvents(Parse("MLL1O6B"));
  const std::size_t begin = 1000, end = samples.size() - 1000;
  const double fundamental = Amplitude(samples, begin, end, 7902);
  const double folded = Amplitude(samples, begin, end, 4590);
  EXPECT_GT(fundamental, kWaveLevel);  // a square's fundamental is 4/pi of its level
  EXPECT_LT(folded, fundamental / 30) << "folded 5th harmonic";
}

TEST(SquareWave, RenderInPiecesGivesTheSameSamples) {
  const auto events = Parse("T200MSO3CEG>C");
  SquareWave wave;
  std::vector<std::int16_t> pieces;
  std::int16_t chunk[7];
  for (const NoteEvent& e : events) {
    wave.Begin(e);
    while (wave.Busy()) {
      const std::size_t n = wave.Render(chunk);
      pieces.insert(pieces.end(), chunk, chunk + n);
    }
  }
  EXPECT_EQ(RenderEvents(events), pieces);
}

}  // namespace
}  // namespace tavrix
