// The 80x25 text screen as plain data: code page 437 cells with colours, a cursor
// and a current colour. Every screen draws through it; the terminal only shows it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/theme.h"

namespace tavrix {

inline constexpr int kRows = 25;
inline constexpr int kCols = 80;
// The fewest rows a terminal needs to play: on every screen the grid's last row
// holds nothing but the bottom line of a frame or box, which a terminal one row
// short leaves out.
inline constexpr int kFewestRows = kRows - 1;

// One cell: a code page 437 code, foreground 0-31 (16-31 blink) and background 0-7.
struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t fg = 7;
  std::uint8_t bg = 0;
  bool operator==(const Cell&) const = default;
  int Colour() const { return fg & 15; }
  bool Blinks() const { return fg >= 16; }
};

class Console {
 public:
  Console();

  // Every cell becomes a blank in the current colour; cursor to row 1, column 1.
  void ClearScreen();
  // Colour numbers outside 0-31 (foreground) or 0-7 (background) are taken modulo
  // those ranges, so a theme with odd numbers in a data file still draws something.
  void SetColour(int fg, int bg);
  void SetColour(Colour c) { SetColour(c.fg, c.bg); }
  void SetForeground(int fg);
  void MoveTo(int row, int col);

  // Text is code page 437 bytes. A text that does not fit into the rest of the row
  // (while the cursor is not at column 1) starts on the next row; longer texts wrap.
  void Write(std::string_view text);
  void WriteLine(std::string_view text = {});
  // Blank or "-", the digits, one trailing blank.
  void WriteNumber(long long n);
  void WriteNumberLine(long long n);
  // Writes one character at the cursor, exactly like Write of a one-character text.
  void WriteChar(std::uint8_t ch) {
    Write(std::string_view(reinterpret_cast<const char*>(&ch), 1));
  }

  // Puts back a copy kept of the grid (cells, cursor and colour), as a screen that
  // was drawn over it ends; it counts as a change, however old the copy.
  void PutBack(const Console& below);

  // The code shown at a cell; 32 for a cell outside the grid.
  int CharAt(int row, int col) const;
  const Cell& At(int row, int col) const;
  int CursorRow() const { return row_; }
  int CursorCol() const { return col_; }
  int Foreground() const { return fg_; }
  int Background() const { return bg_; }

  // Counter that grows with every change to the cells; lets the presenter skip idle frames.
  std::uint64_t Version() const { return version_; }

 private:
  void Put(std::uint8_t ch);
  void NewLine();
  void ScrollUp();

  std::array<std::array<Cell, kCols>, kRows> cells_{};
  int row_ = 1;
  int col_ = 1;  // may be kCols + 1 after writing into the last column
  std::uint8_t fg_ = 7;
  std::uint8_t bg_ = 0;
  std::uint64_t version_ = 0;
};

}  // namespace tavrix
