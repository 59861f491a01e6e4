// Lines the program adds to its screens besides what each screen draws: such a
// line takes only cells the screen left blank, so that a picture of any size, or
// anything else the screen shows, stays whole under it.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/theme.h"

namespace tavrix {

// Whether the cells of row from col on, width of them, all show a blank
// (character 32). Cells outside the grid are never blank.
bool CellsBlank(const Console& con, int row, int col, int width);

// Writes text at col on the first of rows (tried in the order given) whose cells
// for the text are all blank, in colour c, and returns that row; 0 when no row
// has room, and nothing is written. The current colour is left as it was.
int WriteOnBlankRow(Console& con, std::span<const int> rows, int col, std::string_view text,
                    Colour c);
inline int WriteOnBlankRow(Console& con, std::initializer_list<int> rows, int col,
                           std::string_view text, Colour c) {
  return WriteOnBlankRow(con, std::span<const int>(rows.begin(), rows.size()), col, text, c);
}

// A line whose text changes while its screen is shown (a message under the
// counters): it keeps the cells it stands on as the screen drew them, shows a text
// only where those cells were all blank, and puts back what was under it wherever
// its text does not reach.
class ExtensionLine {
 public:
  ExtensionLine() = default;
  // Keeps the cells of row from col, width of them, as con shows them now.
  ExtensionLine(const Console& con, int row, int col, int width);

  // Shows text, cut to the line's width, in colour c, and what was under the line
  // in the rest of it; only cells that change are written. A text whose cells were
  // not all blank is not shown (the line is cleared instead); false then. The
  // current colour is left as it was.
  bool Show(Console& con, std::string_view text, Colour c);
  // Puts back what was under the line.
  void Clear(Console& con) { Show(con, {}, colour::kResting); }

 private:
  int row_ = 0;
  int col_ = 0;
  std::vector<Cell> under_;
};

}  // namespace tavrix
