// The play screen driven through PlayPuzzle with the fixture catalogue: its
// set-up, the letter rule, the keys, the judging, the clock and the limits, the
// status panel, the key help and the word bag.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "console/keys.h"
#include "data/records.h"
#include "play/play_fixture.h"
#include "play/status_panel.h"
#include "play/wheel.h"

namespace tavrix {
namespace {

using testing::Cells;
using testing::PuzzleBlock;
using testing::ScreenDump;

struct PlayScreen : testing::PlayFixture {
  // The letter at position i of the typed-word strip (LETTER: six positions).
  int Strip(int i, int length = 6) const { return t.screen.CharAt(23, 53 - length + 2 * i); }
  std::string StripText(int length = 6) const {
    std::string s;
    for (int i = 1; i <= length; ++i) s += static_cast<char>(Strip(i, length));
    return s;
  }
  void Replace(const PuzzleBlock& p) {
    auto puzzles = testing::FixturePuzzles();
    for (auto& q : puzzles) {
      if (q.name == p.name) q = p;
    }
    WriteCatalogue(puzzles, 3, testing::kTrio);
  }
};

TEST_F(PlayScreen, SetUpDrawsFrameBoardPanelsWheelAndStrip) {
  PlayUntilScriptEnds();
  const Console& s = t.screen;
  // Frame and dividers.
  EXPECT_EQ(s.CharAt(1, 1), 201);
  EXPECT_EQ(s.CharAt(1, 46), 203);
  EXPECT_EQ(s.CharAt(11, 46), 200);
  EXPECT_EQ(s.CharAt(14, 62), 204);
  // The board: LETTER across row 5, LET and TREE down from its L and first T.
  for (int col = 6; col <= 16; col += 2) EXPECT_EQ(s.CharAt(5, col), 4) << col;
  EXPECT_EQ(s.CharAt(7, 6), 4);
  EXPECT_EQ(s.CharAt(11, 10), 4);
  EXPECT_EQ(s.CharAt(4, 5), 218);
  EXPECT_EQ(s.CharAt(6, 7), 197);
  EXPECT_EQ(s.CharAt(12, 11), 217);
  EXPECT_EQ(At(5, 6), (Cell{4, 7, 0}));
  // The status panel.
  EXPECT_EQ(Text(2, 48, 58), "Free Play! ");
  EXPECT_EQ(At(2, 48), (Cell{'F', 0, 7}));
  EXPECT_EQ(Text(4, 48, 79), "Puzzle: (#1) Letters            ");
  EXPECT_EQ(At(4, 48).fg, 9);
  EXPECT_EQ(At(4, 54).fg, 7);
  EXPECT_EQ(Text(5, 48, 79), "Difficulty: 30 - Normal         ");
  EXPECT_EQ(Text(6, 48, 79), "Time Elapsed: 0:00              ");
  EXPECT_EQ(At(6, 59).fg, 9);
  EXPECT_EQ(At(6, 60).fg, 7);
  EXPECT_EQ(Text(7, 48, 79), "Invalid Attempts: 0             ");
  EXPECT_EQ(Text(8, 48, 79), "Board Words: 0 of 3             ");
  EXPECT_EQ(Text(9, 48, 79), "Bag Words: 0 of  2              ");
  EXPECT_EQ(Text(10, 47, 79), std::string(33, ' '));  // the feedback line, blank
  // The key help, with the player's name in light grey (the puzzle has bag words).
  EXPECT_EQ(Text(12, 64, 79), "Key Help        ");
  EXPECT_EQ(At(12, 64), (Cell{'K', 0, 7}));
  EXPECT_EQ(Text(13, 64, 79), "F2- Word Bag    ");
  EXPECT_EQ(At(13, 64), (Cell{'F', 15, 0}));
  EXPECT_EQ(At(13, 68), (Cell{'W', 7, 0}));
  EXPECT_EQ(Text(15, 64, 79), "Ann             ");
  EXPECT_EQ(At(15, 64), (Cell{'A', 7, 0}));
  EXPECT_EQ(Text(16, 64, 79), std::string(16, ' '));
  EXPECT_EQ(Text(17, 64, 79), "<-- Backspace   ");
  EXPECT_EQ(Text(18, 64, 79), "<┘ Submit Word  ");
  EXPECT_EQ(Text(19, 64, 79), "↑ Shuffle       ");
  EXPECT_EQ(Text(20, 64, 79), "F3 Hint         ");
  EXPECT_EQ(At(20, 64), (Cell{'F', 15, 0}));
  EXPECT_EQ(At(20, 67), (Cell{'H', 7, 0}));
  EXPECT_EQ(Text(21, 64, 79), "←→ Rotate       ");
  EXPECT_EQ(Text(22, 64, 79), "SPACE Select    ");
  EXPECT_EQ(Text(23, 64, 79), "F4 Mute Sound   ");
  EXPECT_EQ(Text(24, 64, 79), "ESC Quit!       ");
  EXPECT_EQ(At(24, 64), (Cell{'E', 15, 0}));
  EXPECT_EQ(At(24, 67), (Cell{' ', 7, 0}));
  // The wheel: the random numbers leave the order as it was, so the shuffle turns
  // it by one instead: E T T E R L clockwise from the top.
  EXPECT_EQ(Text(15, 50, 58), "   ▄▄▄   ");
  EXPECT_EQ(Text(16, 50, 58), " ▀  E  ▀ ");
  EXPECT_EQ(Text(17, 50, 58), "  L   T  ");
  EXPECT_EQ(Text(18, 50, 58), "  R   T  ");
  EXPECT_EQ(Text(19, 50, 58), " ▄  E  ▄ ");
  EXPECT_EQ(Text(20, 50, 58), "   ▀▀▀   ");
  EXPECT_EQ(At(15, 53), (Cell{220, 7, 0}));
  EXPECT_EQ(At(17, 50), (Cell{' ', 0, 7}));
  EXPECT_EQ(At(20, 53), (Cell{223, 7, 0}));
  // The strip of six letter places, columns 48 to 60.
  EXPECT_EQ(Text(22, 48, 60), "┌─┬─┬─┬─┬─┬─┐");
  EXPECT_EQ(Text(23, 48, 60), "│ │ │ │ │ │ │");
  EXPECT_EQ(Text(24, 48, 60), "└─┴─┴─┴─┴─┴─┘");
  EXPECT_EQ(At(22, 48), (Cell{218, 15, 0}));
  EXPECT_EQ(Text(21, 47, 61), std::string(15, ' '));
  EXPECT_EQ(t.screen.Foreground(), 7);
  EXPECT_EQ(t.screen.Background(), 0);
}

TEST_F(PlayScreen, EachLetterAsOftenAsTheKeywordHoldsIt) {
  t.keys.Type("TTtXQEL");  // a third T, X and Q are ignored; small letters count
  PlayUntilScriptEnds();
  EXPECT_EQ(StripText(), "TTEL  ");
  EXPECT_EQ(At(23, 49), (Cell{'T', 7, 0}));
}

TEST_F(PlayScreen, EnterWithTwoLettersDoesNothing) {
  t.keys.Type("LE").Keys({Key::kEnter});
  PlayUntilScriptEnds();
  EXPECT_EQ(StripText(), "LE    ");
  EXPECT_TRUE(t.sound.played.empty());
  EXPECT_EQ(Text(7, 48, 66), "Invalid Attempts: 0");
}

TEST_F(PlayScreen, BackspaceAndDeleteClearTheStrip) {
  Replace({"Letters",
           "30|0|0|0|0|2|1|2",
           {"LETTER|2,2|KHU", "LET|2,2|PVU", "TREE|2,4|XVU", "RET|0,0|OU", "TEL|0,0|OU"},
           "15000401000007"});
  t.keys.Type("LET").Keys({Key::kBackspace});
  Then([&] {
    EXPECT_EQ(StripText(), "LE    ");
    EXPECT_EQ(At(23, 53), (Cell{' ', 4, 1}));  // in the board colours
    t.keys.Type("R").Keys({Key::kDelete});
  });
  Then([&] {
    EXPECT_EQ(StripText(), "      ");
    EXPECT_EQ(At(23, 49), (Cell{' ', 0, 7}));  // light grey after Delete
    EXPECT_EQ(At(23, 53), (Cell{' ', 0, 7}));
    EXPECT_EQ(At(23, 55), (Cell{' ', 4, 1}));
    t.keys.Keys({Key::kBackspace, Key::kDelete}).Type("T");  // nothing to take away
  });
  PlayUntilScriptEnds();
  EXPECT_EQ(StripText(), "T     ");
}

TEST_F(PlayScreen, ABoardWordIsUncoveredCountedAndPlayed) {
  t.keys.Type("LET").Keys({Key::kEnter});
  Then([&] {
    EXPECT_EQ(t.screen.CharAt(5, 6), 'L');
    EXPECT_EQ(t.screen.CharAt(7, 6), 'E');
    EXPECT_EQ(t.screen.CharAt(9, 6), 'T');
    EXPECT_EQ(t.screen.CharAt(5, 8), 4);  // the rest of LETTER stays covered
    EXPECT_EQ(Text(8, 48, 68), "Board Words: 1 of 3  ");
    EXPECT_EQ(StripText(), "      ");
    EXPECT_EQ(At(23, 49), (Cell{' ', 7, 0}));
    EXPECT_EQ(Played(), std::vector<std::string>{TuneText(tune::kBoardWordP)});
    EXPECT_EQ(players.player_totals[2], 11);
    // The keyword: its tune and the moment it was found.
    t.keys.Pause(2).Type("LETTER").Keys({Key::kEnter});
  });
  PlayUntilScriptEnds();
  EXPECT_EQ(Text(5, 6, 16), "L│E│T│T│E│R");
  EXPECT_EQ(t.screen.CharAt(9, 10), 4);  // TREE's own cells stay covered
  EXPECT_EQ(t.screen.CharAt(5, 10), 'T');
  EXPECT_EQ(Played().back(), TuneText(tune::kKeyword));
  EXPECT_EQ(Text(8, 48, 68), "Board Words: 2 of 3  ");
}

TEST_F(PlayScreen, AnXWordHasItsOwnTune) {
  t.keys.Type("TREE").Keys({Key::kEnter});
  PlayUntilScriptEnds();
  EXPECT_EQ(Played(), std::vector<std::string>{TuneText(tune::kBoardWordX)});
  EXPECT_EQ(t.screen.CharAt(11, 10), 'E');
}

TEST_F(PlayScreen, InvalidAndDuplicateAttemptsCountAsErrors) {
  t.keys.Type("TEE").Keys({Key::kEnter});
  t.keys.Type("LET").Keys({Key::kEnter});
  t.keys.Type("LET").Keys({Key::kEnter});
  Then([&] {
    EXPECT_EQ(Played(),
              (std::vector<std::string>{TuneText(tune::kInvalid), TuneText(tune::kBoardWordP),
                                        TuneText(tune::kDuplicate)}));
    EXPECT_EQ(Text(7, 48, 68), "Invalid Attempts: 2  ");
    EXPECT_EQ(players.player_totals[4], 3 + 2);
    EXPECT_EQ(players.player_totals[2], 10 + 1);
    EXPECT_EQ(Text(8, 48, 68), "Board Words: 1 of 3  ");
    // Muted, nothing plays.
    t.sound.played.clear();
    tunes.sound_on = 0;
    t.keys.Type("LET").Keys({Key::kEnter}).Type("TREE").Keys({Key::kEnter});
  });
  PlayUntilScriptEnds();
  EXPECT_TRUE(t.sound.played.empty());
  EXPECT_EQ(Text(7, 48, 68), "Invalid Attempts: 3  ");
}

TEST_F(PlayScreen, BagWordsNeverCompleteThePuzzle) {
  t.keys.Type("LETTER").Keys({Key::kEnter}).Type("LET").Keys({Key::kEnter});
  t.keys.Type("RET").Keys({Key::kEnter}).Type("TEL").Keys({Key::kEnter});
  PlayUntilScriptEnds();
  EXPECT_EQ(Text(9, 48, 68), "Bag Words:  2 of 2   ");
  EXPECT_EQ(Text(8, 48, 68), "Board Words: 2 of 3  ");
  EXPECT_EQ(Played().back(), TuneText(tune::kBagWord));
  EXPECT_EQ(t.screen.CharAt(2, 48), 'F');  // still playing
  EXPECT_EQ(players.player_totals[2], 14);
}

TEST_F(PlayScreen, TheWordTableDecidesTheBoardWordTotal) {
  // The header claims no board words: a bag word must not complete the puzzle,
  // and the panel counts the three board words of the table.
  Replace({"Letters",
           "30|0|0|0|0|0|0|2",
           {"LETTER|2,2|KHU", "LET|2,2|PVU", "TREE|2,4|XVU", "RET|0,0|OU", "TEL|0,0|OU"}});
  t.keys.Type("RET").Keys({Key::kEnter});
  PlayUntilScriptEnds();
  EXPECT_EQ(Text(8, 48, 68), "Board Words: 0 of 3  ");
  EXPECT_EQ(t.screen.CharAt(2, 48), 'F');

  // Nine claimed: the three there are complete it.
  Replace({"Letters",
           "30|0|0|0|0|5|4|2",
           {"LETTER|2,2|KHU", "LET|2,2|PVU", "TREE|2,4|XVU", "RET|0,0|OU", "TEL|0,0|OU"}});
  t.keys.Type("LETTER").Keys({Key::kEnter}).Type("LET").Keys({Key::kEnter});
  t.keys.Type("TREE").Keys({Key::kEnter});
  PlayUntilScriptEnds();
  EXPECT_EQ(Text(15, 11, 26), "Time Taken: 0:00") << ScreenDump(t.screen);
}

TEST_F(PlayScreen, SpaceTypesTheTopLetterOfTheWheel) {
  t.keys.Keys({Key::kSpace, Key::kSpace, Key::kSpace});  // E, E, and no third E
  PlayUntilScriptEnds();
  EXPECT_EQ(StripText(), "EE    ");
}

TEST_F(PlayScreen, TheArrowsTurnTheWheel) {
  t.keys.Keys({Key::kRight});
  Then([&] {
    EXPECT_EQ(Text(16, 54, 54), "L");  // L E T T E R clockwise
    EXPECT_EQ(Text(17, 52, 56), "R   E");
    t.keys.Keys({Key::kLeft, Key::kLeft});
  });
  PlayUntilScriptEnds();
  EXPECT_EQ(Text(16, 54, 54), "T");  // T T E R L E
  EXPECT_EQ(Text(17, 52, 56), "E   T");
  EXPECT_EQ(Text(18, 52, 56), "L   E");
  EXPECT_EQ(Text(19, 54, 54), "R");
}

TEST_F(PlayScreen, UpShufflesTheWheel) {
  // Every shuffle swaps letters 1 and 3 nine times: LETTER becomes TELTER at
  // set-up, and Up turns it back.
  t.random.values = {0, 2, 0, 0};
  Then([&] {
    EXPECT_EQ(Text(16, 54, 54), "T");
    EXPECT_EQ(Text(18, 56, 56), "L");
    t.keys.Keys({Key::kUp});
  });
  PlayUntilScriptEnds();
  EXPECT_EQ(Text(16, 54, 54), "L");
  EXPECT_EQ(Text(18, 56, 56), "T");
}

TEST(ShuffleLetters, AnOrderThatComesOutUnchangedIsShuffledAgain) {
  testing::FakeRandom random;
  // Letter 1 swapped with itself (36 numbers for six letters), then 1 with 2.
  random.values = std::vector<int>(36, 0);
  random.values.insert(random.values.end(), {0, 1});
  random.values.insert(random.values.end(), 34, 0);
  EXPECT_EQ(ShuffleLetters(random, "LETTER"), "ELTTER");
  // A random source that never changes the order: the letters turn by one.
  random.values = {0};
  EXPECT_EQ(ShuffleLetters(random, "LETTER"), "ETTERL");
  EXPECT_EQ(ShuffleLetters(random, "AABA"), "ABAA");
  // All letters the same, or none: nothing can change.
  EXPECT_EQ(ShuffleLetters(random, "EEEE"), "EEEE");
  EXPECT_EQ(ShuffleLetters(random, ""), "");
}

TEST_F(PlayScreen, EscapeAsksAndIgnoresLettersUntilAnswered) {
  t.keys.Keys({Key::kEscape}).Type("L");
  Then([&] {
    EXPECT_EQ(Text(24, 64, 76), " Quit? [Y/N] ");
    EXPECT_EQ(At(24, 64), (Cell{' ', 16, 7}));
    EXPECT_EQ(StripText(), "      ");
    t.keys.Type("n").Type("L");
  });
  PlayUntilScriptEnds();
  EXPECT_EQ(Text(24, 64, 79), "ESC Quit!       ");
  EXPECT_EQ(StripText(), "L     ");
}

TEST_F(PlayScreen, EscapeThenNRedrawsTheKeyHelpOverTheBag) {
  t.keys.Keys({Key::kF2});
  Then([&] {
    EXPECT_EQ(Text(15, 64, 79), "Nothing found!  ");
    EXPECT_EQ(Text(12, 64, 79), "F1- Key Help    ");
    EXPECT_EQ(At(12, 64), (Cell{'F', 15, 0}));
    EXPECT_EQ(At(12, 67), (Cell{' ', 7, 0}));
    EXPECT_EQ(Text(13, 64, 79), "Word Bag        ");
    EXPECT_EQ(At(13, 64), (Cell{'W', 0, 7}));
    t.keys.Keys({Key::kEscape, "N"});
  });
  PlayUntilScriptEnds();
  EXPECT_EQ(Text(12, 64, 79), "Key Help        ");
  EXPECT_EQ(Text(15, 64, 79), "Ann             ");
  EXPECT_EQ(Text(24, 64, 79), "ESC Quit!       ");
}

TEST_F(PlayScreen, EscapeThenYQuitsWithoutSaving) {
  t.keys.Type("LET").Keys({Key::kEnter, Key::kEscape, "y"});
  EXPECT_EQ(PlayPuzzle(ctx).go, Go::kGameSelect);
  EXPECT_EQ(Text(3, 19, 29), "|___   ___|");  // the banner the menu is drawn on
  EXPECT_EQ(t.screen.CharAt(1, 1), 201);
  EXPECT_EQ(Text(12, 2, 79), std::string(78, ' '));
  EXPECT_EQ(dir.Read("PLAYER.DAT"), testing::kPlayerFile);
}

TEST_F(PlayScreen, AltKeysDoNothing) {
  t.keys.Keys({AltKey('y'), AltKey('L'), AltKey('q')});
  PlayUntilScriptEnds();
  EXPECT_EQ(Text(24, 64, 79), "ESC Quit!       ");
  EXPECT_EQ(StripText(), "      ");
}

TEST_F(PlayScreen, TheClockCountsEachChangeOfTheSecond) {
  t.keys.Pause(1);
  Then([&] {
    EXPECT_EQ(Text(6, 48, 65), "Time Elapsed: 0:01");
    t.keys.Pause(64);
  });
  PlayUntilScriptEnds();
  EXPECT_EQ(Text(6, 48, 65), "Time Elapsed: 1:05");
  // The loop waits for the next second instead of polling: about one wait a second.
  EXPECT_LE(t.keys.Waits(), 2 * 65 + 4);
}

TEST_F(PlayScreen, TheClockIsWrittenOnlyWhenItsSecondIsCounted) {
  std::uint64_t before = 0;
  Then([&] {
    before = t.screen.Version();
    t.keys.Pause(1);
  });
  Then([&] {
    EXPECT_EQ(t.screen.Version() - before, 4u) << "the four cells of 0:01, written once";
    before = t.screen.Version();
    t.keys.Pause(0.1).Keys({Key::kF5}).Pause(0.1).Keys({Key::kF5});
  });
  Then([&] {
    EXPECT_EQ(t.screen.Version(), before) << "passes within the second write nothing";
    t.keys.Pause(5);
  });
  PlayUntilScriptEnds();
  EXPECT_EQ(t.screen.Version() - before, 5u * 4u);
  EXPECT_EQ(Text(6, 48, 65), "Time Elapsed: 0:06");
}

TEST_F(PlayScreen, NineHoursOpenDoNotWrapTheClock) {
  t.keys.Pause(32768 + 60);  // past what a 16-bit count holds
  PlayUntilScriptEnds();
  EXPECT_EQ(Text(6, 48, 68), "Time Elapsed: 547:08 ");
}

// A sound that takes its time: the pass that plays it is held up for 5 seconds.
struct SlowSound : Sound {
  explicit SlowSound(testing::FakeClock& c) : clock(c) {}
  void Play(std::string_view) override { clock.Advance(5); }
  testing::FakeClock& clock;
};

TEST_F(PlayScreen, APassHeldUpForSecondsCountsOne) {
  SlowSound slow(t.clock);
  Io slow_io{t.screen, t.keys, t.clock, t.random, slow, t.display};
  PlayContext slow_ctx{slow_io, data, files, cat, players, sel, tunes, 48};
  t.keys.Type("TEE").Keys({Key::kEnter});
  EXPECT_THROW(PlayPuzzle(slow_ctx), testing::ScriptEnded);
  EXPECT_EQ(Text(6, 48, 65), "Time Elapsed: 0:01");
}

TEST_F(PlayScreen, ATimeLimitOfSixtyFailsOnTheSixtiethCountedSecond) {
  Choose(0, 2);
  t.keys.Pause(1);
  Then([&] {
    EXPECT_EQ(Text(6, 48, 65), "Time Remain: 0:59 ");
    t.keys.Pause(58);
  });
  Then([&] {
    EXPECT_EQ(Text(6, 48, 65), "Time Remain: 0:01 ");
    t.keys.Pause(0.4);
  });
  Then([&] {
    EXPECT_EQ(Text(6, 48, 65), "Time Remain: 0:01 ");
    t.keys.Pause(0.2);
  });
  PlayUntilScriptEnds();
  EXPECT_EQ(Text(10, 3, 21), "Time Limit Reached!") << ScreenDump(t.screen);
  EXPECT_EQ(players.player_totals[1], 100 + 60);
}

TEST_F(PlayScreen, TheTimeLimitRunsOnUnderTheQuitQuestion) {
  Choose(0, 2);
  t.keys.Pause(30).Keys({Key::kEscape}).Pause(30);
  PlayUntilScriptEnds();
  EXPECT_EQ(Text(10, 3, 21), "Time Limit Reached!") << ScreenDump(t.screen);
}

TEST_F(PlayScreen, TimeRemainingFromTenMinutesLeavesNoStaleDigit) {
  Replace({"Timed", "70|0|601|2|0|1|1|0", {"CATS|1,1|KHU", "CAT|1,1|PVU"}});
  Choose(0, 2);
  t.keys.Pause(1);
  Then([&] {
    EXPECT_EQ(Text(6, 48, 67), "Time Remain: 10:00  ");
    t.keys.Pause(1);
  });
  PlayUntilScriptEnds();
  EXPECT_EQ(Text(6, 48, 67), "Time Remain: 9:59   ");
}

TEST_F(PlayScreen, InvalidAttemptsRemainingCountDown) {
  Choose(0, 2);
  Then([&] {
    EXPECT_EQ(Text(7, 48, 74), "Invalid Attempts Remain: 2 ");
    EXPECT_EQ(Text(9, 48, 59), "No Bag Words");
    EXPECT_EQ(At(15, 64), (Cell{'A', 15, 0}));  // the name in white: no bag words
    EXPECT_EQ(Text(13, 64, 79), std::string(16, ' '));
    t.keys.Type("SAT").Keys({Key::kEnter});
  });
  Then([&] {
    EXPECT_EQ(Text(7, 48, 74), "Invalid Attempts Remain: 1 ");
    // F2 and Tab do nothing in a puzzle without bag words.
    t.keys.Keys({Key::kF2, Key::kTab});
  });
  PlayUntilScriptEnds();
  EXPECT_EQ(Text(12, 64, 79), "Key Help        ");
}

// A try limit typed into TXPUZ.DAT by hand is read within 32 bits and cut at the
// frame, as names are, instead of running across it.
TEST_F(PlayScreen, AHugeTryLimitStaysInsideTheFrame) {
  Replace({"Timed", "70|0|0|99999999999999999999|0|1|1|0", {"CATS|1,1|KHU", "CAT|1,1|PVU"}});
  Choose(0, 2);
  Then([&] {
    EXPECT_EQ(Text(7, 48, 80), "Invalid Attempts Remain: 2147483\xe2\x95\x91");
    EXPECT_EQ(Text(8, 1, 1), "\xe2\x95\x91") << "nothing wrapped onto the next row";
    EXPECT_EQ(Text(8, 48, 60), "Board Words: ");
    t.keys.Type("SAT").Keys({Key::kEnter});
  });
  PlayUntilScriptEnds();
  EXPECT_EQ(Text(7, 48, 80), "Invalid Attempts Remain: 2147483\xe2\x95\x91");
}

TEST_F(PlayScreen, NegativeLimitsPlayAndShowAsNoLimit) {
  Replace({"Timed", "70|0|-5|-1|0|1|1|0", {"CATS|1,1|KHU", "CAT|1,1|PVU"}});
  Choose(0, 2);
  t.keys.Pause(10).Type("SAT").Keys({Key::kEnter}).Type("SAT").Keys({Key::kEnter});
  PlayUntilScriptEnds();
  EXPECT_EQ(Text(6, 48, 65), "Time Elapsed: 0:10");
  EXPECT_EQ(Text(7, 48, 67), "Invalid Attempts: 2 ");
}

TEST_F(PlayScreen, F4SwitchesSoundAndWritesItsLabelOverTheBag) {
  t.keys.Keys({Key::kF2, Key::kF4});
  Then([&] {
    EXPECT_EQ(tunes.sound_on, 0);
    EXPECT_EQ(Text(23, 64, 79), "F4 Enable Sound ");
    EXPECT_EQ(At(23, 64), (Cell{'F', 15, 0}));
    EXPECT_EQ(At(23, 66), (Cell{' ', 7, 0}));
    EXPECT_EQ(Text(13, 64, 71), "Word Bag");  // the bag stays open
    EXPECT_TRUE(t.sound.played.empty());
    t.keys.Keys({Key::kF4});
  });
  PlayUntilScriptEnds();
  EXPECT_EQ(tunes.sound_on, 1);
  EXPECT_EQ(Text(23, 64, 79), "F4 Mute Sound   ");
  EXPECT_EQ(Played(), std::vector<std::string>{TuneText(tune::kSoundSwitchedOn)});
}

PuzzleBlock ManyBagWords(std::vector<std::string>& bag);

// On a board of red on blue, a typed letter leaves the board colours current; the
// lower right panel looks the same all the same.
struct BlueBoard : PlayScreen {
  void SetUp() override {
    PlayScreen::SetUp();
    Replace({"Letters",
             "30|0|0|0|0|2|1|2",
             {"LETTER|2,2|KHU", "LET|2,2|PVU", "TREE|2,4|XVU", "RET|0,0|OU", "TEL|0,0|OU"},
             "15000401000007"});
  }
  // No cell of rows from..to, columns 64 to 79, on the board's blue.
  void ExpectNoBlue(int from, int to) const {
    for (int row = from; row <= to; ++row) {
      for (int col = 64; col <= 79; ++col) EXPECT_NE(At(row, col).bg, 1) << row << "," << col;
    }
  }
};

TEST_F(BlueBoard, TheSoundLabelAfterALetterIsInThePanelsColours) {
  t.keys.Type("L").Keys({Key::kF4});
  PlayUntilScriptEnds();
  EXPECT_EQ(Text(23, 64, 79), "F4 Enable Sound ");
  EXPECT_EQ(At(23, 64), (Cell{'F', 15, 0}));
  EXPECT_EQ(At(23, 67), (Cell{'E', 7, 0}));
}

TEST_F(BlueBoard, ThePanelIsClearedInItsOwnColoursAfterALetter) {
  t.keys.Type("L").Keys({Key::kF2});
  Then([&] {
    EXPECT_EQ(Text(13, 64, 79), "Word Bag        ");
    ExpectNoBlue(12, 13);
    ExpectNoBlue(15, 24);
    t.keys.Type("E").Keys({Key::kF1});
  });
  Then([&] {
    EXPECT_EQ(Text(12, 64, 79), "Key Help        ");
    ExpectNoBlue(12, 13);
    ExpectNoBlue(15, 24);
    // A word submitted with the bag open closes it the same way.
    t.keys.Keys({Key::kF2}).Type("T").Keys({Key::kEnter});
  });
  PlayUntilScriptEnds();
  EXPECT_EQ(Text(12, 64, 79), "Key Help        ");
  ExpectNoBlue(12, 13);
  ExpectNoBlue(15, 24);
}

TEST_F(BlueBoard, ABagPageTurnedAfterALetterIsInThePanelsColours) {
  std::vector<std::string> bag;
  PuzzleBlock many = ManyBagWords(bag);
  many.theme = "15000401000007";
  Replace(many);
  for (int i = 0; i < 17; ++i) t.keys.Type(bag[static_cast<std::size_t>(i)]).Keys({Key::kEnter});
  t.keys.Keys({Key::kF2}).Type("P").Keys({Key::kPageUp});
  PlayUntilScriptEnds();
  EXPECT_EQ(Text(24, 64, 79), " 1 of 2         ");
  EXPECT_EQ(Text(15, 64, 79), bag[0] + " " + bag[1] + " ");
  EXPECT_EQ(At(15, 64).fg, 7);
  ExpectNoBlue(15, 24);
}

TEST_F(PlayScreen, AFoundWordWithoutCellsStillLeavesTheBoardColours) {
  // The keyword at 0,0 writes no letters, but the board colours become current as
  // for any found board word.
  Replace({"Letters",
           "30|0|0|0|0|2|1|2",
           {"LETTER|0,0|KHU", "LET|2,2|PVU", "TREE|2,4|XVU", "RET|0,0|OU", "TEL|0,0|OU"},
           "15000401000007"});
  t.keys.Keys({Key::kF4}).Type("LETTER").Keys({Key::kEnter});
  PlayUntilScriptEnds();
  EXPECT_EQ(Text(8, 48, 66), "Board Words: 1 of 3");
  EXPECT_EQ(t.screen.Foreground(), 4);
  EXPECT_EQ(t.screen.Background(), 1);
}

TEST_F(PlayScreen, TabSwitchesBetweenTheKeyHelpAndTheBag) {
  t.keys.Keys({Key::kTab});
  Then([&] {
    EXPECT_EQ(Text(13, 64, 71), "Word Bag");
    t.keys.Keys({Key::kTab});
  });
  Then([&] {
    EXPECT_EQ(Text(12, 64, 71), "Key Help");
    t.keys.Keys({Key::kF2, Key::kF2, Key::kF1, Key::kF1});  // each acts once
  });
  PlayUntilScriptEnds();
  EXPECT_EQ(Text(12, 64, 71), "Key Help");
}

TEST_F(PlayScreen, ASubmittedWordClosesTheBag) {
  t.keys.Type("RET").Keys({Key::kEnter, Key::kF2});
  Then([&] {
    EXPECT_EQ(Text(15, 64, 79), "RET             ");
    t.keys.Type("TEL").Keys({Key::kEnter});
  });
  Then([&] {
    EXPECT_EQ(Text(12, 64, 79), "Key Help        ");
    t.keys.Keys({Key::kF2});
  });
  PlayUntilScriptEnds();
  EXPECT_EQ(Text(15, 64, 79), "RET TEL         ");  // table order
}

// A keyword of seven letters and eighteen bag words made of its letters.
PuzzleBlock ManyBagWords(std::vector<std::string>& bag) {
  std::string w = "PARTIES";
  PuzzleBlock p{"Letters", "40|0|0|0|0|1|0|18", {"PARTIES|1,1|KHU"}};
  for (int i = 0; i < 18; ++i) {
    std::next_permutation(w.begin(), w.end());
    bag.push_back(w);
    p.words.push_back(w + "|0,0|OU");
  }
  return p;
}

TEST_F(PlayScreen, TheBagPacksTwoSevensALineAndOpensOnItsLastPage) {
  std::vector<std::string> bag;
  Replace(ManyBagWords(bag));
  // Found in reverse order, listed in table order: seventeen words, nine lines.
  for (int i = 16; i >= 0; --i) t.keys.Type(bag[static_cast<std::size_t>(i)]).Keys({Key::kEnter});
  t.keys.Keys({Key::kF2});
  Then([&] {
    EXPECT_EQ(Text(15, 64, 79), bag[16] + std::string(9, ' ')) << ScreenDump(t.screen);
    EXPECT_EQ(Text(16, 64, 79), std::string(16, ' '));
    EXPECT_EQ(Text(23, 64, 79), "PGUP/DN - Page  ");
    EXPECT_EQ(Text(24, 64, 79), " 2 of 2         ");
    t.keys.Keys({Key::kPageDown});  // on the last page: nothing
  });
  Then([&] {
    EXPECT_EQ(Text(15, 64, 79), bag[16] + std::string(9, ' '));
    t.keys.Keys({Key::kPageUp});
  });
  std::string page_one;
  Then([&] {
    for (std::size_t line = 0; line < 8; ++line) {
      EXPECT_EQ(Text(15 + static_cast<int>(line), 64, 79),
                bag[2 * line] + " " + bag[2 * line + 1] + " ")
          << line;
    }
    EXPECT_EQ(Text(24, 64, 79), " 1 of 2         ");
    page_one = ScreenDump(t.screen);
    t.keys.Keys({Key::kPageUp});  // on page 1: nothing
  });
  Then([&] {
    EXPECT_EQ(ScreenDump(t.screen), page_one);
    t.keys.Keys({Key::kPageDown});
  });
  PlayUntilScriptEnds();
  EXPECT_EQ(Text(24, 64, 79), " 2 of 2         ");
  EXPECT_EQ(Text(15, 64, 79), bag[16] + std::string(9, ' '));
}

TEST_F(PlayScreen, TheBagFillsALineToSixteenCharactersAndNoFurther) {
  // Four words of three letters fill a line exactly; three of them and a word of
  // four letters would need seventeen, so the four-letter word starts a line.
  Replace({"Letters",
           "40|0|0|0|0|1|0|8",
           {"PARTIES|1,1|KHU", "APE|0,0|OU", "ARE|0,0|OU", "ART|0,0|OU", "EAR|0,0|OU", "PIT|0,0|OU",
            "SIR|0,0|OU", "TAR|0,0|OU", "PART|0,0|OU"}});
  for (const char* w : {"APE", "ARE", "ART", "EAR", "PIT", "SIR", "TAR", "PART"}) {
    t.keys.Type(w).Keys({Key::kEnter});
  }
  t.keys.Keys({Key::kF2});
  PlayUntilScriptEnds();
  EXPECT_EQ(Text(15, 64, 79), "APE ARE ART EAR ") << ScreenDump(t.screen);
  EXPECT_EQ(Text(16, 64, 79), "PIT SIR TAR     ");
  EXPECT_EQ(Text(17, 64, 79), "PART            ");
  EXPECT_EQ(Text(18, 64, 79), std::string(16, ' '));
}

TEST_F(PlayScreen, PagingKeysOutsideTheBagDoNothing) {
  std::string before;
  Then([&] {
    before = ScreenDump(t.screen);
    t.keys.Keys({Key::kPageUp, Key::kPageDown});
  });
  PlayUntilScriptEnds();
  EXPECT_EQ(ScreenDump(t.screen), before);
}

TEST_F(PlayScreen, AHintShowsALetterInItsOwnColourForAnInvalidAttempt) {
  t.keys.Keys({Key::kF3});
  Then([&] {
    EXPECT_EQ(At(5, 6), (Cell{'L', 14, 0})) << "LET's first letter, yellow on the board's black";
    EXPECT_EQ(t.screen.CharAt(7, 6), 4);
    EXPECT_EQ(Text(7, 48, 68), "Invalid Attempts: 1  ");
    EXPECT_EQ(players.player_totals[4], 3 + 1);
    EXPECT_TRUE(t.sound.played.empty());
    t.keys.Keys({"?"});
  });
  Then([&] {
    EXPECT_EQ(At(7, 6), (Cell{'E', 14, 0}));
    EXPECT_EQ(Text(7, 48, 68), "Invalid Attempts: 2  ");
    EXPECT_EQ(players.player_totals[4], 3 + 2);
    EXPECT_EQ(Text(8, 48, 68), "Board Words: 0 of 3  ") << "the word is still to be typed";
    t.keys.Type("LET").Keys({Key::kEnter});
  });
  PlayUntilScriptEnds();
  EXPECT_EQ(At(5, 6), (Cell{'L', 7, 0})) << "found, the letters take the board colours";
  EXPECT_EQ(At(7, 6), (Cell{'E', 7, 0}));
  EXPECT_EQ(Text(8, 48, 68), "Board Words: 1 of 3  ");
  EXPECT_EQ(Text(7, 48, 68), "Invalid Attempts: 2  ");
}

TEST_F(PlayScreen, OnAMonochromeDisplayAHintedLetterIsBright) {
  ctx.display.mono = true;
  t.keys.Keys({Key::kF3});
  PlayUntilScriptEnds();
  EXPECT_EQ(At(5, 6), (Cell{'L', 15, 0}));
}

TEST(HintColour, StandsOutFromTheBoardsLettersOnEveryBackground) {
  struct Case {
    const char* theme;  // board colours in characters 5 to 8
    bool mono;
    Colour hint;
  } cases[] = {
      {"15000700000007", false, {14, 0}}, {"15001500000007", false, {14, 0}},
      {"15000007000007", false, {1, 7}},  {"15001400000007", false, {11, 0}},
      {"15000107000007", false, {4, 7}},  {"15000401000007", false, {14, 1}},
      {"15000700000007", true, {15, 0}},  {"15001500000007", true, {7, 0}},
      {"15000007000007", true, {8, 7}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HintColour(DecodeTheme(c.theme), c.mono), c.hint) << c.theme << " " << c.mono;
  }
}

TEST_F(PlayScreen, AHintIsRefusedBeforeTheTryLimitWithoutEndingThePuzzle) {
  Choose(0, 2);  // Timed: two tries
  t.keys.Keys({Key::kF3});
  Then([&] {
    EXPECT_EQ(At(3, 4), (Cell{'C', 14, 0}));
    EXPECT_EQ(Text(7, 48, 74), "Invalid Attempts Remain: 1 ");
    t.keys.Keys({Key::kF3, "?"});
  });
  PlayUntilScriptEnds();
  EXPECT_EQ(Text(7, 48, 74), "Invalid Attempts Remain: 1 ");
  EXPECT_EQ(t.screen.CharAt(5, 4), 4) << "no second letter";
  EXPECT_EQ(Text(2, 48, 57), "Free Play!");
  EXPECT_EQ(players.player_totals[4], 3 + 1);
}

// The feedback line, row 10 from column 48, after each key: its text, then blanks
// to the frame, all in the panel's colours but for the text's own.
struct Feedback : PlayScreen {
  void Expect(const std::string& text, Colour c, const std::string& after) const {
    EXPECT_EQ(Text(10, 47, 79), " " + text + std::string(32 - text.size(), ' ')) << after;
    for (int col = 48; col <= 79; ++col) {
      const Colour want = col < 48 + static_cast<int>(text.size()) ? c : colour::kResting;
      EXPECT_EQ(At(10, col).fg, want.fg) << after << ", column " << col;
      EXPECT_EQ(At(10, col).bg, want.bg) << after << ", column " << col;
    }
  }
  struct Step {
    std::vector<std::string> keys;
    std::string text;
    Colour colour;
  };
  // Each step's keys, then the check of what they left on the line.
  void Play(std::vector<Step> steps) {
    steps_ = std::move(steps);
    Next(0);
    PlayUntilScriptEnds();
  }

