// Today's puzzle on the play screen and its end screen: named as the daily puzzle
// of its day, played like any puzzle, kept as an ordinary record named by its day,
// and ended with the streak, a retry and the way back (nothing comes after it).
#include <gtest/gtest.h>

#include "console/keys.h"
#include "play/play_fixture.h"

namespace tavrix {
namespace {

using testing::CrLf;
using testing::ScreenDump;

// The fake clock's day is Monday 2026-12-21.
DailyBlock Today() {
  const std::string name = "Daily 2026-12-21";
  return {CalendarDate{2026, 12, 21}, name,
          CrLf({"{" + name + "|8|0|0|0|0|3|0|2", "The daily puzzle of 2026-12-21.", "-",
                "15000700000007", "LETTER|2,2|KHU", "LET|2,2|PVU", "TREE|2,4|XVU", "RET|0,0|OU",
                "TEL|0,0|OU", "{/" + name + "}"})};
}

struct DailyPlay : testing::PlayFixture {
  void SetUp() override {
    PlayFixture::SetUp();
    Choose(1, 5, 2);  // what the lists chose last stays as it was
    sel.daily = Today();
  }
  // All three board words in 40 seconds, with one bag word and one invalid try.
  void Complete(double seconds = 40) {
    t.keys.Pause(seconds / 2).Type("LETTER").Keys({Key::kEnter}).Pause(seconds / 2);
    t.keys.Type("TEE").Keys({Key::kEnter}).Type("RET").Keys({Key::kEnter});
    t.keys.Type("LET").Keys({Key::kEnter}).Type("TREE").Keys({Key::kEnter});
  }
};

TEST_F(DailyPlay, ThePanelNamesTheDailyPuzzleWithItsDay) {
  PlayUntilScriptEnds();
  EXPECT_EQ(Text(2, 48, 79), "Daily Puzzle: 2026-12-21        ") << ScreenDump(t.screen);
  EXPECT_EQ(At(2, 48), (Cell{'D', 0, 7}));
  EXPECT_EQ(Text(4, 48, 79), "Puzzle: (Mon) Daily 2026-12-21  ");
  EXPECT_EQ(Text(5, 48, 67), "Difficulty: 8 - Easy");
  EXPECT_EQ(Text(6, 48, 65), "Time Elapsed: 0:00");
  EXPECT_EQ(Text(7, 48, 66), "Invalid Attempts: 0");
  EXPECT_EQ(Text(8, 48, 67), "Board Words: 0 of 3 ");
  EXPECT_EQ(Text(9, 48, 66), "Bag Words: 0 of  2 ");
  EXPECT_EQ(Text(13, 64, 75), "F2- Word Bag");
}

TEST_F(DailyPlay, ACompletedDailyPuzzleIsAnOrdinaryRecordAndOffersARetryOrTheMenu) {
  Complete();
  Then([&] {
    EXPECT_EQ(Text(13, 11, 44), "Daily Puzzle: 2026-12-21 Complete!") << ScreenDump(t.screen);
    EXPECT_EQ(At(13, 11), (Cell{'D', 0, 7}));
    EXPECT_EQ(Text(15, 11, 27), "Time Taken: 0:40 ");
    EXPECT_EQ(Text(18, 11, 29), "Bag Words: 1 of 2  ");
    EXPECT_EQ(Text(19, 50, 72), " Streak: 1 day, best 1 ");
    EXPECT_EQ(At(19, 50), (Cell{' ', 0, 7}));
    EXPECT_EQ(Text(21, 50, 77), "R to retry this puzzle      ");
    EXPECT_EQ(Text(22, 50, 70), "ESC to return to menu");
    EXPECT_EQ(Text(23, 49, 77), " S to share the result       ");
    EXPECT_EQ(t.screen.CharAt(17, 48), 218);
    EXPECT_EQ(t.screen.CharAt(25, 78), 217);
    EXPECT_EQ(
        dir.Read("PLAYER.DAT"),
        CrLf({"[P1|Ann|01012026|21122026|140|14|3|4]", "{COLLECTIONS}", "{/COLLECTIONS}",
              "{PUZZLES}", "Daily 2026-12-21|1|211220260905|40|6|20|1|1", "{/PUZZLES}", "[/P1]"}));
    t.keys.Type("y").Type("N").Keys({Key::kEnter, Key::kSpace});  // no next puzzle here
  });
  Then([&] {
    EXPECT_EQ(Text(21, 50, 77), "R to retry this puzzle      ");
    t.keys.Type("r");
  });
  EXPECT_EQ(PlayPuzzle(ctx).go, Go::kPlayNow);
  EXPECT_EQ(Text(12, 32, 40), "Loading..");
  ASSERT_TRUE(sel.daily) << "a retry plays today's puzzle again";
  EXPECT_EQ(sel.daily->name, "Daily 2026-12-21");
  EXPECT_EQ(sel.selected_collection, 1);
  EXPECT_EQ(sel.selected_puzzle, 5);
  EXPECT_EQ(sel.collection_position, 2);

  // Faster the second time: the best time and speed are marked as for any puzzle.
  Complete(20);
  Then([&] {
    EXPECT_EQ(Text(15, 3, 8), "RECORD") << ScreenDump(t.screen);
    EXPECT_EQ(Text(16, 3, 8), "RECORD");
    EXPECT_EQ(Text(17, 3, 8), "      ");
    EXPECT_EQ(Text(19, 50, 72), " Streak: 1 day, best 1 ") << "one record a day";
    t.keys.Keys({Key::kEscape});
  });
  EXPECT_EQ(PlayPuzzle(ctx).go, Go::kGameSelect);
  EXPECT_EQ(players.player_puzzles.Count(), 1);
  EXPECT_EQ(players.player_puzzles[1], "Daily 2026-12-21|2|211220260906|20|12|20|1|1");
  EXPECT_EQ(Text(3, 19, 29), "|___   ___|") << "the menu's banner";
}

TEST_F(DailyPlay, TheEndScreenCountsTheDaysBefore) {
  WritePlayers(
      CrLf({"[P1|Ann|01012026|01012026|100|10|2|3]", "{COLLECTIONS}", "{/COLLECTIONS}", "{PUZZLES}",
            "Daily 2026-12-19|1|x|60|3|9|3|0", "Daily 2026-12-20|1|x|60|3|9|3|0",
            "Letters|4|x|60|3|9|3|0", "Daily 2026-11-01|1|x|60|3|9|3|0",
            "Daily 2026-11-02|1|x|60|3|9|3|0", "Daily 2026-11-03|1|x|60|3|9|3|0",
            "Daily 2026-11-04|1|x|60|3|9|3|0", "{/PUZZLES}", "[/P1]"}));
  Complete();
  Then([&] {
    EXPECT_EQ(Text(19, 50, 73), " Streak: 3 days, best 4 ") << ScreenDump(t.screen);
    t.keys.Keys({Key::kEscape});
  });
  EXPECT_EQ(PlayPuzzle(ctx).go, Go::kGameSelect);
  EXPECT_EQ(players.player_puzzles[8], "Daily 2026-12-21|1|211220260905|40|6|20|1|1");
}

// With 999 daily puzzles done up to yesterday, today's makes a streak of 1000: it
// takes the short form inside the box, the numbers whole; longer, a second row.
TEST_F(DailyPlay, ALongStreakKeepsItsNumbersWhole) {
  const long long today = DaysSinceEpoch(CalendarDate{2026, 12, 21});
  const struct {
    int days;
    const char* row19;
    const char* row20;
  } cases[] = {
      {999, " Streak: 1000 d, best 1000 ", ""},
      {99999, " Streak: 100000 days ", " best 100000 "},
  };
  for (const auto& c : cases) {
    std::string records;
    for (long long d = today - c.days; d < today; ++d) {
      records += "Daily " + IsoDateText(DateOfDay(d)) + "|1|x|60|3|9|3|0\r\n";
    }
    WritePlayers(
        "[P1|Ann|01012026|01012026|100|10|2|3]\r\n{COLLECTIONS}\r\n{/COLLECTIONS}\r\n"
        "{PUZZLES}\r\n" +
        records + "{/PUZZLES}\r\n[/P1]\r\n");
    Complete();
    Then([&] {
      // Each row to the box's edge: the streak's text, then blanks.
      const auto padded = [](std::string text) {
        text.resize(27, ' ');
        return text;
      };
      EXPECT_EQ(Text(19, 50, 76), padded(c.row19)) << ScreenDump(t.screen);
      EXPECT_EQ(Text(20, 50, 76), padded(c.row20));
      t.keys.Keys({Key::kEscape});
    });
    EXPECT_EQ(PlayPuzzle(ctx).go, Go::kGameSelect);
  }
}

// S offers the result line to the clipboard and shows it on the free row under the
// title; after the words are shown it is there again. Without Unicode its marks are
// ASCII.
TEST_F(DailyPlay, SSharesTheResultWithoutAWordOnTheClipboardAndTheScreen) {
  struct Case {
    bool unicode;
    std::string text;   // code page 437
    std::string shown;  // the screen's cells as text
  } cases[] = {
      {true, "Tavrix 2026-12-21  \xfe\xfe\xfe  0:40  1 try  0 hints  1 bag  streak 1",
       "Tavrix 2026-12-21  ■■■  0:40  1 try  0 hints  1 bag  streak 1"},
      {false, "Tavrix 2026-12-21  ###  0:40  1 try  0 hints  1 bag  streak 1",
       "Tavrix 2026-12-21  ###  0:40  1 try  0 hints  1 bag  streak 1"},
  };
  for (const Case& c : cases) {
    t.display.unicode = c.unicode;
    t.display.clipboard.clear();
    WritePlayers(testing::kPlayerFile);
    ctx.show_words = [&](const std::vector<PuzzleWord>&) { t.screen.ClearScreen(); };
    Complete();
    Then([&] {
      EXPECT_EQ(Text(14, 2, 79), std::string(78, ' ')) << "nothing before S";
      EXPECT_TRUE(t.display.clipboard.empty());
      t.keys.Type("S");
    });
    Then([&] {
      EXPECT_EQ(t.display.clipboard, std::vector<std::string>{c.text});
      EXPECT_EQ(Text(14, 2, 79), c.shown + std::string(78 - c.text.size(), ' '))
          << ScreenDump(t.screen);
      EXPECT_EQ(At(14, 2).fg, 15);
      t.keys.Type("W");
    });
    Then([&] {
      EXPECT_EQ(Text(14, 2, 79), c.shown + std::string(78 - c.text.size(), ' '))
          << "again after the words\n"
          << ScreenDump(t.screen);
      t.keys.Type("s");
    });
    Then([&] {
      EXPECT_EQ(t.display.clipboard.size(), 2U) << "offered again";
      t.keys.Keys({Key::kEscape});
    });
    EXPECT_EQ(PlayPuzzle(ctx).go, Go::kGameSelect);
  }
}

// C on the daily ending shows the calendar, then the ending as it was, the result
// line too; without a way to show it, C is not offered.
TEST_F(DailyPlay, CShowsTheCalendarAndThenTheEndingAgain) {
  int shown = 0;
  ctx.show_calendar = [&] {
    ++shown;
    t.screen.ClearScreen();
  };
  Complete();
  Then([&] {
    EXPECT_EQ(Text(24, 50, 77), "C for the calendar          ") << ScreenDump(t.screen);
    t.keys.Type("S").Type("C");
  });
  Then([&] {
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Text(13, 11, 44), "Daily Puzzle: 2026-12-21 Complete!") << ScreenDump(t.screen);
    EXPECT_EQ(Text(14, 2, 20), "Tavrix 2026-12-21  ");
    EXPECT_EQ(Text(24, 50, 67), "C for the calendar");
    t.keys.Keys({Key::kEscape});
  });
  EXPECT_EQ(PlayPuzzle(ctx).go, Go::kGameSelect);

