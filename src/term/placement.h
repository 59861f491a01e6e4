// Where the 80x25 grid stands in a terminal of any size: centred in a larger one
// (the odd column or row of the margins falls to the right and bottom), from the
// top row in one a row short (its last row, only frame lines, left out), from the
// top-left corner in a smaller one, which keeps its last row for the notice.
#pragma once

#include "console/io.h"

namespace tavrix {

struct GridPlacement {
  int top = 0;          // terminal row of the grid's first row (0-based)
  int left = 0;         // terminal column of the grid's first column (0-based)
  int rows = 0;         // how many of the grid's rows are drawn
  int cols = 0;         // how many of its columns are drawn
  bool notice = false;  // the terminal is too small: the last row asks for more
};

GridPlacement PlaceGrid(TerminalSize terminal);

}  // namespace tavrix
