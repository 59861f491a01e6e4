// Checking one puzzle's word lines: the keyword, the words and their letters, the
// board positions, and the crossword they make.
#pragma once

#include <string>
#include <utility>
#include <vector>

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

// Checks the word lines of the puzzle whose header is at counts.header_line.
BoardSummary CheckBoard(const std::vector<NumberedLine>& words, const BoardCounts& counts,
                        const std::string& file, Findings& out);

}  // namespace tavrix::check