  ctx.show_calendar = nullptr;
  Complete();
  Then([&] {
    EXPECT_EQ(Text(24, 50, 77), std::string(28, ' '));
    t.keys.Type("c").Keys({Key::kEscape});
  });
  EXPECT_EQ(PlayPuzzle(ctx).go, Go::kGameSelect);
  EXPECT_EQ(shown, 1);
}

// Clicks the middle of the first place the screen shows text; false where it shows
// it nowhere.
bool ClickText(testing::TestIo& t, const std::string& text) {
  for (int row = 1; row <= 25; ++row) {
    const std::size_t at = testing::Row(t.screen, row).find(text);
    if (at == std::string::npos) continue;
    t.keys.Click(row, static_cast<int>(at) + 1 + static_cast<int>(text.size()) / 2);
    return true;
  }
  return false;
}

// A click on a key the daily ending names presses it: C shows the calendar and the
// ending comes back, Esc goes back to the menu; a click on the title does nothing.
TEST_F(DailyPlay, AClickOnAKeyTheEndingNamesPressesIt) {
  int shown = 0;
  ctx.show_calendar = [&] {
    ++shown;
    t.screen.ClearScreen();
  };
  Complete();
  Then([&] {
    EXPECT_TRUE(ClickText(t, "Complete!")) << ScreenDump(t.screen);
    EXPECT_TRUE(ClickText(t, "C for the calendar"));
  });
  Then([&] {
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Text(24, 50, 67), "C for the calendar") << ScreenDump(t.screen);
    EXPECT_TRUE(ClickText(t, "ESC to return to menu"));
  });
  EXPECT_EQ(PlayPuzzle(ctx).go, Go::kGameSelect);
}

