// The grid's place in terminals of every size: centred in a larger one, an odd
// margin's extra column or row on the right and at the bottom; from the top row,
// its last row left out, in one a row short; drawn from the corner, short of the
// notice's row, in a smaller one.
#include "term/placement.h"

#include <gtest/gtest.h>

namespace tavrix {
namespace {

TEST(PlaceGrid, CentredInLargerTerminalsFromTheCornerInSmallerOnes) {
  struct Case {
    int cols, rows;
    int top, left, drawn_rows, drawn_cols;
    bool notice;
  } cases[] = {
      {80, 25, 0, 0, 25, 80, false},
      {81, 25, 0, 0, 25, 80, false},  // the odd column is the right margin
      {82, 25, 0, 1, 25, 80, false},
      {83, 26, 0, 1, 25, 80, false},
      {80, 27, 1, 0, 25, 80, false},
      {81, 28, 1, 0, 25, 80, false},  // the odd row is the bottom margin
      {90, 28, 1, 5, 25, 80, false},
      {100, 31, 3, 10, 25, 80, false},
      {101, 32, 3, 10, 25, 80, false},
      {133, 41, 8, 26, 25, 80, false},
      // One row short: from the top row, the grid's last row left out, no notice;
      // still centred across.
      {80, 24, 0, 0, 24, 80, false},
      {81, 24, 0, 0, 24, 80, false},
      {121, 24, 0, 20, 24, 80, false},
      // Too small one way or the other: no centring either way; the last row is the
      // notice's.
      {79, 25, 0, 0, 24, 79, true},
      {79, 24, 0, 0, 23, 79, true},
      {80, 23, 0, 0, 22, 80, true},
      {121, 23, 0, 0, 22, 80, true},
      {61, 41, 0, 0, 25, 61, true},
      {1, 1, 0, 0, 0, 1, true},
  };
  for (const Case& c : cases) {
    const GridPlacement p = PlaceGrid(TerminalSize{c.cols, c.rows});
    const auto size = testing::Message() << c.cols << "x" << c.rows;
    EXPECT_EQ(p.top, c.top) << size;
    EXPECT_EQ(p.left, c.left) << size;
    EXPECT_EQ(p.rows, c.drawn_rows) << size;
    EXPECT_EQ(p.cols, c.drawn_cols) << size;
    EXPECT_EQ(p.notice, c.notice) << size;
  }
}

}  // namespace
}  // namespace tavrix
