// The board's cells, bars and junctions.
#include "play/board.h"

#include "console/glyphs.h"
#include "play/play_layout.h"

namespace tavrix {

namespace {

constexpr int kDiamond = glyph::kDiamond, kVertical = glyph::kSingleVertical,
              kHorizontal = glyph::kSingleHorizontal, kUnknownJunction = glyph::kLightShade;
constexpr int kBlank = 32;

void Put(Console& con, int row, int col, int ch) {
  con.MoveTo(row, col);
  con.WriteChar(static_cast<std::uint8_t>(ch));
}

// Board cell of letter k, when it lies inside rows 1 to 11 and columns 1 to 21
// (outside them a cell would run into the frame or the panels).
bool CellOnBoard(const WordEntry& word, int k, int& row, int& col) {
  const long long r = word.CellRow(k), c = word.CellColumn(k);
  if (r < 1 || r > kBoardRows || c < 1 || c > kBoardCols) return false;
  row = static_cast<int>(CellScreenRow(r));
  col = static_cast<int>(CellScreenColumn(c));
  return true;
}

bool Drawn(const WordEntry& word) { return word.IsBoardWord() && word.HasCells(); }

}  // namespace

void DrawWordCells(Console& con, const ThemeColours& theme, const WordEntry& word, bool covered) {
  if (!word.IsBoardWord()) return;
  // A board word takes the board colours even when it has no cells to draw.
  const Colour board = theme.Board();
  if (board.fg != board.bg) con.SetColour(board);
  if (!word.HasCells()) return;
  const int n = static_cast<int>(word.text.size());
  for (int k = 0; k < n; ++k) {
    int row = 0, col = 0;
    if (!CellOnBoard(word, k, row, col)) continue;
    if (covered) {
      Put(con, row, col, kDiamond);
      Put(con, row, col - 1, kVertical);
      Put(con, row, col + 1, kVertical);
      Put(con, row - 1, col, kHorizontal);
      Put(con, row + 1, col, kHorizontal);
    } else {
      Put(con, row, col, static_cast<unsigned char>(word.text[static_cast<std::size_t>(k)]));
    }
  }
}

void DrawShownCell(Console& con, const BoardCell& cell, Colour c) {
  if (cell.row < 1 || cell.row > kBoardRows || cell.column < 1 || cell.column > kBoardCols) return;
  con.SetColour(c);
  Put(con, static_cast<int>(CellScreenRow(cell.row)),
      static_cast<int>(CellScreenColumn(cell.column)), static_cast<unsigned char>(cell.letter));
}

int JunctionChar(const Console& con, int row, int col, Corner corner) {
  const bool top = corner == Corner::kTopLeft || corner == Corner::kTopRight;
  const bool left = corner == Corner::kTopLeft || corner == Corner::kBottomLeft;
  const int y = top ? row - 1 : row + 1;
  const int x = left ? col - 1 : col + 1;
  // Only the neighbours pointing away from the cell tell anything: the two towards
  // it hold the cell's own bars. Outside the reading range a neighbour is blank.
  const int side = left ? (x > kBoardLeft ? con.CharAt(y, x - 1) : kBlank)
                        : (x < kBoardRight - 1 ? con.CharAt(y, x + 1) : kBlank);
  const int end = top ? (y > kBoardTop ? con.CharAt(y - 1, x) : kBlank)
                      : (y < kBoardBottom ? con.CharAt(y + 1, x) : kBlank);
  // Per corner: both blank, both bars, side bar only, end bar only.
  struct Rule {
    int open, cross, side_only, end_only;
  };
  static constexpr Rule kRules[] = {
      {glyph::kSingleTopLeft, glyph::kSingleCross, glyph::kSingleTeeDown,
       glyph::kSingleTeeRight},  // top-left
      {glyph::kSingleBottomLeft, glyph::kSingleCross, glyph::kSingleTeeUp,
       glyph::kSingleTeeRight},  // bottom-left
      {glyph::kSingleTopRight, glyph::kSingleCross, glyph::kSingleTeeDown,
       glyph::kSingleTeeLeft},  // top-right
      {glyph::kSingleBottomRight, glyph::kSingleCross, glyph::kSingleTeeUp,
       glyph::kSingleTeeLeft},  // bottom-right
  };
  const Rule& r = kRules[static_cast<int>(corner) - 1];
  if (side == kBlank && end == kBlank) return r.open;
  if (side == kHorizontal && end == kVertical) return r.cross;
  if (side == kHorizontal && end == kBlank) return r.side_only;
  if (side == kBlank && end == kVertical) return r.end_only;
  return kUnknownJunction;
}

void DrawWordCorners(Console& con, const WordEntry& word) {
  if (!Drawn(word)) return;
  const int n = static_cast<int>(word.text.size());
  for (int k = 0; k < n; ++k) {
    int row = 0, col = 0;
    if (!CellOnBoard(word, k, row, col)) continue;
    for (Corner corner :
         {Corner::kTopLeft, Corner::kBottomLeft, Corner::kTopRight, Corner::kBottomRight}) {
      const bool top = corner == Corner::kTopLeft || corner == Corner::kTopRight;
      const bool left = corner == Corner::kTopLeft || corner == Corner::kBottomLeft;
      const int y = top ? row - 1 : row + 1;
      const int x = left ? col - 1 : col + 1;
      if (con.CharAt(y, x) == kBlank) Put(con, y, x, JunctionChar(con, row, col, corner));
    }
  }
}

void DrawBoard(Console& con, const WordTable& words, const ThemeColours& theme) {
  for (const WordEntry& word : words.words) DrawWordCells(con, theme, word, true);
  // Each junction is decided from the bars already drawn, so every cell comes first.
  for (const WordEntry& word : words.words) DrawWordCorners(con, word);
}

WordTable BuildBoard(Console& con, const TextList& puzzle_lines, const ThemeColours& theme) {
  WordTable table = BuildWordTable(puzzle_lines);
  DrawBoard(con, table, theme);
  return table;
}

}  // namespace tavrix