TEST_F(DailyPlay, QuittingKeepsNoRecord) {
  t.keys.Pause(3).Type("LETTER").Keys({Key::kEnter, Key::kEscape}).Type("Y");
  EXPECT_EQ(PlayPuzzle(ctx).go, Go::kGameSelect);
  EXPECT_EQ(dir.Read("PLAYER.DAT"), testing::kPlayerFile);
}

// A practice puzzle: its block as the game makes it, with its seed.
DailyBlock Practice(long long seed) {
  return {{},
          "Practice",
          CrLf({"{Practice|8|0|0|0|0|3|0|2", "A practice puzzle, seed 4242.", "-", "15000700000007",
                "LETTER|2,2|KHU", "LET|2,2|PVU", "TREE|2,4|XVU", "RET|0,0|OU", "TEL|0,0|OU",
                "{/Practice}"}),
          seed};
}

struct PracticePlay : DailyPlay {
  void SetUp() override {
    DailyPlay::SetUp();
    sel.daily = Practice(4242);
    ctx.new_practice = [this](std::string& why) -> std::optional<DailyBlock> {
      ++made;
      if (!why_not.empty()) {
        why = why_not;
        return std::nullopt;
      }
      return Practice(77);
    };
  }
  int made = 0;
  std::string why_not;
};

