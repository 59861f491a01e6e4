// A crossword as a grid of letters: which letter stands in each cell, which word
// runs across and which down through it, what clashed while the words were placed,
// the runs of letters across and down, and how the words cross and join. The
// checker judges a puzzle's board with it and the builder lays its boards out on it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/puzzle.h"

namespace tavrix {

// A word that could not take one of its cells as it was placed.
struct GridClash {
  // kSameWay: a word already runs the same way through the cell (the cell keeps
  // that word). kOtherLetter: the cell holds another letter (it keeps that letter
  // and becomes the new word's cell).
  enum class Kind { kSameWay, kOtherLetter };
  Kind kind = Kind::kSameWay;
  int word = -1;   // the word being placed
  int other = -1;  // the word already running the same way, or the other way; -1 when none
  int row = 0;
  int column = 0;
  char letter = 0;    // the new word's letter
  char existing = 0;  // the letter in the cell
  bool operator==(const GridClash&) const = default;
};

// Two or more letters next to each other across or down, with no letter before or
// after them that way.
struct LetterRun {
  bool down = false;
  int row = 0;  // the first cell
  int column = 0;
  std::string letters;
  std::vector<int> words;  // the words running this way through its cells, ascending
  int word = -1;           // the one word that is exactly this run, else -1
  int Length() const { return static_cast<int>(letters.size()); }
  int CellRow(int k) const { return down ? row + k : row; }
  int CellColumn(int k) const { return down ? column : column + k; }
  bool operator==(const LetterRun&) const = default;
};

class BoardGrid {
 public:
  // Rows 1 to rows and columns 1 to columns; the board unless told otherwise.
  explicit BoardGrid(int rows = kBoardRows, int columns = kBoardCols);

  int Rows() const { return rows_; }
  int Columns() const { return columns_; }
  // Every cell of a word of that length from (row, column) lies on the grid (a
  // word without letters has no cells and always does).
  bool Holds(int row, int column, int length, bool down) const {
    if (length <= 0) return true;
    return Inside(row, column) &&
           Inside(down ? row + length - 1 : row, down ? column : column + length - 1);
  }

  // Places the next word (words are numbered 0, 1, ... in the order they are
  // placed) and returns the clashes in the order of its letters. Letters that would
  // fall off the grid are left out.
  std::vector<GridClash> Place(std::string_view text, int row, int column, bool down);
  int WordCount() const { return static_cast<int>(words_.size()); }

  // The letter in a cell, 0 when it is empty or off the grid.
  char Letter(int row, int column) const {
    return Inside(row, column) ? letters_[Index(row, column)] : '\0';
  }
  // The word running across or down through a cell, -1 when none.
  int Across(int row, int column) const {
    return Inside(row, column) ? across_[Index(row, column)] : -1;
  }
  int Down(int row, int column) const {
    return Inside(row, column) ? down_[Index(row, column)] : -1;
  }

  // Every run of two or more letters: the runs across row by row, then the runs
  // down column by column, each from its first cell.
  std::vector<LetterRun> Runs() const;
  // For each word, how many of its cells a word running the other way passes through.
  std::vector<int> Crossings() const;
  // For each word, whether it is reached from word start through crossing cells.
  std::vector<bool> JoinedTo(int start) const;

 private:
  struct Word {
    int row = 0;
    int column = 0;
    int length = 0;
    bool down = false;
  };
  bool Inside(int row, int column) const {
    return row >= 1 && row <= rows_ && column >= 1 && column <= columns_;
  }
  std::size_t Index(int row, int column) const {
    return static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(columns_) +
           static_cast<std::size_t>(column - 1);
  }
  // The word running the other way through letter k of word w, -1 when none.
  int CrossingAt(const Word& w, int k) const;

  int rows_;
  int columns_;
  // Cell by cell, row by row: the letter (0 for none), and the words across and
  // down (-1 for none).
  std::vector<char> letters_;
  std::vector<int> across_;
  std::vector<int> down_;
  std::vector<Word> words_;
};

}  // namespace tavrix