 private:
  void Next(std::size_t i) {
    if (i == steps_.size()) return;
    for (const std::string& k : steps_[i].keys) t.keys.Keys({k});
    Then([this, i] {
      const Step& step = steps_[i];
      Expect(step.text, step.colour, "after " + std::to_string(i + 1) + " steps");
      Next(i + 1);
    });
  }
  std::vector<Step> steps_;
};

constexpr Colour kGreen{10, 0}, kHighlighted{0, 7}, kGrey{7, 0};

TEST_F(Feedback, SaysWhatEachWordAndHintCameTo) {
  Play({
      {{"L", "E", Key::kEnter}, "A word needs three letters", kHighlighted},
      {{"T"}, "", kGrey},  // a letter typed clears it
      {{Key::kEnter}, "LET is on the board", kGreen},
      {{Key::kEnter}, "LET is on the board", kGreen},  // an empty strip changes nothing
      {{"L", "E", "T", Key::kEnter}, "LET is found already", kHighlighted},
      {{"R", "E", "T", Key::kEnter}, "RET goes in the word bag", kGreen},
      {{"T", "E", "E", Key::kEnter}, "TEE is not in this puzzle", kHighlighted},
      {{Key::kF3}, "Hint shown: one try used", kGrey},
      {{"L", "E", "T", "T", "E", "R", Key::kEnter}, "LETTER is the keyword!", kGreen},
  });
  EXPECT_EQ(StripText(), "      ");
}

TEST_F(Feedback, SaysWhyAHintOrTheBagIsRefused) {
  Choose(0, 2);  // Timed: no bag words, two tries
  Play({
      {{Key::kF2}, "This puzzle has no bag words", kHighlighted},
      {{Key::kF3}, "Hint shown: one try used", kGrey},
      {{Key::kF3}, "No hint with one try left", kHighlighted},
      {{Key::kTab}, "This puzzle has no bag words", kHighlighted},
  });
  // Small: no try limit, six cells to show.
  Choose(0, 3);
  Play({
      {{Key::kF3, Key::kF3, Key::kF3, Key::kF3, Key::kF3, Key::kF3},
       "Hint shown: one try used",
       kGrey},
      {{Key::kF3}, "Every letter is shown already", kHighlighted},
  });
  EXPECT_EQ(Text(7, 48, 67), "Invalid Attempts: 6 ");
  EXPECT_EQ(Text(3, 4, 10), "C│A│T│S");
}

// Every five bag words earn a free hint: the feedback says so, the key help shows
// the credit, and the hint it pays for costs no try, on the panel or in the totals.
TEST_F(Feedback, BagWordsEarnAFreeHintThatTheKeyHelpShows) {
  Replace({"Letters",
           "30|0|0|2|0|2|1|5",
           {"LETTER|2,2|KHU", "LET|2,2|PVU", "TREE|2,4|XVU", "RET|0,0|OU", "TEL|0,0|OU",
            "LEET|0,0|OU", "TELE|0,0|OU", "RETE|0,0|OU"}});
  auto word = [this](const std::string& w) {
    for (char c : w) t.keys.Keys({std::string(1, c)});
    t.keys.Keys({Key::kEnter});
  };
  for (const char* w : {"RET", "TEL", "LEET", "TELE"}) word(w);
  long long errors = -1;
  Then([&] {
    EXPECT_EQ(Text(20, 64, 79), "F3 Hint         ");
    word("RETE");
    Then([&] {
      errors = players.player_totals[4];
      Expect("RETE in the bag: hint earned", kGreen, "the fifth bag word");
      EXPECT_EQ(Text(20, 64, 79), "F3 Hint (1 free)");
      EXPECT_EQ(At(20, 64).fg, 15);
      EXPECT_EQ(At(20, 67).fg, 7);
      // The try limit is 2: a paid hint now would leave one, a free one leaves both.
      t.keys.Keys({Key::kF3});
      Then([&] {
        Expect("Free hint shown: no try used", kGrey, "the free hint");
        EXPECT_EQ(Text(20, 64, 79), "F3 Hint         ");
        EXPECT_EQ(Text(7, 48, 74), "Invalid Attempts Remain: 2 ");
        EXPECT_EQ(players.player_totals[4], errors);
        t.keys.Keys({Key::kF3});
        Then([&] {
          Expect("Hint shown: one try used", kGrey, "a paid hint");
          EXPECT_EQ(Text(7, 48, 74), "Invalid Attempts Remain: 1 ");
          EXPECT_EQ(players.player_totals[4], errors + 1);
        });
      });
    });
  });
  PlayUntilScriptEnds();
}

TEST_F(Feedback, IsWrittenOnceAndClearedOnce) {
  std::uint64_t before = 0;
  Choose(0, 3);
  t.keys.Type("SAT").Keys({Key::kEnter});
  Then([&] {
    before = t.screen.Version();
    t.keys.Keys({Key::kEnter, Key::kF2, Key::kF2});  // nothing typed; the bag key twice
  });
  Then([&] {
    // Over "SAT is not in this puzzle", in the same colour: all but the one cell
    // that already shows its character.
    EXPECT_EQ(t.screen.Version() - before, 27u) << "the no-bag-words text, written once";
    before = t.screen.Version();
    t.keys.Type("S");
  });
  Then([&] {
    EXPECT_EQ(t.screen.Version() - before, 1u + 28u) << "the letter and one clear";
    Expect("", kGrey, "S");
    before = t.screen.Version();
    t.keys.Type("A");
  });
  PlayUntilScriptEnds();
  EXPECT_EQ(t.screen.Version() - before, 1u) << "the letter alone";
}

// A background that reaches the feedback line's row: a text shows only where the
// picture left the cells blank, and going away it leaves the picture as drawn.
TEST_F(PlayScreen, TheFeedbackLineYieldsToABackgroundThatReachesItsRow) {
  // Row 10 of the picture: a line's character k stands in column k.
  const auto background = [](const std::string& row10) {
    std::vector<std::string> lines{"[BACKGROUND=TALL]"};
    for (int i = 0; i < 8; ++i) lines.emplace_back();
    lines.push_back(row10);
    lines.emplace_back("[/BACKGROUND=TALL]");
    return testing::CrLf(lines);
  };
  struct Case {
    std::string row10;
    std::string word;
    std::string shown;  // "" when the text may not show
  } cases[] = {
      {std::string(69, ' ') + "#", "LET", "LET is on the board"},  // columns 48 to 66
      {std::string(69, ' ') + "#", "TEE", ""},  // "TEE is not in this puzzle" would reach 72
      {std::string(69, ' ') + "#", "RET", ""},  // "RET goes in the word bag" would reach 71
      {std::string(79, '#'), "LET", ""},
  };
  Replace(
      {"Letters", "30|0|0|0|0|2|1|2", testing::FixturePuzzles()[0].words, "15000700020203TALL"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word + " over " + c.row10);
    dir.Write("GRAPHICS.DAT", background(c.row10) + testing::kGraphics);
    Console drawn;
    Then([&] {
      drawn = t.screen;
      EXPECT_EQ(At(10, 70).ch, '#');
      EXPECT_EQ(At(10, 70).bg, 3);
      t.keys.Type(c.word).Keys({Key::kEnter});
    });
    Then([&] {
      for (int col = 1; col <= kCols; ++col) {
        const int k = col - 48;
        if (k >= 0 && k < static_cast<int>(c.shown.size())) {
          EXPECT_EQ(At(10, col).ch, c.shown[static_cast<std::size_t>(k)]) << col;
        } else {
          EXPECT_EQ(At(10, col), drawn.At(10, col)) << col << "\n" << ScreenDump(t.screen);
        }
      }
      t.keys.Type("L");  // a letter clears the line
    });
    PlayUntilScriptEnds();
    for (int col = 1; col <= kCols; ++col) {
      EXPECT_EQ(At(10, col), drawn.At(10, col)) << col << "\n" << ScreenDump(t.screen);
    }
  }
}

// Keys typed behind Escape, before the question could be seen, do not answer it.
TEST_F(PlayScreen, KeysQueuedBehindEscapeDoNotAnswerTheQuitQuestion) {
  bool answered_no = false;
  t.keys.Keys({Key::kEscape}).TypeAhead("y").TypeAhead("Y");
  Then([&] {
    EXPECT_EQ(Text(24, 64, 76), " Quit? [Y/N] ") << ScreenDump(t.screen);
    t.keys.Type("n");
  });
  Then([&] {
    EXPECT_EQ(Text(24, 64, 76), "ESC Quit!    ") << ScreenDump(t.screen);
    answered_no = true;
    t.keys.Keys({Key::kEscape}).Type("y");
  });
  EXPECT_EQ(PlayPuzzle(ctx).go, Go::kGameSelect);
  EXPECT_TRUE(answered_no) << "quit by a key typed before the question was seen";
}

TEST(DifficultyName, Bands) {
  EXPECT_EQ(DifficultyName(24), "Easy");
  EXPECT_EQ(DifficultyName(-3), "Easy");
  EXPECT_EQ(DifficultyName(25), "Normal");
  EXPECT_EQ(DifficultyName(65), "Normal");
  EXPECT_EQ(DifficultyName(66), "Hard");
}

TEST_F(PlayScreen, ACollectionPuzzleIsTitledWithItsPlaceInTheCollection) {
  Choose(1, 5, 2);  // Trio Two: the fifth puzzle, second of three
  PlayUntilScriptEnds();
  EXPECT_EQ(Text(2, 48, 64), "Collection: Trio ");
  EXPECT_EQ(Text(4, 48, 79), "Puzzle: (#2/3) Trio Two         ");
  EXPECT_EQ(Text(5, 48, 70), "Difficulty: 20 - Easy  ");
}

TEST_F(PlayScreen, LongNamesAreCutAtColumn79) {
  auto puzzles = testing::FixturePuzzles();
  const std::string long_name = "A Very Long Puzzle Name That Runs On";
  puzzles[0].name = long_name;
  WriteCatalogue(puzzles, 3,
                 "{A Collection With A Long Name Too|3}\r\n" + long_name +
                     "|1\r\n{/A Collection With A Long Name Too}");
  Choose(1, 1, 1);
  PlayUntilScriptEnds();
  EXPECT_EQ(Text(2, 48, 80), "Collection: A Collection With A ║");
  EXPECT_EQ(Text(4, 48, 80), "Puzzle: (#1/1) A Very Long Puzzl║");
  EXPECT_EQ(Text(5, 48, 71), "Difficulty: 30 - Normal ");
}

TEST_F(PlayScreen, BackgroundPatternOrPictureFillsOnlyTheBlanks) {
  Replace({"Letters", "30|0|0|0|0|2|1|2", {"LETTER|2,2|KHU"}, "15000700010203  DOTS "});
  PlayUntilScriptEnds();
  EXPECT_EQ(Text(2, 2, 9), "OTSDOTSD");  // the pattern character of each column
  EXPECT_EQ(At(2, 2), (Cell{'O', 2, 3}));
  EXPECT_EQ(t.screen.CharAt(5, 6), 4);  // the board stays
  EXPECT_EQ(Text(13, 2, 4), "OTS");
  EXPECT_EQ(Text(2, 46, 48), "║ F");

  Replace({"Letters", "30|0|0|0|0|2|1|2", {"LETTER|2,2|KHU"}, "15000700020203DOTS"});
  PlayUntilScriptEnds();
  EXPECT_EQ(Text(2, 2, 6), ":.:.:");  // the picture's characters from column 2
  EXPECT_EQ(Text(3, 2, 6), "     ");  // it has one line only
  EXPECT_EQ(Text(2, 44, 48), ":.║ F");
  EXPECT_EQ(At(2, 2), (Cell{':', 2, 3}));
}

TEST_F(PlayScreen, APuzzleThatCannotStartSaysSoAndGoesBack) {
  struct Case {
    int puzzle;
    PuzzleBlock block;
    std::string message;
  } cases[] = {
      {1,
       {"Elsewhere", "30|0|0|0|0|1|0|0", {"CATS|1,1|KHU"}},
       "This puzzle cannot be played: it is missing from TXPUZ.DAT - press a key"},
      {1,
       {"Letters", "30|0|0|0|0|1|0|0", {"CATS|1,1|PHU"}},
       "This puzzle cannot be played: it has no keyword - press a key"},
      {1,
       {"Letters", "30|0|0|0|0|1|0|0", {"CATSDOGS|1,1|KHU"}},
       "This puzzle cannot be played: its keyword is too long - press a key"},
  };
  for (const Case& c : cases) {
    auto puzzles = testing::FixturePuzzles();
    puzzles[0] = c.block;
    dir.Write("TXPUZ.DAT", testing::CatalogueText(puzzles, 3, testing::kTrio));
    // The catalogue still names the first puzzle Letters.
    testing::TestIo other_io;
    PlayContext other{other_io.io, data, files, cat, players, sel, tunes, 48};
    other_io.keys.Keys({"x"});
    EXPECT_EQ(PlayPuzzle(other).go, Go::kGameSelect) << c.message;
    EXPECT_TRUE(other_io.keys.Empty());
    EXPECT_EQ(Cells(other_io.screen, 3, 19, 29), "|___   ___|");
    EXPECT_EQ(players.player_totals[1], 100);
    EXPECT_EQ(dir.Read("PLAYER.DAT"), testing::kPlayerFile);
    EXPECT_THROW(PlayPuzzle(other), testing::ScriptEnded);  // no key: the message shows
    EXPECT_EQ(Cells(other_io.screen, 12, 3, 2 + static_cast<int>(c.message.size())), c.message);
    EXPECT_EQ(other_io.screen.At(12, 3).fg, 10);
  }
}

// The refusal waits for a key or a click on the "press a key" it ends with; a
// click on the reason, or beside the message, leaves it waiting.
TEST_F(PlayScreen, AClickOnPressAKeyEndsTheRefusal) {
  auto puzzles = testing::FixturePuzzles();
  puzzles[0] = {"Elsewhere", "30|0|0|0|0|1|0|0", {"CATS|1,1|KHU"}};
  dir.Write("TXPUZ.DAT", testing::CatalogueText(puzzles, 3, testing::kTrio));
  const std::string message =
      "This puzzle cannot be played: it is missing from TXPUZ.DAT - press a key";
  const int press = 3 + static_cast<int>(message.find("press a key"));
  struct Case {
    const char* what;
    int row, col;
    bool goes_back;
  } cases[] = {
      {"press", 12, press, true},
      {"a key", 12, press + 10, true},
      {"the reason", 12, press - 4, false},
      {"after the message", 12, press + 11, false},
      {"the row below", 13, press + 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TestIo other_io;
    PlayContext other{other_io.io, data, files, cat, players, sel, tunes, 48};
    other_io.keys.Click(c.row, c.col);
    if (c.goes_back) {
      EXPECT_EQ(PlayPuzzle(other).go, Go::kGameSelect);
    } else {
      EXPECT_THROW(PlayPuzzle(other), testing::ScriptEnded);
      EXPECT_EQ(Cells(other_io.screen, 12, 3, 2 + static_cast<int>(message.size())), message);
    }
  }
}

}  // namespace
}  // namespace tavrix