TEST_F(PracticePlay, ThePanelNamesItWithItsSeed) {
  PlayUntilScriptEnds();
  EXPECT_EQ(Text(2, 48, 79), "Practice Puzzle: seed 4242      ") << ScreenDump(t.screen);
  EXPECT_EQ(Text(4, 48, 79), "Puzzle: (#4242) Practice        ");
  EXPECT_EQ(Text(6, 48, 65), "Time Elapsed: 0:00");
}

// Completed: the totals and the header's date are saved, and no record is kept.
// The ending offers another puzzle, a retry and the menu.
TEST_F(PracticePlay, ACompletedPracticeCountsInTheTotalsOnlyAndOffersAnother) {
  Complete();
  Then([&] {
    EXPECT_EQ(Text(13, 11, 46), "Practice Puzzle: seed 4242 Complete!") << ScreenDump(t.screen);
    EXPECT_EQ(Text(19, 50, 61), " Seed 4242  ");
    EXPECT_EQ(At(19, 50), (Cell{' ', 0, 7}));
    EXPECT_EQ(Text(21, 50, 77), "P for another               ");
    EXPECT_EQ(Text(22, 50, 77), "ESC to return to menu       ");
    EXPECT_EQ(Text(23, 50, 77), "R to retry this puzzle      ");
    EXPECT_EQ(Text(15, 3, 8), "      ") << "no records to beat";
    EXPECT_EQ(dir.Read("PLAYER.DAT"),
              CrLf({"[P1|Ann|01012026|21122026|140|14|3|4]", "{COLLECTIONS}", "{/COLLECTIONS}",
                    "{PUZZLES}", "{/PUZZLES}", "[/P1]"}));
    t.keys.Type("y").Type("S").Keys({Key::kEnter});  // neither next nor share here
  });
  Then([&] {
    EXPECT_EQ(Text(14, 2, 79), std::string(78, ' '));
    t.keys.Type("r");
  });
  EXPECT_EQ(PlayPuzzle(ctx).go, Go::kPlayNow);
  EXPECT_EQ(Text(12, 32, 40), "Loading..");
  ASSERT_TRUE(sel.daily);
  EXPECT_EQ(sel.daily->practice_seed, 4242) << "a retry plays the same seed";
  EXPECT_EQ(made, 0);

  Complete();
  Then([&] { t.keys.Type("p"); });
  EXPECT_EQ(PlayPuzzle(ctx).go, Go::kPlayNow);
  ASSERT_TRUE(sel.daily);
  EXPECT_EQ(sel.daily->practice_seed, 77) << "another seed";
  EXPECT_EQ(made, 1);
  EXPECT_EQ(players.player_puzzles.Count(), 0);
  EXPECT_EQ(players.player_totals[3], 2 + 2);
}

