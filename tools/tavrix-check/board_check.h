// Checking one puzzle's word lines: the keyword, the words and their letters, the
// board positions, and the crossword they make.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/puzzle.h"
#include "tavrix_check/check.h"

namespace tavrix::check {

using NumberedLine = std::pair<int, std::string>;  // line number, text

struct BoardCounts {
  int header_line = 0;
  long long words_a = 0;    // WORDSA
  long long words_b = 0;    // WORDSB
  long long bag_words = 0;  // BAGWORDS
};

struct BoardSummary {
  std::string keyword;             // "" when there is none
  std::vector<std::string> words;  // every word of the puzzle
};

// One word line as read: the entry the game makes of it, and whether the line is
// well formed, so that it can take part in the board checks.
struct BoardEntry {
  int line = 0;
  WordEntry word;
  bool usable = false;
};

// Reads the word lines into entries, reporting every line that is not well formed
// (a line without "|" or without a code gives no entry).
std::vector<BoardEntry> ReadBoard(const std::vector<NumberedLine>& words, const std::string& file,
                                  Findings& out);
// Checks the entries of the puzzle whose header is at counts.header_line: the
// keyword, the words and their letters, the positions and the crossword.
BoardSummary CheckEntries(const std::vector<BoardEntry>& entries, const BoardCounts& counts,
                          const std::string& file, Findings& out);
// Both: reads the word lines and checks them.
BoardSummary CheckBoard(const std::vector<NumberedLine>& words, const BoardCounts& counts,
                        const std::string& file, Findings& out);

}  // namespace tavrix::check
