// The completion and failure screens reached by playing the fixture puzzles: the
// summary, the records and their marks, the collection progress and unlocks, the
// keys of each ending and what is saved to PLAYER.DAT.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "console/keys.h"
#include "play/play_fixture.h"

namespace tavrix {
namespace {

using testing::CrLf;
using testing::ScreenDump;

// Supplies the key scripts and expected file text that the tests below share. The Complete helpers
// only queue pauses and words. PlayPuzzle or PlayUntilScriptEnds consumes them later, so each Then
// step and leaving key must be queued before the game is run. PlayerFile builds the whole expected
// PLAYER.DAT, and Marked reads a record mark from the screen.
struct EndScreens : testing::PlayFixture {
  // Letters in 40 seconds: the keyword at 12 s, one invalid attempt, one bag word.
  void CompleteLetters() {
    // The order fixes the numbers that the tests expect: LETTER lands at 12 s, and everything
    // after the second pause lands at 12 + 28 = 40 s. TREE has to stay last, because the third
    // board word ends the game and RET would then no longer count.
    t.keys.Pause(12).Type("LETTER").Keys({Key::kEnter}).Pause(28);
    t.keys.Type("TEE").Keys({Key::kEnter}).Type("RET").Keys({Key::kEnter});
    t.keys.Type("LET").Keys({Key::kEnter}).Type("TREE").Keys({Key::kEnter});
  }
  // The DOGS puzzles end with the keyword alone, while the CATS puzzle also needs CAT. No time
  // passes between the two words, so the keyword time and the total time are both equal to
  // seconds.
  void CompleteCatsOrDogs(const std::string& keyword, double seconds = 20) {
    t.keys.Pause(seconds).Type(keyword).Keys({Key::kEnter});
    if (keyword == "CATS") t.keys.Type("CAT").Keys({Key::kEnter});
  }
  // Both section frames are written even when their lists are empty, which is how a player without
  // progress or records is saved. The header is passed in whole, so each test spells out the
  // totals it expects.
  std::string PlayerFile(const std::string& header, const std::vector<std::string>& collections,
                         const std::vector<std::string>& records) {
    std::vector<std::string> lines{header, "{COLLECTIONS}"};
    lines.insert(lines.end(), collections.begin(), collections.end());
    lines.push_back("{/COLLECTIONS}");
    lines.push_back("{PUZZLES}");
    lines.insert(lines.end(), records.begin(), records.end());
    lines.push_back("{/PUZZLES}");
    lines.push_back("[/P1]");
    return CrLf(lines);
  }
  // The colour is checked as well as the word: a mark is RECORD in columns 3 to 8, left of the
  // summary line it belongs to, in colour 10.
  bool Marked(int row) const { return Text(row, 3, 8) == "RECORD" && At(row, 3).fg == 10; }
};

TEST_F(EndScreens, AFirstCompletionShowsTheSummaryAndSavesTheRecord) {
  CompleteLetters();
  Then([&] {
    EXPECT_EQ(Text(3, 27, 51), "**** PUZZLE COMPLETE ****") << ScreenDump(t.screen);
    EXPECT_EQ(At(3, 27), (Cell{'*', 15, 0}));
    EXPECT_EQ(t.screen.CharAt(2, 25), 218);
    EXPECT_EQ(t.screen.CharAt(11, 63), 217);
    EXPECT_EQ(Text(13, 11, 49), "Free Play (# 1 of 3 ) Letters Complete!");
    EXPECT_EQ(At(13, 11), (Cell{'F', 0, 7}));
    EXPECT_EQ(Text(15, 11, 27), "Time Taken: 0:40 ");
    // Four words count (LETTER, RET, LET and TREE) and TEE does not, so 4 words in 40 seconds give
    // 4 * 60 / 40 = 6 words a minute.
    EXPECT_EQ(Text(16, 11, 23), "Speed: 6 WPM ");
    EXPECT_EQ(Text(17, 11, 41), "Invalid/Duplicate Attempts: 1  ");
    EXPECT_EQ(Text(18, 11, 29), "Bag Words: 1 of 2  ");
    EXPECT_EQ(Text(19, 11, 33), "Keyword Found at: 0:12 ");
    EXPECT_EQ(At(15, 11), (Cell{'T', 7, 0}));
    // A first completion has no earlier best to beat, so none of the four rows that can carry a
    // mark shows one.
    for (int row = 15; row <= 18; ++row) EXPECT_EQ(Text(row, 3, 8), "      ") << row;
    EXPECT_EQ(Text(19, 50, 65), " Next Up: Timed ");
    EXPECT_EQ(At(19, 50), (Cell{' ', 0, 7}));
    EXPECT_EQ(Text(21, 50, 73), "Press; Y for next puzzle");
    EXPECT_EQ(Text(22, 50, 70), "ESC to return to menu");
    EXPECT_EQ(Text(23, 50, 71), "R to retry this puzzle");
    EXPECT_EQ(t.screen.CharAt(17, 48), 218);
    EXPECT_EQ(t.screen.CharAt(25, 78), 217);
    // Against the starting totals 100, 10, 2 and 3, the game adds 40 seconds, 4 words, 1
    // completion and 1 invalid attempt, giving 140, 14, 3 and 4. The file is read while the screen
    // still waits, so the save cannot depend on the key that leaves it.
    EXPECT_EQ(dir.Read("PLAYER.DAT"), PlayerFile("[P1|Ann|01012026|21122026|140|14|3|4]", {},
                                                 {"Letters|1|211220260905|40|6|12|1|1"}));
    t.keys.Type("x");  // not a key of this screen
  });
  // This step is reached only if x did not end the screen. The blank cells show that the loading
  // box is not drawn before a real choice is made.
  Then([&] {
    EXPECT_EQ(Text(12, 32, 40), "         ");
    t.keys.Type("y");
  });
  EXPECT_EQ(PlayPuzzle(ctx).go, Go::kPlayNow);
  EXPECT_EQ(sel.selected_puzzle, 2);
  EXPECT_EQ(Text(12, 32, 40), "Loading..");
  EXPECT_EQ(t.screen.CharAt(11, 30), 201);
}

// The box keeps its size of 39 columns and 10 rows. With the usual picture it spans columns 25 to
// 63, and with this one 1 to 39, so a picture too wide to centre pushes the left edge to column 1
// and no further.
TEST_F(EndScreens, APictureWiderThanTheScreenKeepsItsBoxOnTheScreen) {
  dir.Write("GRAPHICS.DAT",
            CrLf({"[TAVRIX=PUZCOMPLETE]", std::string(100, '#'), "[/TAVRIX=PUZCOMPLETE]"}));
  CompleteLetters();
  PlayUntilScriptEnds();
  EXPECT_EQ(t.screen.CharAt(2, 1), 218) << ScreenDump(t.screen);
  EXPECT_EQ(t.screen.CharAt(11, 39), 217);
}

// Two games run in a row on one player. The second has the same results as the first, so the
// record's play count goes from 1 to 2 and its time stamp moves on, while the best values stay as
// they were.
TEST_F(EndScreens, RetryKeepsThePuzzleAndEscapeGoesBackToTheMenu) {
  CompleteLetters();
  t.keys.Type("R");
  EXPECT_EQ(PlayPuzzle(ctx).go, Go::kPlayNow);
  EXPECT_EQ(sel.selected_puzzle, 1);
  EXPECT_EQ(Text(12, 32, 40), "Loading..");
  CompleteLetters();
  t.keys.Keys({Key::kEscape});
  EXPECT_EQ(PlayPuzzle(ctx).go, Go::kGameSelect);
  EXPECT_EQ(sel.selected_puzzle, 1);
  EXPECT_EQ(Text(3, 19, 29), "|___   ___|");
  EXPECT_EQ(players.player_puzzles[1], "Letters|2|211220260906|40|6|12|1|1");
}

// The old record is beaten on all four marked rows: 40 s against 60, 6 WPM against 3, 1 invalid
// attempt against 3, and 1 bag word against 0. The keyword time of 9 s is better than the new 12 s
// and stays in the record.
TEST_F(EndScreens, EveryImprovedBestIsMarked) {
  WritePlayers(PlayerFile("[P1|Ann|01012026|01012026|100|10|2|3]", {},
                          {"Letters|1|010120260000|60|3|9|3|0"}));
  CompleteLetters();
  Then([&] {
    for (int row = 15; row <= 18; ++row) EXPECT_TRUE(Marked(row)) << row << ScreenDump(t.screen);
    // The cell just after the mark is back in 7 on 0, so the mark's colour does not run into the
    // rest of the row.
    EXPECT_EQ(At(15, 9), (Cell{' ', 7, 0}));
  });
  PlayUntilScriptEnds();
  EXPECT_EQ(players.player_puzzles[1], "Letters|2|211220260905|40|6|9|1|1");
}

// An equal result is not an improvement: one bag word against one earns no mark. Each best is kept
// by itself, so the saved record mixes the old time, speed and keyword time with the new count of
// invalid attempts.
TEST_F(EndScreens, OnlyTheImprovedBestIsMarked) {
  // Slower than before, the same bag words, fewer invalid attempts.
  WritePlayers(PlayerFile("[P1|Ann|01012026|01012026|100|10|2|3]", {},
                          {"Letters|1|010120260000|30|50|9|3|1"}));
  CompleteLetters();
  PlayUntilScriptEnds();
  EXPECT_FALSE(Marked(15));
  EXPECT_FALSE(Marked(16));
  EXPECT_TRUE(Marked(17));
  EXPECT_FALSE(Marked(18));
  EXPECT_EQ(players.player_puzzles[1], "Letters|2|211220260905|30|50|9|1|1");
}

// With no puzzle left to move on to, the ending is a different box with double-line corners (201
// and 188), and the selection stays on puzzle 3.
TEST_F(EndScreens, TheLastFreePlayPuzzleOffersOnlyTheMenu) {
  Choose(0, 3);
  CompleteCatsOrDogs("CATS");
  Then([&] {
    EXPECT_EQ(Text(13, 11, 47), "Free Play (# 3 of 3 ) Small Complete!");
    EXPECT_EQ(Text(18, 50, 72), "Final Free Play Puzzle!");
    EXPECT_EQ(At(18, 50), (Cell{'F', 0, 7}));
    EXPECT_EQ(Text(19, 50, 71), "Any key to to continue");
    EXPECT_EQ(t.screen.CharAt(16, 47), 201);
    EXPECT_EQ(t.screen.CharAt(21, 78), 188);
    EXPECT_EQ(Text(18, 11, 40), "Bag Words: None in this puzzle");
    t.keys.Type("R");  // no retry here: any key leads to the menu
  });
  EXPECT_EQ(PlayPuzzle(ctx).go, Go::kGameSelect);
  EXPECT_EQ(sel.selected_puzzle, 3);
}

// Puzzle 4 stands at position 1 of the collection. Completing it adds the first # to the Trio
// line, and that new mark is what brings the picture, the two extra tunes and the Unlocked text.
TEST_F(EndScreens, AFirstMarkInACollectionUnlocksTheNextPuzzle) {
  Choose(1, 4, 1);
  CompleteCatsOrDogs("DOGS");
  Then([&] {
    EXPECT_EQ(Text(22, 35, 61), "Unlocked a Puzzle: Trio Two") << ScreenDump(t.screen);
    EXPECT_EQ(At(22, 35).fg, 10);
    EXPECT_EQ(Text(12, 60, 64), "  *  ");
    EXPECT_EQ(Text(13, 60, 64), "*****");
    // Colour 18 is 2 (green) plus 16, the part that makes the character blink.
    EXPECT_EQ(At(13, 60), (Cell{'*', 18, 0}));  // blinking green
    EXPECT_EQ(t.screen.CharAt(21, 34), 218);
    EXPECT_EQ(At(21, 34).fg, 7);
    EXPECT_EQ(Text(23, 35, 65), "Press Y to play the next puzzle");
    EXPECT_EQ(Text(24, 35, 65), "Press ESC to return to the menu");
    EXPECT_EQ(Played(),
              (std::vector<std::string>{TuneText(tune::kKeyword), TuneText(tune::kProgress),
                                        TuneText(tune::kUnlocked)}));
    // The selection has moved on already, and the progress is saved.
    EXPECT_EQ(sel.selected_puzzle, 5);
    EXPECT_EQ(sel.collection_position, 2);
    EXPECT_EQ(dir.Read("PLAYER.DAT"),
              PlayerFile("[P1|Ann|01012026|21122026|120|11|3|3]", {"Trio|#"},
                         {"Trio One|1|211220260905|20|3|20|0|0"}));
    // R gives a retry on the free play summary but not here. The next step runs only if the screen
    // is still waiting after it.
    t.keys.Type("R");  // not a key of this screen
  });
  Then([&] { t.keys.Type("y"); });
  EXPECT_EQ(PlayPuzzle(ctx).go, Go::kPlayNow);
  EXPECT_NE(Text(12, 32, 40), "Loading..");  // no loading box on this way
}

// Trio already has two marks, so completing position 1 again adds none. Without a new mark there
// is no picture and no progress or unlock tune, and the text says Next Puzzle in place of
// Unlocked.
TEST_F(EndScreens, AReplayInACollectionNamesTheNextPuzzle) {
  WritePlayers(PlayerFile("[P1|Ann|01012026|01012026|100|10|2|3]", {"Trio|##"}, {}));
  Choose(1, 4, 1);
  CompleteCatsOrDogs("DOGS");
  Then([&] {
    EXPECT_EQ(Text(22, 35, 60), "Next Puzzle: Trio Two     ");
    EXPECT_EQ(At(22, 35).fg, 10);
    EXPECT_EQ(At(21, 34).fg, 10);  // the box takes the colour of the text before it
    EXPECT_EQ(Text(12, 60, 64), "     ");
    EXPECT_EQ(Played(), std::vector<std::string>{TuneText(tune::kKeyword)});
    t.keys.Keys({Key::kEscape});
  });
  EXPECT_EQ(PlayPuzzle(ctx).go, Go::kGameSelect);
  EXPECT_EQ(players.player_collections[1], "Trio|##");
  // Escape does not undo the move: the selection went on to puzzle 5, position 2, when the ending
  // was prepared, whichever key leaves it.
  EXPECT_EQ(sel.selected_puzzle, 5);  // the menus start from the next puzzle
  EXPECT_EQ(sel.collection_position, 2);
}

// Position 3 with two marks present is the case that fills the collection, and it leads through
// two waits: Press a key, then the congratulations.
TEST_F(EndScreens, CompletingACollectionCongratulatesEvenWithSoundOff) {
  for (int sound_on : {1, 0}) {
    SCOPED_TRACE(sound_on);
    // The file is written afresh for each pass, because the first pass saves the third mark. With
    // that mark in place the second pass would count as a replay and never reach the
    // congratulations.
    WritePlayers(PlayerFile("[P1|Ann|01012026|01012026|100|10|2|3]", {"Trio|##"}, {}));
    t.sound.played.clear();
    tunes.sound_on = sound_on;
    Choose(1, 6, 3);
    CompleteCatsOrDogs("DOGS");
    Then([&] {
      EXPECT_EQ(Text(22, 60, 72), "Press a key..") << ScreenDump(t.screen);
      EXPECT_EQ(players.player_collections[1], "Trio|###");
      t.keys.Type("z");
    });
    Then([&] {
      EXPECT_EQ(Text(2, 19, 32), "COLLECTION WON") << ScreenDump(t.screen);
      EXPECT_EQ(At(2, 19).fg, 10);
      EXPECT_EQ(Text(2, 70, 71), "\\/");
      EXPECT_EQ(Text(9, 70, 71), "\\/");
      EXPECT_EQ(Text(6, 1, 5), "*****");
      EXPECT_EQ(Text(16, 10, 25), "Congratulations!");
      EXPECT_EQ(At(16, 10).fg, 7);
      EXPECT_EQ(Text(18, 10, 47), "You have completed the Trio Collection");
      EXPECT_EQ(Text(23, 50, 76), "Press any key to continue..");
      std::vector<std::string> expected;
      // With sound off the keyword and progress tunes drop out, but the collection tune is still
      // expected, so it does not depend on the sound setting.
      if (sound_on == 1) {
        expected = {TuneText(tune::kKeyword), TuneText(tune::kProgress)};
      }
      expected.push_back(TuneText(tune::kCollectionDone));
      EXPECT_EQ(Played(), expected);
      t.keys.Type("z");
    });
    EXPECT_EQ(PlayPuzzle(ctx).go, Go::kGameSelect);
  }
}

// The third mark is already there, so one key goes straight to the menu with no congratulations.
// The empty key script shows that z was taken by a wait and not left over.
TEST_F(EndScreens, TheLastPuzzleOfAPassedCollectionGoesBackAtOnce) {
  WritePlayers(PlayerFile("[P1|Ann|01012026|01012026|100|10|2|3]", {"Trio|###"}, {}));
  Choose(1, 6, 3);
  CompleteCatsOrDogs("DOGS");
  t.keys.Type("z");
  EXPECT_EQ(PlayPuzzle(ctx).go, Go::kGameSelect);
  EXPECT_TRUE(t.keys.Empty());
  EXPECT_EQ(players.player_collections[1], "Trio|###");
}

// The second invalid word, TAS, ends the game. After the 5 second pause the totals go from 100 to
// 105 seconds and from 3 to 5 errors, while the words and completions stay at 10 and 2.
TEST_F(EndScreens, TheInvalidTryLimitEndsTheGameAndSavesOnlyTheTotals) {
  Choose(0, 2);
  t.keys.Pause(5).Type("SAT").Keys({Key::kEnter}).Type("TAS").Keys({Key::kEnter});
  Then([&] {
    EXPECT_EQ(Text(2, 33, 46), "TOO MANY TRIES") << ScreenDump(t.screen);
    EXPECT_EQ(At(2, 33), (Cell{'T', 15, 0}));
    EXPECT_EQ(Text(13, 3, 28), "Invalid try limit reached!");
    EXPECT_EQ(Text(13, 60, 64), "(o.o)");
    EXPECT_EQ(Text(15, 3, 26), "Would you like to retry?");
    EXPECT_EQ(Text(16, 3, 18), "Press Y to Retry");
    EXPECT_EQ(Text(17, 3, 31), "Any other key returns to menu");
    EXPECT_EQ(At(15, 3), (Cell{'W', 7, 0}));
    EXPECT_EQ(t.screen.CharAt(12, 2), 218);
    EXPECT_EQ(t.screen.CharAt(19, 32), 217);
    EXPECT_EQ(dir.Read("PLAYER.DAT"), PlayerFile("[P1|Ann|01012026|21122026|105|10|2|5]", {}, {}));
    t.keys.Type("y");
  });
  EXPECT_EQ(PlayPuzzle(ctx).go, Go::kPlayNow);
  // A retry from this screen shows the menu's banner again, unlike a retry from the summary, which
  // draws the loading box.
  EXPECT_EQ(Text(3, 19, 29), "|___   ___|");
  EXPECT_EQ(sel.selected_puzzle, 2);
}

TEST_F(EndScreens, AnOddWidthFailurePictureIsCentredHalvesToEven) {
  // 40 - 6.5 = 33.5 goes to 34 and 40 - 7.5 = 32.5 to 32, the even neighbours.
  for (const auto& [width, column] : {std::pair{13, 34}, std::pair{15, 32}}) {
    const std::string picture(static_cast<std::size_t>(width), '*');
    std::string graphics = testing::kGraphics;
    // The fixture's text is 14 characters wide and starts at 40 - 7 = 33, so it never meets a
    // half. Widths 13 and 15 do, and they round in opposite directions, which tells rounding to
    // even from plain rounding up or down.
    graphics.replace(graphics.find("TOO MANY TRIES"), 14, picture);
    dir.Write("GRAPHICS.DAT", graphics);
    Choose(0, 2);
    t.keys.Type("SAT").Keys({Key::kEnter}).Type("TAS").Keys({Key::kEnter});
    PlayUntilScriptEnds();
    // One column is read on either side of the picture. Both must be blank, so a picture shifted
    // by a single column fails.
    EXPECT_EQ(Text(2, column - 1, column + width), " " + picture + " ")
        << width << ScreenDump(t.screen);
  }
}

TEST_F(EndScreens, TheTimeLimitScreenAndAnyOtherKey) {
  Choose(0, 2);
  // CATS alone leaves CAT unfound, so the pause runs the game into its limit of 60 seconds. The
  // found word still counts in the totals: 100 + 60 = 160 seconds and 10 + 1 = 11 words.
  t.keys.Type("CATS").Keys({Key::kEnter}).Pause(60);
  Then([&] {
    EXPECT_EQ(Text(2, 2, 12), "OUT OF TIME") << ScreenDump(t.screen);
    EXPECT_EQ(Text(10, 3, 21), "Time Limit Reached!");
    EXPECT_EQ(At(10, 3).fg, 15);
    EXPECT_EQ(Text(12, 3, 26), "Would you like to retry?");
    EXPECT_EQ(At(12, 3).fg, 7);
    EXPECT_EQ(Text(14, 3, 18), "Press Y to Retry");
    EXPECT_EQ(Text(15, 3, 31), "Any other key returns to menu");
    EXPECT_EQ(t.screen.CharAt(9, 2), 218);
    EXPECT_EQ(t.screen.CharAt(16, 32), 217);
    // The time and the word found are added; no completion, no record.
    EXPECT_EQ(players.player_totals[3], 2);
    EXPECT_EQ(dir.Read("PLAYER.DAT"), PlayerFile("[P1|Ann|01012026|21122026|160|11|2|3]", {}, {}));
    t.keys.Type("n");
  });
  EXPECT_EQ(PlayPuzzle(ctx).go, Go::kGameSelect);
}

// A lost game says how far it got, on the first row under the failure box that
// the screen left blank below the offer of the words (or where that would stand),
// so under a taller picture too, else nowhere.
TEST_F(EndScreens, ALostGameSaysHowFarItGot) {
  // The Lost puzzle can end both ways that the cases need: by a pause of 60 seconds, or by two
  // invalid words, TEE and ELT. Bagless has no bag words, so its line must leave out that part of
  // the text.
  WriteCatalogue({{"Lost",
                   "30|0|60|2|0|2|1|2",
                   {"LETTER|2,2|KHU", "LET|2,2|PVU", "TREE|2,4|XVU", "RET|0,0|OU", "TEL|0,0|OU"}},
                  {"Bagless", "10|0|60|2|0|1|1|0", {"CATS|1,1|KHU", "CAT|1,1|PVU"}}},
                 2, "");
  const auto type = [&](std::initializer_list<const char*> words) {
    for (const char* w : words) t.keys.Type(w).Keys({Key::kEnter});
  };
  // Makes the fixture's graphics with a time limit picture of the given height. The last line end
  // is cut off because the replaced text is already followed by its own; keeping both would add a
  // blank line. The picture starts on row 2, so 17 lines reach row 18.
  const auto picture = [](int lines) {
    std::vector<std::string> art(static_cast<std::size_t>(lines), std::string(40, 'X'));
    std::string graphics = testing::kGraphics;
    graphics.replace(graphics.find("OUT OF TIME"), 11, CrLf(art).substr(0, CrLf(art).size() - 2));
    return graphics;
  };
  struct Case {
    const char* what;
    int puzzle;
    std::function<void()> play;
    bool words_key;     // the screen offers the words
    int picture_lines;  // of the time limit's picture; 0 for the fixture's
    int row;            // where the line stands; 0 for nowhere
    std::string text;
  } cases[] = {
      {"out of time, nothing found", 1, [&] { t.keys.Pause(60); }, true, 0, 18,
       "Found 0 of 3 board words, 0 bag words"},
      {"out of time, a board word and both bag words", 1,
       [&] {
         type({"LET", "RET", "TEL"});
         t.keys.Pause(60);
       },
       true, 0, 18, "Found 1 of 3 board words, 2 bag words"},
      {"out of tries, one bag word", 1,
       [&] {
         type({"RET", "LETTER", "TEE", "ELT"});
       },
       true, 0, 21, "Found 1 of 3 board words, 1 bag word"},
      {"a puzzle without bag words", 2,
       [&] {
         type({"CATS"});
         t.keys.Pause(60);
       },
       true, 0, 18, "Found 1 of 2 board words"},
      // The screen is laid out as if it offered them.
      {"no offer of the words", 1, [&] { t.keys.Pause(60); }, false, 0, 18,
       "Found 0 of 3 board words, 0 bag words"},
      // The offer of the words under the picture, and the line under it.
      {"a picture down to row 18", 1, [&] { t.keys.Pause(60); }, true, 17, 20,
       "Found 0 of 3 board words, 0 bag words"},
      {"a picture down to row 22", 1, [&] { t.keys.Pause(60); }, false, 21, 24,
       "Found 0 of 3 board words, 0 bag words"},
      {"a picture down to row 24", 1, [&] { t.keys.Pause(60); }, false, 23, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dir.Write("GRAPHICS.DAT", c.picture_lines > 0 ? picture(c.picture_lines) : testing::kGraphics);
    // The callback is cleared first, since one set by an earlier case would otherwise remain and
    // the offer would appear in a case that expects none.
    ctx.show_words = nullptr;
    if (c.words_key) ctx.show_words = [](const std::vector<PuzzleWord>&) {};
    Choose(0, c.puzzle);
    c.play();
    Then([&] {
      for (int row = 1; row <= 25; ++row) {
        const std::string line = Text(row, 1, 80);
        if (row == c.row) {
          // The line begins in column 3: two blanks, the text, then padding to 78 characters make
          // up the full 80 columns, so nothing else may stand on that row.
          EXPECT_EQ(line, "  " + c.text + std::string(78 - c.text.size(), ' '))
              << ScreenDump(t.screen);
          EXPECT_EQ(At(row, 3), (Cell{'F', 7, 0}));
        } else {
          // A case with row 0 takes this branch for all 25 rows, which is how it proves that the
          // line is left out altogether.
          EXPECT_EQ(line.find("Found"), std::string::npos) << row << ScreenDump(t.screen);
        }
      }
      t.keys.Type("n");
    });
    EXPECT_EQ(PlayPuzzle(ctx).go, Go::kGameSelect);
  }
}

TEST_F(EndScreens, AFailedSaveIsToldAndTheNextSaveWritesEverything) {
  // Only the rename step fails, and just for the next save. The old PLAYER.DAT therefore has to be
  // found unchanged below, and the later save can succeed.
  files.FailNext(testing::FailingOps::Step::kRename, ENOSPC);
  CompleteLetters();
  Then([&] {
    EXPECT_EQ(Text(24, 2, 50), " Cannot save PLAYER.DAT: No space left on device ")
        << ScreenDump(t.screen);
    EXPECT_EQ(dir.Read("PLAYER.DAT"), testing::kPlayerFile);
    t.keys.Type("x");  // the notice goes, the screen goes on
  });
  Then([&] {
    // The notice covered columns 2 to 50, but only 2 to 47 must be blank afterwards: the left
    // border of the summary box stands in column 48 and is back in its place.
    EXPECT_EQ(Text(24, 2, 47), std::string(46, ' '));
    EXPECT_EQ(Text(21, 50, 73), "Press; Y for next puzzle");
    t.keys.Keys({Key::kEscape});
  });
  EXPECT_EQ(PlayPuzzle(ctx).go, Go::kGameSelect);
  Choose(0, 3);
  CompleteCatsOrDogs("CATS");
  t.keys.Type("x");
  EXPECT_EQ(PlayPuzzle(ctx).go, Go::kGameSelect);
  // The first game was kept in memory although its save failed. The totals hold both games, 100 +
  // 40 + 20 = 160 seconds and 10 + 4 + 2 = 16 words, and the Letters record keeps the time of its
  // own game.
  EXPECT_EQ(dir.Read("PLAYER.DAT"),
            PlayerFile("[P1|Ann|01012026|21122026|160|16|4|4]", {},
                       {"Letters|1|211220260905|40|6|12|1|1", "Small|1|211220260906|20|6|20|0|0"}));
}

// The words as the words screen is given them: kind (K, B or O), + found or -
// missed, and the word.
std::string WordList(const std::vector<PuzzleWord>& words) {
  std::string list;
  for (const PuzzleWord& w : words) {
    const char kind = w.kind == PuzzleWordKind::kKeyword ? 'K'
                      : w.kind == PuzzleWordKind::kBag   ? 'O'
                                                         : 'B';
    // The separator is made a std::string first: adding a char to a plain literal would move the
    // pointer instead of joining text.
    list += std::string(list.empty() ? "" : " ") + kind + (w.found ? "+" : "-") + w.word;
  }
  return list;
}

// W on an end screen shows the words (here a stand-in that scribbles over the
// screen), then the same screen is back as it was, its keys still working, and
// nothing saved or played again.
TEST_F(EndScreens, WShowsThePuzzlesWordsAndEachEndScreenComesBackAsItWas) {
  std::vector<std::string> shown;
  // Wiping the screen and leaving the cursor elsewhere makes the check strict, as anything seen
  // afterwards must have been put back by the end screen itself.
  ctx.show_words = [&](const std::vector<PuzzleWord>& words) {
    shown.push_back(WordList(words));
    t.screen.ClearScreen();
    t.screen.Write("the words screen");
  };
  // The expected order is the keyword, the board words, then the bag words. TEL was never typed,
  // so it comes as missed.
  const std::string letters = "K+LETTER B+LET B+TREE O+RET O-TEL";
  struct Case {
    const char* what;
    int collection, puzzle, position;
    std::string player_file;  // "" for the fixture's
    std::function<void()> play;
    int words_row, words_col;  // where "Press W for the words" stands
    std::string words;
    std::string leave;  // the key that leaves it
    Go go;
  } cases[] = {
      {"free play, a next puzzle", 0, 1, 0, "", [&] { CompleteLetters(); }, 22, 11, letters, "y",
       Go::kPlayNow},
      {"free play, the last puzzle", 0, 3, 0, "", [&] { CompleteCatsOrDogs("CATS"); }, 22, 11,
       "K+CATS B+CAT", "R", Go::kGameSelect},
      {"a collection, a next puzzle", 1, 4, 1, "", [&] { CompleteCatsOrDogs("DOGS"); }, 22, 11,
       "K+DOGS", "y", Go::kPlayNow},
      {"a collection passed before, its last puzzle", 1, 6, 3,
       PlayerFile("[P1|Ann|01012026|01012026|100|10|2|3]", {"Trio|###"}, {}),
       [&] { CompleteCatsOrDogs("DOGS"); }, 22, 11, "K+DOGS", "x", Go::kGameSelect},
      {"the time limit", 0, 2, 0, "", [&] { t.keys.Pause(60); }, 17, 3, "K-CATS B-CAT", "x",
       Go::kGameSelect},
      {"the try limit", 0, 2, 0, "",
       [&] {
         // The hint on F3 counts as one invalid attempt and SAT as the second, which reaches the
         // limit of two. CAT was found before that, so it is listed with a plus.
         t.keys.Type("CAT").Keys({Key::kEnter, Key::kF3}).Type("SAT").Keys({Key::kEnter});
       },
       20, 3, "K-CATS B+CAT", "y", Go::kPlayNow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from its own player file, because completions saved by earlier cases would
    // change which ending appears, as with the marks of the Trio collection.
    WritePlayers(c.player_file.empty() ? testing::kPlayerFile : c.player_file);
    Choose(c.collection, c.puzzle, c.position);
    shown.clear();
    t.sound.played.clear();
    c.play();
    // These are filled in the first step and compared in the later ones. They must outlive the
    // PlayPuzzle call at the end of the pass, since the steps hold them by reference.
    std::string screen, saved;
    std::vector<std::string> played;
    Then([&] {
      EXPECT_EQ(Text(c.words_row, c.words_col, c.words_col + 20), "Press W for the words")
          << ScreenDump(t.screen);
      EXPECT_EQ(At(c.words_row, c.words_col), (Cell{'P', 7, 0}));
      screen = ScreenDump(t.screen);
      saved = dir.Read("PLAYER.DAT");
      played = Played();
      t.keys.Type("w");
    });
    Then([&] {
      EXPECT_EQ(shown, std::vector<std::string>{c.words});
      EXPECT_EQ(ScreenDump(t.screen), screen);
      // W is pressed a second time, now as a capital, to show that the screen went back to waiting
      // for keys and that both cases of the letter work.
      t.keys.Type("W");
    });
    Then([&] {
      EXPECT_EQ(shown.size(), 2u);
      EXPECT_EQ(ScreenDump(t.screen), screen);
      EXPECT_EQ(dir.Read("PLAYER.DAT"), saved);
      EXPECT_EQ(Played(), played);
      t.keys.Type(c.leave);
    });
    // The leaving key must still mean what it does without W: y starts the next puzzle or a retry,
    // and R on the last free play puzzle is just any key.
    EXPECT_EQ(PlayPuzzle(ctx).go, c.go);
  }
}

// Both waits here accept any key, so W has to be picked out before that rule applies. Otherwise w
// would leave the Press a key screen and W the congratulations.
TEST_F(EndScreens, WWorksBeforeAndOnTheCongratulations) {
  int shown = 0;
  ctx.show_words = [&](const std::vector<PuzzleWord>& words) {
    EXPECT_EQ(WordList(words), "K+DOGS");
    ++shown;
    t.screen.ClearScreen();
  };
  WritePlayers(PlayerFile("[P1|Ann|01012026|01012026|100|10|2|3]", {"Trio|##"}, {}));
  Choose(1, 6, 3);
  CompleteCatsOrDogs("DOGS");
  std::string screen;
  Then([&] {
    EXPECT_EQ(Text(22, 60, 72), "Press a key..") << ScreenDump(t.screen);
    screen = ScreenDump(t.screen);
    t.keys.Type("w");
  });
  Then([&] {
    EXPECT_EQ(ScreenDump(t.screen), screen);
    t.keys.Type("z");
  });
  Then([&] {
    EXPECT_EQ(Text(16, 10, 25), "Congratulations!");
    EXPECT_EQ(Text(24, 50, 70), "Press W for the words");
    EXPECT_EQ(Text(23, 50, 76), "Press any key to continue..");
    screen = ScreenDump(t.screen);
    t.keys.Type("W");
  });
  Then([&] {
    EXPECT_EQ(ScreenDump(t.screen), screen);
    // Each tune appears once although both screens came back after the words, so putting a screen
    // back does not repeat its sound.
    EXPECT_EQ(Played(),
              (std::vector<std::string>{TuneText(tune::kKeyword), TuneText(tune::kProgress),
                                        TuneText(tune::kCollectionDone)}));
    t.keys.Type("z");
  });
  EXPECT_EQ(PlayPuzzle(ctx).go, Go::kGameSelect);
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(players.player_collections[1], "Trio|###");
}

// Keys already waiting when the puzzle ends were typed for the play screen: each
// end screen drops them as it first waits, so its result is seen, and takes the
// keys typed after it is shown.
TEST_F(EndScreens, KeysQueuedBehindTheLastWordNeverSkipAnEndScreen) {
  // TypeAhead places keys that are already waiting when the screen appears, unlike Type, which
  // stands for keys pressed while it is shown. The whole test rests on that difference.
  const auto queued = [&](std::initializer_list<std::string> ahead) {
    for (const std::string& k : ahead) t.keys.TypeAhead(k);
  };
  struct Case {
    const char* what;
    int collection, puzzle, position;
    std::string player_file;
    std::function<void()> play;  // the game, keys queued behind its end
    int row, col;
    std::string shown;  // what the end screen shows while it waits
    std::string key;    // then typed
    Go go;
  } cases[] = {
      {"completion with a next puzzle", 0, 1, 0, "",
       [&] {
         // Each queued key would leave the summary by itself: r for a retry, y for the next
         // puzzle, Escape for the menu. If r were taken, the result would be kPlayNow and not the
         // expected kGameSelect.
         CompleteLetters();
         queued({"r", "y", Key::kEscape});
       },
       21, 50, "Press; Y for next puzzle", Key::kEscape, Go::kGameSelect},
      {"completion of the last free-play puzzle", 0, 3, 0, "",
       [&] {
         CompleteCatsOrDogs("CATS");
         queued({"x", "x"});
       },
       18, 50, "Final Free Play Puzzle!", "x", Go::kGameSelect},
      {"the try limit", 0, 2, 0, "",
       [&] {
         t.keys.Type("SAT").Keys({Key::kEnter}).Type("TAS").Keys({Key::kEnter});
         // Either queued key would count as any other key and return to the menu, so the expected
         // kPlayNow can come only from the y typed later.
         queued({"C", "x"});
       },
       13, 3, "Invalid try limit reached!", "y", Go::kPlayNow},
      {"a collection's next puzzle", 1, 4, 1, "",
       [&] {
         CompleteCatsOrDogs("DOGS");
         queued({"y", "y"});
       },
       23, 35, "Press Y to play the next puzzle", Key::kEscape, Go::kGameSelect},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WritePlayers(c.player_file.empty() ? testing::kPlayerFile : c.player_file);
    Choose(c.collection, c.puzzle, c.position);
    c.play();
    // The checks live inside a step that would not run if the screen were skipped. The flag turns
    // that silence into a failure.
    bool seen = false;
    Then([&] {
      EXPECT_EQ(Text(c.row, c.col, c.col + static_cast<int>(c.shown.size()) - 1), c.shown)
          << ScreenDump(t.screen);
      seen = true;
      t.keys.Type(c.key);
    });
    EXPECT_EQ(PlayPuzzle(ctx).go, c.go);
    ASSERT_TRUE(seen) << "the end screen was skipped";
  }
}

TEST_F(EndScreens, KeysQueuedBehindTheLastWordNeverSkipTheCongratulations) {
  WritePlayers(PlayerFile("[P1|Ann|01012026|01012026|100|10|2|3]", {"Trio|##"}, {}));
  Choose(1, 6, 3);
  CompleteCatsOrDogs("DOGS");
  t.keys.TypeAhead("z");
  t.keys.TypeAhead("z");
  Then([&] {
    EXPECT_EQ(Text(22, 60, 72), "Press a key..") << ScreenDump(t.screen);
    // One z leaves this wait, and the one queued behind it must be dropped by the congratulations
    // when they first wait. Keys are therefore cleared at each new screen, not just once at the
    // end of the game.
    t.keys.Type("z");
    t.keys.TypeAhead("z");  // pressed twice before the congratulations are drawn
  });
  bool seen = false;
  Then([&] {
    EXPECT_EQ(Text(16, 10, 25), "Congratulations!") << ScreenDump(t.screen);
    seen = true;
    t.keys.Type("z");
  });
  EXPECT_EQ(PlayPuzzle(ctx).go, Go::kGameSelect);
  EXPECT_TRUE(seen) << "the congratulations were skipped";
}

// The notice of a failed save waits for a key typed once it is shown; the end
// screen then waits for its own.
TEST_F(EndScreens, KeysQueuedBehindTheLastWordNeverSkipTheSaveNotice) {
  files.FailNext(testing::FailingOps::Step::kRename, ENOSPC);
  CompleteLetters();
  // Two keys are queued because there are two waits to skip, the notice and the summary. A y that
  // reached the summary would move the selection to puzzle 2, which the last check rules out.
  t.keys.TypeAhead("y");
  t.keys.TypeAhead("y");
  Then([&] {
    EXPECT_EQ(Text(24, 2, 50), " Cannot save PLAYER.DAT: No space left on device ")
        << ScreenDump(t.screen);
    t.keys.Type("x");
  });
  bool seen = false;
  Then([&] {
    EXPECT_EQ(Text(24, 2, 47), std::string(46, ' '));
    EXPECT_EQ(Text(21, 50, 73), "Press; Y for next puzzle");
    seen = true;
    t.keys.Keys({Key::kEscape});
  });
  EXPECT_EQ(PlayPuzzle(ctx).go, Go::kGameSelect);
  EXPECT_TRUE(seen) << "the summary was skipped";
  EXPECT_EQ(sel.selected_puzzle, 1);
}

// A picture taller than the shipped ones: the offer of the words takes the next
// row the screen left blank, or none; with it or without it, every other cell is
// as the screen draws it when the program cannot show the words.
TEST_F(EndScreens, TheOfferOfTheWordsYieldsToATallPicture) {
  // Lines of '#' of a width, as a picture section.
  const auto picture = [](const std::string& tag, int lines, int width) {
    std::vector<std::string> section{"[" + tag + "]"};
    for (int i = 0; i < lines; ++i) section.emplace_back(static_cast<std::size_t>(width), '#');
    section.push_back("[/" + tag + "]");
    return testing::CrLf(section);
  };
  struct Case {
    const char* what;
    std::string graphics;  // put before the fixture's pictures, so read first
    int collection, puzzle, position;
    std::string player_file;
    std::function<void()> play;
    int words_row;  // 0: offered nowhere
    int words_col;
  } cases[] = {
      {"completion, rows 3 to 22 from column 25", picture("TAVRIX=PUZCOMPLETE", 20, 30), 0, 1, 0,
       "", [&] { CompleteLetters(); }, 23, 11},
      {"completion, rows 3 to 24", picture("TAVRIX=PUZCOMPLETE", 22, 30), 0, 1, 0, "",
       [&] { CompleteLetters(); }, 0, 11},
      {"the time limit, rows 2 to 17", picture("TAVRIX=PUZFAILTIME", 16, 40), 0, 2, 0, "",
       [&] { t.keys.Pause(60); }, 18, 3},
      {"the try limit, rows 2 to 20 from column 10", picture("TAVRIX=PUZFAILINV", 19, 60), 0, 2, 0,
       "", [&] { t.keys.Type("SAT").Keys({Key::kEnter}).Type("TAS").Keys({Key::kEnter}); }, 21, 3},
      {"the congratulations, ticks down column 70", picture("TAVRIX=TICK", 16, 1), 1, 6, 3,
       PlayerFile("[P1|Ann|01012026|01012026|100|10|2|3]", {"Trio|##"}, {}),
       [&] {
         // The congratulations come only after the Press a key wait, so z is needed for the
         // compared screen to be the right one. The offer would cover columns 50 to 70 there, and
         // its last letter would fall in the column of the ticks.
         CompleteCatsOrDogs("DOGS");
         t.keys.Type("z");
       },
       0, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dir.Write("GRAPHICS.DAT", c.graphics + testing::kGraphics);
    // Each case is played twice, first without a words callback and then with one, and the two
    // final screens are compared cell by cell.
    Console screens[2];
    for (int offered = 0; offered < 2; ++offered) {
      if (offered == 1) {
        ctx.show_words = [](const std::vector<PuzzleWord>&) {};
      } else {
        ctx.show_words = nullptr;
      }
      // The second run must start from the same player file as the first. Saved results would
      // otherwise change the ending itself, for example by filling the Trio collection, and the
      // screens would differ for a reason other than the offer.
      WritePlayers(c.player_file.empty() ? testing::kPlayerFile : c.player_file);
      Choose(c.collection, c.puzzle, c.position);
      c.play();
      PlayUntilScriptEnds();
      screens[offered] = t.screen;
    }
    const std::string offer = "Press W for the words";
    for (int row = 1; row <= kRows; ++row) {
      for (int col = 1; col <= kCols; ++col) {
        // The position of the cell within the offer's text: with the text starting in column 11,
        // column 13 gives k = 2, the letter e. A words_row of 0 matches no row, so then the two
        // screens must agree everywhere.
        const int k = col - c.words_col;
        const bool in_offer = row == c.words_row && k >= 0 && k < static_cast<int>(offer.size());
        if (in_offer) {
          // The offer may use only cells that were blank without it, so it never covers part of a
          // picture or box.
          EXPECT_EQ(screens[0].CharAt(row, col), ' ') << row << "," << col;
          EXPECT_EQ(screens[1].At(row, col),
                    (Cell{static_cast<std::uint8_t>(offer[static_cast<std::size_t>(k)]), 7, 0}));
        } else {
          EXPECT_EQ(screens[1].At(row, col), screens[0].At(row, col)) << row << "," << col << "\n"
                                                                      << ScreenDump(screens[1]);
        }
      }
    }
  }
}

// Without a way to show the words, W is a key like any other and no line offers it.
TEST_F(EndScreens, WithoutAWordsScreenWIsAnyOtherKey) {
  Choose(0, 3);
  CompleteCatsOrDogs("CATS");
  Then([&] {
    // The 21 blanks are exactly the place and length of the offer on a completion screen.
    EXPECT_EQ(Text(22, 11, 31), std::string(21, ' '));
    t.keys.Type("w");
  });
  EXPECT_EQ(PlayPuzzle(ctx).go, Go::kGameSelect);
}

// A hint costs what an invalid attempt costs: in the summary, the errors of the
// totals and the record's fewest invalid attempts.
TEST_F(EndScreens, AHintedGameCountsTheHintAsAnInvalidAttempt) {
  WritePlayers(
      PlayerFile("[P1|Ann|01012026|01012026|100|10|2|3]", {}, {"Small|1|010120260000|30|4|9|2|0"}));
  Choose(0, 3);
  // The keyword comes at 20 s, later than the record's 9 s, so 9 stays. The hint is the only
  // invalid attempt, which beats the old count of 2 and raises the total errors from 3 to 4.
  t.keys.Pause(20)
      .Keys({Key::kF3})
      .Type("CATS")
      .Keys({Key::kEnter})
      .Type("CAT")
      .Keys({Key::kEnter});
  Then([&] {
    EXPECT_EQ(Text(17, 11, 41), "Invalid/Duplicate Attempts: 1  ") << ScreenDump(t.screen);
    EXPECT_TRUE(Marked(17));  // fewer than the record's two
    EXPECT_EQ(dir.Read("PLAYER.DAT"), PlayerFile("[P1|Ann|01012026|21122026|120|12|3|4]", {},
                                                 {"Small|2|211220260905|20|6|9|1|0"}));
    t.keys.Type("x");
  });
  EXPECT_EQ(PlayPuzzle(ctx).go, Go::kGameSelect);
}

// The words view is drawn over the end screen, which is put back as it was, not
// drawn again: a picture file gone meanwhile leaves it whole.
TEST_F(EndScreens, TheEndScreenIsPutBackAfterTheWordsNotDrawnAgain) {
  ctx.show_words = [&](const std::vector<PuzzleWord>&) {
    // With the file gone, drawing the screen again could not bring the picture back, so an equal
    // screen afterwards proves that the saved cells were restored.
    std::filesystem::remove(dir.Path() / "GRAPHICS.DAT");
    t.screen.ClearScreen();
  };
  CompleteLetters();
  std::string before;
  Then([&] {
    before = ScreenDump(t.screen);
    // Makes sure that the picture was there in the first place. If it were missing from both
    // dumps, the comparison below would prove nothing.
    EXPECT_NE(before.find("**** PUZZLE COMPLETE ****"), std::string::npos) << before;
    t.keys.Type("w");
  });
  Then([&] {
    EXPECT_EQ(ScreenDump(t.screen), before);
    t.keys.Keys({Key::kEscape});
  });
  EXPECT_EQ(PlayPuzzle(ctx).go, Go::kGameSelect);
}

// A click on a text of an end screen that names a key presses that key; a click on
// any other text does nothing.
TEST_F(EndScreens, AClickOnAKeyTheScreenNamesPressesIt) {
  // In the first three cases a text that names no key is clicked before one that does. If the
  // first click acted as a key, or the second did not, the outcome or the selected puzzle would be
  // wrong.
  struct Case {
    const char* what;
    int puzzle;
    std::function<void(EndScreens&)> play;
    std::vector<std::string> clicks;  // texts clicked, in order (found on the screen)
    Go go;
    int selected_after;
  } cases[] = {
      {"the next puzzle offered",
       1,
       [](EndScreens& f) { f.CompleteLetters(); },
       {"Speed:", "Press; Y for next puzzle"},
       Go::kPlayNow,
       2},
      {"retry offered",
       1,
       [](EndScreens& f) { f.CompleteLetters(); },
       {"Time Taken", "R to retry this puzzle"},
       Go::kPlayNow,
       1},
      {"the try limit: retry",
       2,
       [](EndScreens& f) {
         f.t.keys.Type("SAT").Keys({Key::kEnter}).Type("TAS").Keys({Key::kEnter});
       },
       {"Would you like to retry?", "Press Y to Retry"},
       Go::kPlayNow,
       2},
      {"the try limit: any other key",
       2,
       [](EndScreens& f) {
         f.t.keys.Type("SAT").Keys({Key::kEnter}).Type("TAS").Keys({Key::kEnter});
       },
       {"Any other key returns to menu"},
       Go::kGameSelect,
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Choose(0, c.puzzle);
    c.play(*this);
    Then([&] {
      // All the texts are looked up on the screen as it stands now, and the clicks are queued in
      // order before the game handles the first one.
      for (const std::string& text : c.clicks) {
        bool found = false;
        for (int row = 1; row <= 25 && !found; ++row) {
          const std::size_t at = testing::Row(t.screen, row).find(text);
          if (at == std::string::npos) continue;
          // The index from find counts from 0 and columns from 1, hence the + 1; half the length
          // then leads to the middle. A 24 character text starting in column 50 has index 49, so
          // the click falls on 49 + 1 + 12 = 62.
          t.keys.Click(row, static_cast<int>(at) + 1 + static_cast<int>(text.size()) / 2);
          found = true;
        }
        EXPECT_TRUE(found) << text << "\n" << ScreenDump(t.screen);
      }
    });
    EXPECT_EQ(PlayPuzzle(ctx).go, c.go);
    EXPECT_EQ(sel.selected_puzzle, c.selected_after);
  }
}

}  // namespace
}  // namespace tavrix