// On the practice ending a click on "P for another" plays another seed, one on
// "ESC to return to menu" goes back; a click on the seed does nothing.
TEST_F(PracticePlay, AClickOnAKeyTheEndingNamesPressesIt) {
  Complete();
  Then([&] {
    EXPECT_TRUE(ClickText(t, "Seed 4242")) << ScreenDump(t.screen);
    EXPECT_TRUE(ClickText(t, "P for another"));
  });
  EXPECT_EQ(PlayPuzzle(ctx).go, Go::kPlayNow);
  EXPECT_EQ(made, 1);
  ASSERT_TRUE(sel.daily);
  EXPECT_EQ(sel.daily->practice_seed, 77);

  Complete();
  Then([&] { EXPECT_TRUE(ClickText(t, "ESC to return to menu")) << ScreenDump(t.screen); });
  EXPECT_EQ(PlayPuzzle(ctx).go, Go::kGameSelect);
  EXPECT_EQ(made, 1);
}

TEST_F(PracticePlay, WhenAnotherCannotBeMadeTheEndingSaysWhyAndStays) {
  why_not = "the word file TXWORDS.DAT is missing";
  Complete();
  Then([&] { t.keys.Type("P"); });
  Then([&] {
    EXPECT_EQ(Text(24, 50, 77), "No other: the word file TXWO") << ScreenDump(t.screen);
    EXPECT_EQ(At(24, 50).fg, 10);
    t.keys.Keys({Key::kEscape});
  });
  EXPECT_EQ(PlayPuzzle(ctx).go, Go::kGameSelect);
  EXPECT_EQ(sel.daily->practice_seed, 4242);
}

}  // namespace
}  // namespace tavrix
