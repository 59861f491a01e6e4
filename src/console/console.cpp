// The text screen model: the write, fit, wrap, line-end and scroll rules.
#include "console/console.h"

#include <algorithm>

namespace tavrix {

namespace {
const Cell kOutside{};
}

Console::Console() { ClearScreen(); }

void Console::ClearScreen() {
  for (auto& row : cells_) row.fill(Cell{' ', fg_, bg_});
  row_ = 1;
  col_ = 1;
  ++version_;
}

void Console::PutBack(const Console& below) {
  const std::uint64_t version = std::max(version_, below.version_) + 1;
  *this = below;
  version_ = version;
}

void Console::SetColour(int fg, int bg) {
  fg_ = static_cast<std::uint8_t>(fg & 31);
  bg_ = static_cast<std::uint8_t>(bg & 7);
}

void Console::SetForeground(int fg) { fg_ = static_cast<std::uint8_t>(fg & 31); }

void Console::MoveTo(int row, int col) {
  row_ = row;
  col_ = col;
}

void Console::ScrollUp() {
  for (int r = 0; r + 1 < kRows; ++r) cells_[r] = cells_[r + 1];
  cells_[kRows - 1].fill(Cell{' ', fg_, bg_});
  ++version_;
}

// Moves to column 1 of the next row; below row 25 the grid scrolls up instead.
void Console::NewLine() {
  col_ = 1;
  if (row_ < 1 || row_ > kRows) return;  // a cursor outside the grid stays outside
  if (row_ == kRows) {
    ScrollUp();
  } else {
    ++row_;
  }
}

void Console::Put(std::uint8_t ch) {
  if (col_ > kCols) NewLine();
  if (row_ >= 1 && row_ <= kRows && col_ >= 1 && col_ <= kCols) {
    cells_[row_ - 1][col_ - 1] = Cell{ch, fg_, bg_};
    ++version_;
  }
  ++col_;
}

void Console::Write(std::string_view text) {
  if (text.empty()) return;
  const auto size = static_cast<long long>(text.size());
  if (size > kCols + 1 - col_ && col_ != 1) NewLine();
  // A text that fits into the rest of a row of the grid (the usual case) is copied
  // straight into its cells; only the others go cell by cell, wrapping and scrolling.
  if (row_ >= 1 && row_ <= kRows && col_ >= 1 && size <= kCols + 1 - col_) {
    Cell* cell = cells_[static_cast<std::size_t>(row_ - 1)].data() + (col_ - 1);
    for (const char c : text) *cell++ = Cell{static_cast<std::uint8_t>(c), fg_, bg_};
    col_ += static_cast<int>(size);
    version_ += static_cast<std::uint64_t>(size);  // one change per cell, as cell by cell
    return;
  }
  for (const char c : text) Put(static_cast<std::uint8_t>(c));
}

void Console::WriteLine(std::string_view text) {
  Write(text);
  NewLine();
}

void Console::WriteNumber(long long n) {
  std::string s = n < 0 ? "-" : " ";
  // Negate through unsigned so the smallest value has digits too.
  unsigned long long m =
      n < 0 ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
  s += std::to_string(m);
  s += ' ';
  Write(s);
}

void Console::WriteNumberLine(long long n) {
  WriteNumber(n);
  NewLine();
}

const Cell& Console::At(int row, int col) const {
  if (row < 1 || row > kRows || col < 1 || col > kCols) return kOutside;
  return cells_[row - 1][col - 1];
}

int Console::CharAt(int row, int col) const { return At(row, col).ch; }

}  // namespace tavrix
