// Reads music strings of the PC music language into note events.
#include "console/tunes/music.h"

#include <algorithm>
#include <array>
#include <string>

namespace tavrix {
namespace {

// C, C#, D, D#, E, F, F#, G, G#, A, A#, B of octave 6, in Hz.
constexpr std::array<int, 12> kOctave6 = {4186, 4435, 4699, 4978, 5274, 5588,
                                          5920, 6272, 6645, 7040, 7459, 7902};
// Semitones above C of the letters A to G.
constexpr std::array<int, 7> kLetterSemitone = {9, 11, 0, 2, 4, 5, 7};
constexpr int kNoNumber = -1;
constexpr int kNumberCap = 1'000'000;  // longer digit runs stay out of every range

// The string with its blanks taken out, read one character at a time.
class Reader {
 public:
  explicit Reader(std::string_view text) {
    for (char c : text) {
      if (c != ' ') text_.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
    }
  }
  bool AtEnd() const { return pos_ >= text_.size(); }
  char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
  char Take() { return AtEnd() ? '\0' : text_[pos_++]; }

  // The digits at the cursor as a number (capped), or kNoNumber when there are none.
  int TakeNumber() {
    int n = kNoNumber;
    while (Peek() >= '0' && Peek() <= '9') {
      n = std::min(kNumberCap, std::max(n, 0) * 10 + (Take() - '0'));
    }
    return n;
  }
  int TakeDots() {
    int dots = 0;
    while (Peek() == '.') {
      Take();
      ++dots;
    }
    return dots;
  }

 private:
  std::string text_;
  std::size_t pos_ = 0;
};

bool InRange(int n, int lo, int hi) { return n >= lo && n <= hi; }

// Seconds of a note of the given length at the tempo; each dot adds half the previous value.
double NoteSeconds(int tempo, int length, int dots) {
  double seconds = 240.0 / (tempo * length);
  double added = seconds / 2;
  for (int i = 0; i < dots; ++i, added /= 2) seconds += added;
  return seconds;
}

NoteEvent Rest(double seconds) { return NoteEvent{0, 0, seconds}; }

NoteEvent Sounding(int note_number, double seconds, Articulation articulation) {
  double sound = seconds;
  if (articulation == Articulation::kNormal) sound = seconds * 7 / 8;
  if (articulation == Articulation::kStaccato) sound = seconds * 3 / 4;
  return NoteEvent{NoteFrequency(note_number), sound, seconds - sound};
}

// A letter A-G with its sharp or flat, length and dots.
void ReadLetter(char letter, Reader& in, const MusicState& state, std::vector<NoteEvent>& out) {
  int note = state.octave * 12 + kLetterSemitone[letter - 'A'] + 1;
  if (in.Peek() == '#' || in.Peek() == '+') {
    in.Take();
    ++note;
  } else if (in.Peek() == '-') {
    in.Take();
    --note;
  }
  const int length = in.TakeNumber();
  const int dots = in.TakeDots();
  if (length != kNoNumber && !InRange(length, 1, 64)) return;
  if (!InRange(note, 1, kHighestNote)) return;  // C flat of octave 0, B sharp of octave 6
  const int used = length == kNoNumber ? state.length : length;
  out.push_back(Sounding(note, NoteSeconds(state.tempo, used, dots), state.articulation));
}

// Nn: note number n, 0 a rest, with the current length.
void ReadNoteNumber(Reader& in, const MusicState& state, std::vector<NoteEvent>& out) {
  const int n = in.TakeNumber();
  const double seconds = NoteSeconds(state.tempo, state.length, in.TakeDots());
  if (n == 0) out.push_back(Rest(seconds));
  if (InRange(n, 1, kHighestNote)) out.push_back(Sounding(n, seconds, state.articulation));
}

// Pn: a rest of length n.
void ReadPause(Reader& in, const MusicState& state, std::vector<NoteEvent>& out) {
  const int n = in.TakeNumber();
  const int dots = in.TakeDots();
  if (InRange(n, 1, 64)) out.push_back(Rest(NoteSeconds(state.tempo, n, dots)));
}

// The second letter of ML, MN, MS, MB, MF; an M before anything else stands alone.
void ReadMode(Reader& in, MusicState& state) {
  switch (in.Peek()) {
    case 'L':
      state.articulation = Articulation::kLegato;
      break;
    case 'N':
      state.articulation = Articulation::kNormal;
      break;
    case 'S':
      state.articulation = Articulation::kStaccato;
      break;
    case 'B':
      state.background = true;
      break;
    case 'F':
      state.background = false;
      break;
    default:
      return;
  }
  in.Take();
}

// On, Ln, Tn: the number is kept only when it is in range.
void ReadSetting(int& setting, Reader& in, int lo, int hi) {
  const int n = in.TakeNumber();
  if (InRange(n, lo, hi)) setting = n;
}

}  // namespace

int NoteFrequency(int note_number) {
  if (!InRange(note_number, 1, kHighestNote)) return 0;
  const int octave = (note_number - 1) / 12;
  const int divisor = 1 << (6 - octave);
  // Rounded to the nearest whole Hz, halves up.
  return (kOctave6[(note_number - 1) % 12] + divisor / 2) / divisor;
}

std::vector<NoteEvent> ParseMusic(std::string_view music, MusicState& state) {
  std::vector<NoteEvent> out;
  Reader in(music);
  // Undefined input (an unknown character, a number out of range or missing, a string
  // cut short) is skipped: it makes no sound, takes no time and changes no state.
  while (!in.AtEnd()) {
    const char c = in.Take();
    if (c >= 'A' && c <= 'G') {
      ReadLetter(c, in, state, out);
      continue;
    }
    switch (c) {
      case 'N':
        ReadNoteNumber(in, state, out);
        break;
      case 'P':
        ReadPause(in, state, out);
        break;
      case 'O':
        ReadSetting(state.octave, in, 0, 6);
        break;
      case 'L':
        ReadSetting(state.length, in, 1, 64);
        break;
      case 'T':
        ReadSetting(state.tempo, in, 32, 255);
        break;
      case '>':
        state.octave = std::min(6, state.octave + 1);
        break;
      case '<':
        state.octave = std::max(0, state.octave - 1);
        break;
      case 'M':
        ReadMode(in, state);
        break;
      default:
        break;
    }
  }
  return out;
}

}  // namespace tavrix
