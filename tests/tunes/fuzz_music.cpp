// Fuzz target: any bytes as a music string, twice with the state carried over;
// the events must be sane and short ones are rendered.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "console/tunes/music.h"
#include "console/tunes/square_wave.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view music(reinterpret_cast<const char*>(data), size);
  tavrix::MusicState state;
  for (int pass = 0; pass < 2; ++pass) {
    const auto events = tavrix::ParseMusic(music, state);
    double seconds = 0;
    for (const auto& e : events) {
      if (e.frequency < 0 || e.frequency > 7902 || e.sound_seconds < 0 || e.silent_seconds < 0) {
        std::abort();
      }
      seconds += e.Seconds();
    }
    if (seconds < 0.25) tavrix::RenderEvents(events);
  }
  if (state.tempo < 32 || state.tempo > 255 || state.octave < 0 || state.octave > 6 ||
      state.length < 1 || state.length > 64) {
    std::abort();
  }
  return 0;
}
