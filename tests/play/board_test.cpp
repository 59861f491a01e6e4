// The board: the junction rules, and whole boards drawn from word lines.
#include "play/board.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "support/testkit.h"

namespace tavrix {
namespace {

using testing::ScreenDump;

TextList Lines(std::initializer_list<std::string> lines) {
  TextList t;
  for (const auto& l : lines) t.Append(l);
  return t;
}

const ThemeColours kTheme = DecodeTheme("15000700000007");

void Put(Console& con, int row, int col, int ch) {
  con.MoveTo(row, col);
  con.WriteChar(static_cast<std::uint8_t>(ch));
}

// Each rule of the table, for a cell whose character is at (5, 10): the corner
// and the two neighbours pointing away from the cell (side: left or right of the
// corner, end: above or below it).
TEST(JunctionChar, EveryRuleOfEachCorner) {
  constexpr int B = 32, H = 196, V = 179, L = 'A', J = 197;
  struct Case {
    Corner corner;
    int side, end, expected;
  } cases[] = {
      {Corner::kTopLeft, B, B, 218},
      {Corner::kTopLeft, H, V, 197},
      {Corner::kTopLeft, H, B, 194},
      {Corner::kTopLeft, B, V, 195},
      {Corner::kBottomLeft, B, B, 192},
      {Corner::kBottomLeft, H, V, 197},
      {Corner::kBottomLeft, H, B, 193},
      {Corner::kBottomLeft, B, V, 195},
      {Corner::kTopRight, B, B, 191},
      {Corner::kTopRight, H, V, 197},
      {Corner::kTopRight, H, B, 194},
      {Corner::kTopRight, B, V, 180},
      {Corner::kBottomRight, B, B, 217},
      {Corner::kBottomRight, H, V, 197},
      {Corner::kBottomRight, H, B, 193},
      {Corner::kBottomRight, B, V, 180},
      // Anything else leaves the light shade: a letter, a junction, bars turned
      // the wrong way.
      {Corner::kTopLeft, L, B, 176},
      {Corner::kTopLeft, B, J, 176},
      {Corner::kBottomRight, V, H, 176},
      {Corner::kTopRight, H, H, 176},
  };
  for (const Case& c : cases) {
    Console con;
    const bool top = c.corner == Corner::kTopLeft || c.corner == Corner::kTopRight;
    const bool left = c.corner == Corner::kTopLeft || c.corner == Corner::kBottomLeft;
    const int y = top ? 4 : 6, x = left ? 9 : 11;
    Put(con, y, left ? x - 1 : x + 1, c.side);
    Put(con, top ? y - 1 : y + 1, x, c.end);
    // The neighbours towards the cell never count.
    Put(con, y, left ? x + 1 : x - 1, 'Z');
    Put(con, top ? y + 1 : y - 1, x, 'Z');
    EXPECT_EQ(JunctionChar(con, 5, 10, c.corner), c.expected)
        << "corner " << static_cast<int>(c.corner) << " side " << c.side << " end " << c.end;
  }
}

TEST(JunctionChar, NeighboursOutsideTheBoardAreaReadAsBlank) {
  Console con;
  // Around the corner (2, 45) of a cell of column 21, row 1: the frame's
  // characters right of it (column 46) and above it (row 1) are not read.
  Put(con, 1, 45, 179);
  Put(con, 2, 46, 196);
  EXPECT_EQ(JunctionChar(con, 3, 44, Corner::kTopRight), 191);
  // Around (2, 3): nothing left of column 3 counts, nor row 1 above.
  Put(con, 2, 2, 196);
  Put(con, 1, 3, 179);
  EXPECT_EQ(JunctionChar(con, 3, 4, Corner::kTopLeft), 194);
  // Below row 24 nothing is read.
  Put(con, 25, 3, 179);
  EXPECT_EQ(JunctionChar(con, 23, 4, Corner::kBottomLeft), 192);
}

TEST(BuildBoard, TheSingleWordCatCellByCell) {
  Console con;
  const WordTable table = BuildBoard(con, Lines({"CAT|1,1|PHU"}), kTheme);
  ASSERT_EQ(table.words.size(), 1U);
  for (int col : {4, 6, 8}) {
    EXPECT_EQ(con.CharAt(3, col), 4) << col;
    EXPECT_EQ(con.CharAt(2, col), 196) << col;
    EXPECT_EQ(con.CharAt(4, col), 196) << col;
  }
  for (int col : {3, 5, 7, 9}) EXPECT_EQ(con.CharAt(3, col), 179) << col;
  EXPECT_EQ(con.CharAt(2, 3), 218);
  EXPECT_EQ(con.CharAt(2, 5), 194);
  EXPECT_EQ(con.CharAt(2, 7), 194);
  EXPECT_EQ(con.CharAt(2, 9), 191);
  EXPECT_EQ(con.CharAt(4, 3), 192);
  EXPECT_EQ(con.CharAt(4, 5), 193);
  EXPECT_EQ(con.CharAt(4, 7), 193);
  EXPECT_EQ(con.CharAt(4, 9), 217);
  // Nothing else: the three rows hold exactly the word's 21 characters.
  int drawn = 0;
  for (int r = 1; r <= kRows; ++r) {
    for (int c = 1; c <= kCols; ++c) drawn += con.CharAt(r, c) != ' ';
  }
  EXPECT_EQ(drawn, 21) << ScreenDump(con);
  // Cells and bars in the board colours (7 on 0 here), as are the corners.
  EXPECT_EQ(con.At(2, 3), (Cell{218, 7, 0}));
}

TEST(BuildBoard, CrossingWordsJoinWithCrossesAroundTheSharedCell) {
  Console con;
  // CAT across at 2,1 and MAP down at 1,2 share the A at cell (2, 2), whose
  // character stands at (5, 6).
  BuildBoard(con, Lines({"CAT|2,1|PHU", "MAP|1,2|XVU"}), kTheme);
  EXPECT_EQ(con.CharAt(5, 6), 4);
  for (auto [r, c] : {std::pair{4, 5}, {4, 7}, {6, 5}, {6, 7}}) {
    EXPECT_EQ(con.CharAt(r, c), 197) << r << "," << c << "\n" << ScreenDump(con);
  }
  EXPECT_EQ(con.CharAt(2, 5), 218);  // the top of MAP
  EXPECT_EQ(con.CharAt(2, 7), 191);
  EXPECT_EQ(con.CharAt(4, 3), 218);  // the left end of CAT
  EXPECT_EQ(con.CharAt(6, 9), 217);  // the right end of CAT
  EXPECT_EQ(con.CharAt(8, 5), 192);  // the bottom of MAP
}

TEST(BuildBoard, WordsTouchingDiagonallyShareOneCross) {
  // CAT at 1,1 and DOG at 2,4 meet at the corner (4, 9), whichever comes first.
  for (bool cat_first : {true, false}) {
    Console con;
    const std::string cat = "CAT|1,1|PHU", dog = "DOG|2,4|PHU";
    BuildBoard(con, cat_first ? Lines({cat, dog}) : Lines({dog, cat}), kTheme);
    EXPECT_EQ(con.CharAt(4, 9), 197) << cat_first << "\n" << ScreenDump(con);
    EXPECT_EQ(con.CharAt(4, 7), 193);
    EXPECT_EQ(con.CharAt(4, 11), 194);
  }
}

TEST(BuildBoard, WordsWithoutCellsDrawNothingButStayInTheTable) {
  struct Case {
    std::string line;
    WordKind kind;
    std::string keyword;
  } cases[] = {
      {"BAG|0,0|OU", WordKind::kBag, ""},
      {"BAG|3,3|OC", WordKind::kBag, ""},  // a bag word given a position: no corners
      {"WORD|0,0|KHU", WordKind::kKeyword, "WORD"},
      {"WORD|4|KVU", WordKind::kKeyword, "WORD"},  // no comma: row 4, column 0
      {"PART|-2,3|PHU", WordKind::kP, ""},
  };
  for (const Case& c : cases) {
    Console con;
    const WordTable table = BuildBoard(con, Lines({c.line}), kTheme);
    ASSERT_EQ(table.words.size(), 1U);
    EXPECT_EQ(table.words[0].kind, c.kind) << c.line;
    EXPECT_EQ(table.keyword, c.keyword) << c.line;
    DrawWordCells(con, kTheme, table.words[0], false);  // uncovering draws nothing either
    EXPECT_EQ(ScreenDump(con), ScreenDump(Console{})) << c.line;
  }
}

TEST(BuildBoard, CellsOutsideTheBoardAreNotDrawn) {
  // ROUND across from column 19 of row 11 has cells 19 to 23; only 19 to 21 fit.
  // LOW down from row 10 of column 1 has rows 10 to 12; only 10 and 11 fit.
  Console con;
  const WordTable table = BuildBoard(con, Lines({"ROUND|11,19|PHU", "LOW|10,1|PVU"}), kTheme);
  for (const WordEntry& w : table.words) DrawWordCells(con, kTheme, w, false);
  EXPECT_EQ(con.CharAt(23, 40), 'R');
  EXPECT_EQ(con.CharAt(23, 44), 'U');
  EXPECT_EQ(con.CharAt(24, 45), 217);
  EXPECT_EQ(con.CharAt(21, 4), 'L');
  EXPECT_EQ(con.CharAt(23, 4), 'O');
  for (int r = 1; r <= kRows; ++r) {
    for (int c = 1; c <= kCols; ++c) {
      const bool inside = r >= 2 && r <= 24 && c >= 2 && c <= 45;
      if (!inside) {
        EXPECT_EQ(con.CharAt(r, c), ' ') << r << "," << c;
      }
    }
  }
}

TEST(BuildBoard, EqualBoardColoursLeaveTheCurrentColour) {
  const ThemeColours same = DecodeTheme("15000505000007");
  Console con;
  con.SetColour(3, 1);
  const WordTable table = BuildBoard(con, Lines({"CAT|1,1|PHU"}), same);
  EXPECT_EQ(con.At(3, 4), (Cell{4, 3, 1}));
  EXPECT_EQ(con.At(2, 3), (Cell{218, 3, 1}));
  con.SetColour(7, 0);
  DrawWordCells(con, same, table.words[0], false);
  EXPECT_EQ(con.At(3, 4), (Cell{'C', 7, 0}));
  EXPECT_EQ(con.At(3, 5), (Cell{179, 3, 1}));  // bars stay as they were

  // Different board colours are set for the letters.
  const ThemeColours other = DecodeTheme("15000401000007");
  DrawWordCells(con, other, table.words[0], false);
  EXPECT_EQ(con.At(3, 6), (Cell{'A', 4, 1}));
}

}  // namespace
}  // namespace tavrix
