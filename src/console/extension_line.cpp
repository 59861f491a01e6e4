// Lines that yield to what their screen draws.
#include "console/extension_line.h"

#include <algorithm>

namespace tavrix {

namespace {

// Writes one cell as it is given, character and colours.
void PutCell(Console& con, int row, int col, const Cell& cell) {
  con.SetColour(cell.fg, cell.bg);
  con.MoveTo(row, col);
  con.WriteChar(cell.ch);
}

}  // namespace

bool CellsBlank(const Console& con, int row, int col, int width) {
  if (row < 1 || row > kRows || col < 1 || col + width - 1 > kCols) return false;
  for (int c = col; c < col + width; ++c) {
    if (con.CharAt(row, c) != ' ') return false;
  }
  return true;
}

int WriteOnBlankRow(Console& con, std::span<const int> rows, int col, std::string_view text,
                    Colour c) {
  const int width = static_cast<int>(text.size());
  for (int row : rows) {
    if (!CellsBlank(con, row, col, width)) continue;
    const int fg = con.Foreground(), bg = con.Background();
    con.SetColour(c);
    con.MoveTo(row, col);
    con.Write(text);
    con.SetColour(fg, bg);
    return row;
  }
  return 0;
}

ExtensionLine::ExtensionLine(const Console& con, int row, int col, int width)
    : row_(row), col_(col) {
  for (int c = col; c < col + width && c <= kCols; ++c) under_.push_back(con.At(row, c));
}

bool ExtensionLine::Show(Console& con, std::string_view text, Colour c) {
  const std::size_t n = std::min(text.size(), under_.size());
  const bool fits = std::all_of(under_.begin(), under_.begin() + static_cast<std::ptrdiff_t>(n),
                                [](const Cell& cell) { return cell.ch == ' '; });
  const std::size_t shown = fits ? n : 0;
  const int fg = con.Foreground(), bg = con.Background();
  for (std::size_t i = 0; i < under_.size(); ++i) {
    Cell cell = under_[i];
    if (i < shown) {
      cell = Cell{static_cast<std::uint8_t>(text[i]), static_cast<std::uint8_t>(c.fg & 31),
                  static_cast<std::uint8_t>(c.bg & 7)};
    }
    const int col = col_ + static_cast<int>(i);
    if (!(con.At(row_, col) == cell)) PutCell(con, row_, col, cell);
  }
  con.SetColour(fg, bg);
  return fits;
}

}  // namespace tavrix
