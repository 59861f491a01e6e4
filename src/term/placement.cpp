// The grid's place in the terminal.
#include "term/placement.h"

#include <algorithm>

#include "console/console.h"

namespace tavrix {

GridPlacement PlaceGrid(TerminalSize terminal) {
  GridPlacement p;
  p.notice = terminal.rows < kFewestRows || terminal.cols < kCols;
  if (!p.notice) {
    p.top = std::max(0, (terminal.rows - kRows) / 2);  // one row short: the last is left out
    p.left = (terminal.cols - kCols) / 2;
  }
  p.rows = std::max(0, std::min(kRows, terminal.rows - (p.notice ? 1 : 0)));
  p.cols = std::max(0, std::min(kCols, terminal.cols));
  return p;
}

}  // namespace tavrix
