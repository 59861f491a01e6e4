// tavrix-tune: renders music strings, one after another with the music state
// carried over, into a WAV file (mono, 16-bit, 44100 Hz) with the game's engine.
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "console/quoted_bytes.h"
#include "console/tunes/music.h"
#include "console/tunes/square_wave.h"
#include "console/tunes/wav.h"

namespace {

constexpr const char* kUsage =
    "Usage: tavrix-tune [-o OUT.wav] MUSIC [MUSIC...]\n"
    "       tavrix-tune MUSIC [MUSIC...] OUT.wav\n"
    "Renders the music strings in order, each starting with the tempo, octave,\n"
    "length and articulation the previous one left, to a mono 16-bit 44100 Hz WAV.\n";

struct Args {
  std::string out;
  std::vector<std::string> music;
};

bool EndsWithWav(std::string_view s) {
  return s.size() > 4 && (s.ends_with(".wav") || s.ends_with(".WAV"));
}

// The output file comes from -o, or else is the last argument when it ends in .wav.
bool ReadArgs(int argc, char** argv, Args& args) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "-o") == 0 && i + 1 < argc) {
      args.out = argv[++i];
    } else {
      args.music.emplace_back(argv[i]);
    }
  }
  if (args.out.empty() && !args.music.empty() && EndsWithWav(args.music.back())) {
    args.out = args.music.back();
    args.music.pop_back();
  }
  return !args.out.empty() && !args.music.empty();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::cout << kUsage;
    return 0;
  }
  Args args;
  if (!ReadArgs(argc, argv, args)) {
    std::cerr << kUsage;
    return 2;
  }
  tavrix::MusicState state;
  std::vector<tavrix::NoteEvent> events;
  for (const std::string& m : args.music) {
    const auto more = tavrix::ParseMusic(m, state);
    events.insert(events.end(), more.begin(), more.end());
  }
  const std::vector<std::int16_t> samples = tavrix::RenderEvents(events);
  if (!tavrix::WriteWav(args.out, samples, tavrix::kSampleRate)) {
    std::cerr << "tavrix-tune: cannot write " << tavrix::QuotedBytes(args.out) << "\n";
    return 1;
  }
  std::cout << tavrix::QuotedBytes(args.out) << ": " << events.size() << " notes, "
            << static_cast<double>(samples.size()) / tavrix::kSampleRate << " s\n";
  return 0;
}
