// The PC music language the tunes are written in: a music string and the carried
// music state become a list of note events (pitch, sounding time, silent time).
#pragma once

#include <string_view>
#include <vector>

namespace tavrix {

enum class Articulation { kLegato, kNormal, kStaccato };  // ML, MN, MS

// What one string leaves for the next: tempo, octave, length, articulation, MB/MF.
struct MusicState {
  int tempo = 120;  // quarter notes per minute, 32-255
  int octave = 4;   // 0-6
  int length = 4;   // 1 whole, 2 half, 4 quarter, ... 64
  Articulation articulation = Articulation::kNormal;
  bool background = false;  // MB sets it, MF clears it
  bool operator==(const MusicState&) const = default;
};

// One note or rest: frequency 0 is a rest. The note sounds for sound_seconds and is
// then silent for silent_seconds (the gap of MN and MS; the whole of a rest).
struct NoteEvent {
  int frequency = 0;
  double sound_seconds = 0;
  double silent_seconds = 0;
  double Seconds() const { return sound_seconds + silent_seconds; }
  bool operator==(const NoteEvent&) const = default;
};

inline constexpr int kHighestNote = 84;  // B of octave 6; note 1 is C of octave 0

// Frequency in whole Hz of note number 1-84 (semitones from C of octave 0); 0 outside.
int NoteFrequency(int note_number);

// The events of one music string; state carries over from and to the next string.
// Letters may be small or capital. Anything the language does not define is skipped.
std::vector<NoteEvent> ParseMusic(std::string_view music, MusicState& state);

}  // namespace tavrix
