// Lines added to a screen take only the cells the screen left blank.
#include "console/extension_line.h"

#include <gtest/gtest.h>

#include "support/testkit.h"

namespace tavrix {
namespace {

using testing::Cells;
using testing::ScreenDump;

// A screen with a picture of '#' in rows 20 to 22, columns 5 to 12, and one '.'
// at row 24, column 30.
Console Picture() {
  Console con;
  con.SetColour(15, 1);
  for (int r = 20; r <= 22; ++r) {
    con.MoveTo(r, 5);
    con.Write("########");
  }
  con.MoveTo(24, 30);
  con.Write(".");
  con.SetColour(7, 0);
  return con;
}

TEST(CellsBlank, OnlyBlankCellsInsideTheGridCount) {
  const Console con = Picture();
  struct Case {
    int row, col, width;
    bool blank;
  } cases[] = {
      {19, 5, 8, true},                        // above the picture
      {20, 1, 4, true},                        // ends just before it
      {20, 1, 5, false},                       // its first cell
      {21, 12, 1, false},                      // its last column
      {22, 13, 68, true},                      // from just after it to the last column
      {24, 20, 11, false},                     // reaches the dot
      {23, 75, 7, false},                      // would pass column 80
      {0, 1, 3, false},                        // no such row
      {26, 1, 3, false},   {23, 0, 3, false},  // no such column
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CellsBlank(con, c.row, c.col, c.width), c.blank)
        << "row " << c.row << " col " << c.col << " width " << c.width;
  }
}

TEST(WriteOnBlankRow, TakesTheFirstRowWhoseCellsAreBlankOrNone) {
  struct Case {
    std::initializer_list<int> rows;
    int col;
    int written;
  } cases[] = {
      {{23}, 3, 23},                                // blank at once
      {{22, 23, 24}, 3, 23},                        // the picture holds row 22: the next row
      {{21, 22, 24}, 3, 24}, {{20, 21, 22}, 3, 0},  // every row under the picture: stays off
      {{24, 23}, 25, 23},                           // the dot holds row 24 there
      {{22}, 13, 22},                               // beside the picture
      {{19}, 70, 19},                               // ends in the last column
      {{19}, 71, 0},                                // would pass it
  };
  for (const Case& c : cases) {
    Console con = Picture();
    const Console before = con;
    con.SetColour(3, 5);
    const int row = WriteOnBlankRow(con, c.rows, c.col, "Press a key", Colour{10, 0});
    EXPECT_EQ(row, c.written) << "col " << c.col << "\n" << ScreenDump(con);
    EXPECT_EQ(con.Foreground(), 3);
    EXPECT_EQ(con.Background(), 5);
    for (int r = 1; r <= kRows; ++r) {
      for (int col = 1; col <= kCols; ++col) {
        const bool in_text = r == row && col >= c.col && col < c.col + 11;
        if (in_text) {
          EXPECT_EQ(con.At(r, col),
                    (Cell{static_cast<std::uint8_t>("Press a key"[col - c.col]), 10, 0}));
        } else {
          EXPECT_EQ(con.At(r, col), before.At(r, col)) << r << "," << col;
        }
      }
    }
  }
}

TEST(ExtensionLine, ShowsTextsOnlyOverBlanksAndPutsBackWhatWasUnder) {
  // The line stands on row 21 from column 1, 15 cells: blanks in columns 1 to 4,
  // the picture in 5 to 12, blanks in 13 to 15.
  Console con = Picture();
  ExtensionLine line(con, 21, 1, 15);
  const Console drawn = con;

  EXPECT_TRUE(line.Show(con, "abcd", Colour{0, 7}));
  EXPECT_EQ(Cells(con, 21, 1, 15), "abcd########   ");
  EXPECT_EQ(con.At(21, 2), (Cell{'b', 0, 7}));
  EXPECT_EQ(con.At(21, 5), drawn.At(21, 5));

  // Reaching the picture: not shown, and the old text is gone.
  EXPECT_FALSE(line.Show(con, "abcdef", Colour{0, 7}));
  EXPECT_EQ(Cells(con, 21, 1, 15), "    ########   ");
  for (int col = 1; col <= kCols; ++col) EXPECT_EQ(con.At(21, col), drawn.At(21, col)) << col;

  EXPECT_TRUE(line.Show(con, "xyz", Colour{10, 0}));
  line.Clear(con);
  for (int col = 1; col <= kCols; ++col) EXPECT_EQ(con.At(21, col), drawn.At(21, col)) << col;

  // Its first cell taken: not shown either.
  ExtensionLine on_edge(con, 22, 12, 3);
  EXPECT_FALSE(on_edge.Show(con, "ab", Colour{0, 7}));
  EXPECT_EQ(Cells(con, 22, 12, 14), "#  ");
}

TEST(ExtensionLine, CutsTextToItsWidthAndKeepsTheColour) {
  Console con;
  ExtensionLine line(con, 10, 48, 5);
  con.SetColour(2, 3);
  EXPECT_TRUE(line.Show(con, "a long text", Colour{10, 0}));
  EXPECT_EQ(Cells(con, 10, 47, 54), " a lon  ");
  EXPECT_EQ(con.Foreground(), 2);
  EXPECT_EQ(con.Background(), 3);
  // A picture cell past the line's width does not stop a text cut before it.
  Console edge;
  edge.MoveTo(10, 53);
  edge.Write("#");
  ExtensionLine cut(edge, 10, 48, 5);
  EXPECT_TRUE(cut.Show(edge, "a long text", Colour{10, 0}));
  EXPECT_EQ(Cells(edge, 10, 48, 53), "a lon#");
}

TEST(ExtensionLine, TheLastCellOfTheScreenDoesNotScroll) {
  Console con;
  con.MoveTo(1, 1);
  con.Write("top");
  ExtensionLine line(con, 25, 76, 10);  // cells past column 80 are left out
  EXPECT_TRUE(line.Show(con, "12345", Colour{7, 0}));
  EXPECT_EQ(Cells(con, 25, 76, 80), "12345");
  EXPECT_EQ(Cells(con, 1, 1, 3), "top");
}

}  // namespace
}  // namespace tavrix
