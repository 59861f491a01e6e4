// The text screen's write, fit, wrap, line-end and scroll rules.
#include "console/console.h"

#include <gtest/gtest.h>

#include "support/testkit.h"

namespace tavrix {
namespace {

using testing::Cells;
using testing::Row;

TEST(Console, WritesFromTheCursorInTheCurrentColour) {
  Console con;
  con.SetColour(14, 1);
  con.MoveTo(3, 10);
  con.Write("ABC");
  EXPECT_EQ(Cells(con, 3, 10, 12), "ABC");
  EXPECT_EQ(con.At(3, 11), (Cell{'B', 14, 1}));
  EXPECT_EQ(con.CursorRow(), 3);
  EXPECT_EQ(con.CursorCol(), 13);
  EXPECT_EQ(con.At(3, 13), (Cell{' ', 7, 0}));
}

TEST(Console, TextThatDoesNotFitMovesWholeToTheNextRow) {
  Console con;
  con.MoveTo(3, 78);
  con.Write("ABC");  // exactly fits: columns 78-80
  EXPECT_EQ(Cells(con, 3, 78, 80), "ABC");
  con.MoveTo(5, 78);
  con.Write("ABCD");
  EXPECT_EQ(Cells(con, 5, 78, 80), "   ");
  EXPECT_EQ(Cells(con, 6, 1, 4), "ABCD");
}

TEST(Console, LongTextAtColumnOneWrapsOntoFollowingRows) {
  Console con;
  con.MoveTo(2, 1);
  con.Write(std::string(80, 'x') + "YZ");
  EXPECT_EQ(Row(con, 2), std::string(80, 'x'));
  EXPECT_EQ(Cells(con, 3, 1, 3), "YZ ");
  EXPECT_EQ(con.CursorRow(), 3);
}

TEST(Console, LastCellDoesNotScrollButTheNextCharacterDoes) {
  Console con;
  con.MoveTo(1, 1);
  con.Write("top");
  con.MoveTo(25, 80);
  con.Write("Q");
  EXPECT_EQ(con.CharAt(25, 80), 'Q');
  EXPECT_EQ(Cells(con, 1, 1, 3), "top");
  con.Write("R");  // no room left on row 25: the grid scrolls up one row
  EXPECT_EQ(con.CharAt(24, 80), 'Q');
  EXPECT_EQ(con.CharAt(25, 1), 'R');
  EXPECT_EQ(Cells(con, 1, 1, 3), "   ");
}

TEST(Console, LineEndOnTheLastRowScrolls) {
  Console con;
  con.MoveTo(2, 1);
  con.Write("second");
  con.MoveTo(25, 1);
  con.WriteLine("bottom");
  EXPECT_EQ(Cells(con, 1, 1, 6), "second");
  EXPECT_EQ(Cells(con, 24, 1, 6), "bottom");
  EXPECT_EQ(con.CursorRow(), 25);
  EXPECT_EQ(con.CursorCol(), 1);
}

TEST(Console, NumbersHaveASignPlaceAndATrailingBlank) {
  struct Case {
    long long n;
    std::string shown;
  } cases[] = {{0, " 0 "},
               {7, " 7 "},
               {-3, "-3 "},
               {2147483647, " 2147483647 "},
               {-9223372036854775807LL - 1, "-9223372036854775808 "}};
  for (const auto& c : cases) {
    Console con;
    con.MoveTo(1, 1);
    con.WriteNumber(c.n);
    EXPECT_EQ(Cells(con, 1, 1, static_cast<int>(c.shown.size())), c.shown) << c.n;
  }
  Console con;
  con.MoveTo(4, 5);
  con.WriteNumberLine(12);
  EXPECT_EQ(con.CursorRow(), 5);
  EXPECT_EQ(con.CursorCol(), 1);
}

TEST(Console, ForegroundsFrom16BlinkAndColoursWrapIntoRange) {
  Console con;
  con.SetColour(18, 7);
  con.Write("x");
  EXPECT_TRUE(con.At(1, 1).Blinks());
  EXPECT_EQ(con.At(1, 1).Colour(), 2);
  con.SetColour(99, 12);  // odd numbers from a data file still give a colour
  EXPECT_LT(con.Foreground(), 32);
  EXPECT_LT(con.Background(), 8);
  con.SetForeground(15);
  EXPECT_EQ(con.Foreground(), 15);
  EXPECT_EQ(con.Background(), 12 & 7);
}

TEST(Console, ClearScreenUsesTheCurrentColourAndHomesTheCursor) {
  Console con;
  con.MoveTo(10, 10);
  con.Write("junk");
  con.SetColour(0, 7);
  con.ClearScreen();
  EXPECT_EQ(con.At(10, 10), (Cell{' ', 0, 7}));
  EXPECT_EQ(con.At(25, 80), (Cell{' ', 0, 7}));
  EXPECT_EQ(con.CursorRow(), 1);
  EXPECT_EQ(con.CursorCol(), 1);
}

TEST(Console, WritesOutsideTheGridAreHarmless) {
  Console before;
  Console con;
  for (auto [r, c] : {std::pair{0, 0}, {-5, 10}, {26, 1}, {30, 90}, {0, 75}}) {
    con.MoveTo(r, c);
    con.Write("outside");
    con.WriteNumber(-1);
  }
  con.MoveTo(-2, 1);
  con.WriteLine("x");
  for (int r = 1; r <= kRows; ++r) EXPECT_EQ(Row(con, r), Row(before, r)) << r;
  EXPECT_EQ(con.CharAt(0, 0), ' ');
  // A text starting left of the grid is clipped to the part inside it.
  con.MoveTo(3, -2);
  con.Write("abcdef");
  EXPECT_EQ(Cells(con, 3, 1, 4), "def ");
  EXPECT_EQ(con.CharAt(26, 81), ' ');
}

TEST(Console, CharactersAreKeptAsCodePageCodes) {
  Console con;
  con.Write(std::string("\x10\x03\xdc\x00", 4));
  EXPECT_EQ(con.CharAt(1, 1), 16);
  EXPECT_EQ(con.CharAt(1, 2), 3);
  EXPECT_EQ(con.CharAt(1, 3), 220);
  EXPECT_EQ(con.CharAt(1, 4), 0);
}

}  // namespace
}  // namespace tavrix
