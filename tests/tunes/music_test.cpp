// The music language: pitches, lengths, articulation, the carried state and the
// handling of everything the language does not define.
#include "console/tunes/music.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tunes/wave_measure.h"

namespace tavrix {
namespace {

// 240 / (tempo x length) seconds for a note; these are the common ones below.
constexpr double kQuarter120 = 0.5;

NoteEvent Normal(int hz, double seconds) { return {hz, seconds * 7 / 8, seconds / 8}; }
NoteEvent Legato(int hz, double seconds) { return {hz, seconds, 0}; }
NoteEvent Staccato(int hz, double seconds) { return {hz, seconds * 3 / 4, seconds / 4}; }
NoteEvent Rest(double seconds) { return {0, 0, seconds}; }

void ExpectEvents(const std::vector<NoteEvent>& want, const std::vector<NoteEvent>& got,
                  const std::string& what) {
  ASSERT_EQ(want.size(), got.size()) << what;
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(want[i].frequency, got[i].frequency) << what << " event " << i;
    EXPECT_NEAR(want[i].sound_seconds, got[i].sound_seconds, 1e-12) << what << " event " << i;
    EXPECT_NEAR(want[i].silent_seconds, got[i].silent_seconds, 1e-12) << what << " event " << i;
  }
}

TEST(NoteFrequency, OctaveSixHalvedPerOctaveAndRoundedToWholeHertz) {
  struct Case {
    int note;
    int hz;
  };
  const Case cases[] = {
      {1, 65},     // C of octave 0: 4186 / 64 = 65.4
      {10, 110},   // A of octave 0
      {58, 1760},  // A of octave 4
      {49, 1047},  // C of octave 4: 1046.5, a half goes up
      {62, 2218},  // C# of octave 5: 2217.5
      {73, 4186},  // C of octave 6
      {84, 7902},  // B of octave 6, the highest note
      {36, 494},   // B of octave 2: 7902 / 16 = 493.9
      {0, 0},      // no such note
      {85, 0},     // no such note
  };
  for (const Case& c : cases) EXPECT_EQ(c.hz, NoteFrequency(c.note)) << "note " << c.note;
}

TEST(ParseMusic, OneStringFromTheStartingState) {
  struct Case {
    std::string music;
    std::vector<NoteEvent> events;
  };
  const double q = kQuarter120;
  const std::vector<Case> cases = {
      {"C", {Normal(1047, q)}},
      {"A", {Normal(1760, q)}},
      {"O0C", {Normal(65, q)}},
      {"MLC", {Legato(1047, q)}},
      {"MSC", {Staccato(1047, q)}},
      {"MNC", {Normal(1047, q)}},
      {"T60L8C", {Normal(1047, 0.5)}},
      {"T255L64C", {Normal(1047, 240.0 / (255 * 64))}},
      // A length after the letter is for that note only.
      {"C8C", {Normal(1047, 0.25), Normal(1047, q)}},
      // Each dot adds half the value before it.
      {"C.", {Normal(1047, 0.75)}},
      {"C..", {Normal(1047, 0.875)}},
      {"L2C.", {Normal(1047, 1.5)}},
      {"C8.", {Normal(1047, 0.375)}},
      // Sharps and flats move a semitone, across octave borders too.
      {"C#", {Normal(1109, q)}},
      {"C+", {Normal(1109, q)}},
      {"D-", {Normal(1109, q)}},
      {"C-", {Normal(988, q)}},
      {"B#", {Normal(2093, q)}},
      {"F#16", {Normal(1480, 0.125)}},
      // Note numbers count semitones from C of octave 0; 0 is a rest.
      {"N1", {Normal(65, q)}},
      {"N84", {Normal(7902, q)}},
      {"N0", {Rest(q)}},
      {"N0.", {Rest(0.75)}},
      {"P4", {Rest(q)}},
      {"P8.", {Rest(0.375)}},
      {"P1", {Rest(2.0)}},
      // Octave steps stop at 6 and 0.
      {">C", {Normal(2093, q)}},
      {"<C", {Normal(523, q)}},
      {"O6>C", {Normal(4186, q)}},
      {"O0<C", {Normal(65, q)}},
      // Blanks are ignored everywhere, small letters read as capitals.
      {"C D", {Normal(1047, q), Normal(1175, q)}},
      {"C 8", {Normal(1047, 0.25)}},
      {"t60 l8 c", {Normal(1047, 0.5)}},
      {"", {}},
  };
  for (const Case& c : cases) {
    MusicState state;
    ExpectEvents(c.events, ParseMusic(c.music, state), c.music);
  }
}

TEST(ParseMusic, UndefinedInputIsSkippedWithoutSoundOrTime) {
  struct Case {
    std::string music;
    std::vector<NoteEvent> events;
  };
  const double q = kQuarter120;
  const std::vector<Case> cases = {
      // Numbers out of range: the command is skipped, the state keeps its value.
      {"T31C", {Normal(1047, q)}},
      {"T256C", {Normal(1047, q)}},
      {"O7C", {Normal(1047, q)}},
      {"L0C", {Normal(1047, q)}},
      {"L65C", {Normal(1047, q)}},
      {"T99999999999999999999C", {Normal(1047, q)}},
      {"C0D", {Normal(1175, q)}},
      {"C65D", {Normal(1175, q)}},
      {"N85", {}},
      {"P0", {}},
      {"P65", {}},
      // Notes that fall off either end of the scale.
      {"O0C-", {}},
      {"O6B#", {}},
      // Commands cut short, stray characters and unknown letters.
      {"T", {}},
      {"O", {}},
      {"L", {}},
      {"N", {}},
      {"P", {}},
      {"M", {}},
      {"MQC", {Normal(1047, q)}},
      {"XH#.9;=!C\t\x01\xff", {Normal(1047, q)}},
      {"C##", {Normal(1109, q)}},
  };
  for (const Case& c : cases) {
    MusicState state;
    ExpectEvents(c.events, ParseMusic(c.music, state), c.music);
  }
}

TEST(ParseMusic, StateIsLeftForTheNextString) {
  MusicState state;
  ParseMusic("T160O1L8MSMB", state);
  EXPECT_EQ((MusicState{160, 1, 8, Articulation::kStaccato, true}), state);
  ExpectEvents({Staccato(131, 0.1875)}, ParseMusic("C", state), "C after T160O1L8MS");
  ParseMusic("MLMF>>", state);
  EXPECT_EQ((MusicState{160, 3, 8, Articulation::kLegato, false}), state);
}

}  // namespace
}  // namespace tavrix
