// The tune table, the music state the tunes leave for each other, the play-site
// helpers and the F4 sound switch.
#include "console/tunes/tunes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/tunes/music.h"
#include "support/testkit.h"
#include "tunes/wave_measure.h"

namespace tavrix {
namespace {

using testing::RecordingSound;

// Checks how tune strings behave when parsed one after another, and which strings reach the sound
// device. EventsAfter feeds its tunes through a single parser state, because the octave, tempo and
// articulation set by one tune carry into the next, so the order of its arguments decides the
// notes that come out. The switch tests skip parsing and compare the strings recorded by sound,
// which include the MB prefix.
class TunesTest : public ::testing::Test {
 protected:
  void SetUp() override { InitTunes(tunes); }
  // The events of "MB" + entry, played after the given entries, from the starting state.
  std::vector<NoteEvent> EventsAfter(std::initializer_list<int> before, int entry) {
    MusicState state;
    for (int e : before) ParseMusic("MB" + tunes.tune_table[e], state);
    return ParseMusic("MB" + tunes.tune_table[entry], state);
  }
  Tunes tunes;
  RecordingSound sound;
};

TEST_F(TunesTest, InitTunesFillsTheTableAndSwitchesSoundOn) {
  EXPECT_EQ(1, tunes.sound_on);
  const std::vector<std::pair<int, std::string>> table = {
      {1, "T160L16EDEDBDC A"},    {2, "L32D32D32E32"},
      {3, "L32D32D32E32"},        {4, "T160O1L20GAAA"},
      {5, "L32MLGN1MLML"},        {6, "L32MLGN1MLML"},
      {8, "T160O1L8CDEDCDL4ECC"}, {9, "T180L8O4EF#G#ABAG#F#ED#BDC#DEBDC#DEF"},
      {10, "T240 L8 O5 EDEDBDC"}, {11, "T160O1L24CDA"},
  };
  // Entries missing from the list, such as 0 and 7, must match a default Tunes, so a string in a
  // wrong slot is caught too. Index kTuneTableSize is itself a valid entry.
  Tunes expected;
  for (const auto& [entry, music] : table) expected.tune_table[entry] = music;
  for (int i = 0; i <= kTuneTableSize; ++i) {
    EXPECT_EQ(expected.tune_table[i], tunes.tune_table[i]) << "entry " << i;
  }
}

TEST_F(TunesTest, InvalidTunePlaysAGThenNoteOneLegato) {
  // The tune sets no tempo, so the starting 120 applies: a whole note lasts 240 / 120 = 2 s and a
  // thirty-second 0.0625 s.
  const double thirty_second = 240.0 / (120 * 32);
  const std::vector<NoteEvent> want = {{1568, thirty_second, 0}, {65, thirty_second, 0}};
  EXPECT_EQ(want, EventsAfter({}, tune::kInvalid));
}

TEST_F(TunesTest, WordTunesAfterAnXWordPlayInOctaveOneAtTempo160) {
  const double n = 240.0 / (160 * 32);
  const std::vector<NoteEvent> want = {
      {147, n * 7 / 8, n / 8}, {147, n * 7 / 8, n / 8}, {165, n * 7 / 8, n / 8}};
  // These tunes set neither tempo nor octave; D and E give 147 and 165 Hz because the earlier tune
  // left O1.
  for (int entry : {tune::kBagWord, tune::kBoardWordP}) {
    const std::vector<NoteEvent> got = EventsAfter({tune::kBoardWordX}, entry);
    ASSERT_EQ(want.size(), got.size()) << entry;
    for (std::size_t i = 0; i < want.size(); ++i) {
      EXPECT_EQ(want[i].frequency, got[i].frequency) << entry;
      EXPECT_DOUBLE_EQ(want[i].sound_seconds, got[i].sound_seconds) << entry;
      EXPECT_DOUBLE_EQ(want[i].silent_seconds, got[i].silent_seconds) << entry;
    }
  }
  // The same holds after the progress tune, which also leaves octave 1 and tempo 160.
  EXPECT_EQ(EventsAfter({tune::kBoardWordX}, tune::kBagWord),
            EventsAfter({tune::kProgress}, tune::kBagWord));
}

TEST_F(TunesTest, AfterAnInvalidAttemptEveryLaterTuneIsLegato) {
  // Entries 5 and 6 are left out because they contain ML themselves. The others contain no MN or
  // MS, so the ML left by kInvalid lasts through the two tunes in between.
  for (int entry : {1, 2, 3, 4, 8, 9, 10, 11}) {
    const std::vector<NoteEvent> fresh = EventsAfter({}, entry);
    EXPECT_GT(fresh[0].silent_seconds, 0) << "entry " << entry << " is not legato by itself";
    for (const NoteEvent& e : EventsAfter({tune::kInvalid, tune::kProgress, 1}, entry)) {
      EXPECT_EQ(0, e.silent_seconds) << "entry " << entry;
    }
  }
}

TEST_F(TunesTest, PlaySitesTestTheSwitchExceptTheFanfare) {
  PlayTune(tunes, sound, tune::kKeyword);
  tunes.sound_on = 0;
  PlayTune(tunes, sound, tune::kProgress);
  PlayTune(tunes, sound, tune::kUnlocked);
  PlayTuneRegardless(tunes, sound, tune::kCollectionDone);
  PlayTune(tunes, sound, -1);
  // With sound on, the next call can stay silent only because its index lies past the table.
  tunes.sound_on = 1;
  PlayTune(tunes, sound, kTuneTableSize + 1);
  PlayTune(tunes, sound, tune::kBagWord);
  const std::vector<std::string> want = {
      "MBT160L16EDEDBDC A", "MBT180L8O4EF#G#ABAG#F#ED#BDC#DEBDC#DEF", "MBL32D32D32E32"};
  EXPECT_EQ(want, sound.played);
}

TEST_F(TunesTest, ToggleGivesTheLabelOfTheNextPressAndPlaysWhenSwitchingOn) {
  // Two rounds give play counts of 0, 1, 1 and 2: switching off adds nothing, switching on adds
  // entry 11 once.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(ToggleSound(tunes, sound), kEnableSoundLabel);
    EXPECT_EQ(0, tunes.sound_on);
    EXPECT_EQ(std::vector<std::string>(round, "MBT160O1L24CDA"), sound.played);

    EXPECT_EQ(ToggleSound(tunes, sound), kMuteSoundLabel);
    EXPECT_EQ(1, tunes.sound_on);
    EXPECT_EQ(std::vector<std::string>(round + 1, "MBT160O1L24CDA"), sound.played);
  }
}

}  // namespace
}  // namespace tavrix
