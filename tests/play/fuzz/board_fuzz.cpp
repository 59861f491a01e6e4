// Fuzz target: a board built from arbitrary word lines (one per input line), then
// every word uncovered. Nothing may be drawn outside the board area (rows 2 to 24,
// columns 2 to 45), and the table holds one entry per line.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "play/board.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavrix;
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  TextList lines;
  while (!rest.empty() && lines.Count() < kMaxWordLines) {
    const std::size_t lf = rest.find('\n');
    lines.Append(std::string(rest.substr(0, lf)));
    rest = lf == std::string_view::npos ? std::string_view{} : rest.substr(lf + 1);
  }
  // The theme of the first line, so that equal board colours are reached too.
  const ThemeColours theme = DecodeTheme(lines[1]);
  Console con;
  con.SetColour(theme[3], theme[4]);
  const WordTable table = BuildBoard(con, lines, theme);
  if (static_cast<int>(table.words.size()) != lines.Count()) __builtin_trap();
  for (const WordEntry& w : table.words) DrawWordCells(con, theme, w, false);
  const Console blank;
  for (int r = 1; r <= kRows; ++r) {
    for (int c = 1; c <= kCols; ++c) {
      const bool inside =
          r >= kBoardTop && r <= kBoardBottom && c >= kBoardLeft && c <= kBoardRight;
      if (!inside && !(con.At(r, c) == blank.At(r, c))) __builtin_trap();
    }
  }
  return 0;
}
