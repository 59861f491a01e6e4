// The calendar screen drawn from a small record set: the weeks in weekday columns
// with each day's mark and colour, today in brackets, the key to the marks, the
// figures and the averages under the grid; ASCII marks without Unicode; Esc
// closes it and nothing else does.
#include "viewer/calendar_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "console/keys.h"
#include "support/testkit.h"

namespace tavrix {
namespace {

using testing::Cells;
using testing::ScreenDump;

struct CalendarScreenTest : ::testing::Test {
  void SetUp() override {
    players.player_index.Append("[P1|Ann|05022026|01032026|0|0|0|0]");
    players.current_player = 1;
    for (const char* r : {"Daily 2026-12-30|1|x|80|9|5|0|0", "Daily 2026-12-31|1|x|60|9|5|2|0",
                          "Daily 2027-01-01|1|x|50|9|5|0|0", "Daily 2026-12-01|1|x|150|9|5|0|0",
                          "Daily 2026-12-01|2|x|170|9|5|1|0", "Letters|4|x|20|9|5|0|0"}) {
      players.player_puzzles.Append(r);
    }
    t.clock.Set(2027, 1, 2, 12 * 3600);  // a Saturday
  }
  std::string Text(int row, int from, int to) const { return Cells(t.screen, row, from, to); }
  testing::TestIo t;
  PlayerDb players;
};

TEST_F(CalendarScreenTest, ShowsEachDayInItsWeekdayColumnWithTheFiguresBesideAndUnder) {
  t.keys.Keys({"x", Key::kEnter, Key::kEscape});
  ShowCalendar(t.io, players);
  EXPECT_TRUE(t.keys.Empty()) << "closed by Esc, after the other keys";
  const Console& s = t.screen;
  EXPECT_EQ(s.CharAt(1, 1), 201) << ScreenDump(s);
  EXPECT_EQ(Text(2, 3, 40), "Daily puzzles: Ann, the last 16 weeks ");
  EXPECT_EQ(s.At(2, 3).fg, 9);
  EXPECT_EQ(Text(4, 3, 48), "Week of      Mon  Tue  Wed  Thu  Fri  Sat  Sun");
  EXPECT_EQ(Text(5, 3, 48), "2026-09-14   ·14  ·15  ·16  ·17  ·18  ·19  ·20");
  // The doubled day: its fewer tries make it clean, its better time counts.
  EXPECT_EQ(Text(16, 3, 48), "2026-11-30   ·30  ■01  ·02  ·03  ·04  ·05  ·06");
  // The last week crosses the year; today is bracketed, tomorrow is blank.
  EXPECT_EQ(Text(20, 3, 50), "2026-12-28   ·28  ·29  ■30  ◘31  ■01 [·02]      ");
  EXPECT_EQ(Text(21, 3, 48), "Average        - 2:30 1:20 1:00 0:50    -    -");
  const struct {
    int col;
    Cell cell;
  } cells[] = {
      {26, {254, 10, 0}}, {31, {8, 15, 0}},  {21, {250, 7, 0}},
      {40, {'[', 0, 7}},  {44, {']', 0, 7}}, {41, {250, 7, 0}},
  };
  for (const auto& c : cells) EXPECT_EQ(s.At(20, c.col), c.cell) << c.col;
  EXPECT_EQ(Text(5, 53, 78), "■ played clean            ");
  EXPECT_EQ(Text(6, 53, 78), "◘ played, tries or hints  ");
  EXPECT_EQ(Text(7, 53, 78), "· not played              ");
  EXPECT_EQ(Text(8, 53, 78), "[ ] today                 ");
  EXPECT_EQ(Text(10, 53, 78), "Streak: 3 days, best 3    ");
  EXPECT_EQ(s.At(10, 53).fg, 9);
  EXPECT_EQ(s.At(10, 59).fg, 7);
  EXPECT_EQ(Text(11, 53, 78), "Days played: 4            ");
  EXPECT_EQ(Text(12, 53, 78), "Fastest: 0:50 (2027-01-01)");
  EXPECT_EQ(Text(23, 3, 20), "Press ESC to close");
}

TEST_F(CalendarScreenTest, WithoutUnicodeTheMarksAreAscii) {
  t.display.unicode = false;
  t.keys.Keys({Key::kEscape});
  ShowCalendar(t.io, players);
  EXPECT_EQ(Text(20, 3, 50), "2026-12-28   -28  -29  #30  +31  #01 [-02]      ")
      << ScreenDump(t.screen);
  EXPECT_EQ(Text(5, 53, 58), "# play");
  EXPECT_EQ(Text(6, 53, 58), "+ play");
  EXPECT_EQ(Text(7, 53, 57), "- not");
  for (int row = 1; row <= 25; ++row) {
    for (int col = 2; col <= 79; ++col) {
      const int ch = t.screen.CharAt(row, col);
      if (row == 1 || row == 25) continue;  // the frame
      EXPECT_TRUE(ch >= 32 && ch < 127) << row << "," << col << ": " << ch;
    }
  }
}

// An average that does not fit its four columns says "long": from 10:00 on (the
// calendar of a player whose Mondays took ten minutes once stopped the game).
TEST_F(CalendarScreenTest, AveragesOfTenMinutesAndMoreAreLong) {
  players.player_puzzles.Clear();
  for (const char* r : {"Daily 2026-12-28|1|x|599|9|5|0|0", "Daily 2026-12-29|1|x|600|9|5|0|0",
                        "Daily 2026-12-30|1|x|99999|9|5|0|0"}) {
    players.player_puzzles.Append(r);
  }
  t.keys.Keys({Key::kEscape});
  ShowCalendar(t.io, players);
  EXPECT_EQ(Text(21, 3, 48), "Average     9:59 long long    -    -    -    -");
}

TEST_F(CalendarScreenTest, APlayerWithoutDailyPuzzlesSeesEmptyFigures) {
  players.player_puzzles.Clear();
  t.keys.Keys({Key::kEscape});
  ShowCalendar(t.io, players);
  EXPECT_EQ(Text(10, 53, 78), "Streak: 0 days, best 0    ");
  EXPECT_EQ(Text(11, 53, 78), "Days played: 0            ");
  EXPECT_EQ(Text(12, 53, 78), "Fastest: -                ");
  EXPECT_EQ(Text(21, 3, 48), "Average        -    -    -    -    -    -    -");
}

// A click on "Press ESC to close" closes it as Esc does; a click anywhere else, on
// a day or beside the text, or another button, leaves it open (Esc after it is
// still needed).
TEST_F(CalendarScreenTest, AClickOnPressEscToCloseClosesIt) {
  struct Case {
    const char* what;
    int row, col;
    MouseButton button;
    bool closes;
  } cases[] = {
      {"its first letter", 23, 3, MouseButton::kLeft, true},
      {"its last letter", 23, 20, MouseButton::kLeft, true},
      {"after it", 23, 21, MouseButton::kLeft, false},
      {"the row above", 22, 10, MouseButton::kLeft, false},
      {"a day", 20, 42, MouseButton::kLeft, false},
      {"the right button", 23, 10, MouseButton::kRight, false},
  };
  for (const Case& c : cases) {
    testing::TestIo io;
    io.clock.Set(2027, 1, 2, 12 * 3600);
    io.keys.Mouse(Event::OfMouse(MouseAction::kPress, c.button, c.row, c.col)).Keys({Key::kEscape});
    ShowCalendar(io.io, players);
    EXPECT_EQ(io.keys.Empty(), !c.closes) << c.what;
    EXPECT_EQ(Cells(io.screen, 23, 3, 20), "Press ESC to close") << c.what;
  }
}

}  // namespace
}  // namespace tavrix
