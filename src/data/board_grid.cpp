// The letter grid: placing words, finding the runs of letters and walking the
// crossings.
#include "data/board_grid.h"

#include <algorithm>

namespace tavrix {

BoardGrid::BoardGrid(int rows, int columns)
    : rows_(std::max(rows, 0)), columns_(std::max(columns, 0)) {
  const auto cells = static_cast<std::size_t>(rows_) * static_cast<std::size_t>(columns_);
  letters_.assign(cells, '\0');
  across_.assign(cells, -1);
  down_.assign(cells, -1);
}

std::vector<GridClash> BoardGrid::Place(std::string_view text, int row, int column, bool down) {
  const int index = WordCount();
  const int length = static_cast<int>(text.size());
  words_.push_back(Word{row, column, length, down});
  std::vector<GridClash> clashes;
  for (int k = 0; k < length; ++k) {
    const int r = down ? row + k : row;
    const int c = down ? column : column + k;
    if (!Inside(r, c)) continue;
    const std::size_t cell = Index(r, c);
    const char letter = text[static_cast<std::size_t>(k)];
    int& same = down ? down_[cell] : across_[cell];
    if (same >= 0) {
      clashes.push_back(
          GridClash{GridClash::Kind::kSameWay, index, same, r, c, letter, letters_[cell]});
      continue;
    }
    same = index;
    if (letters_[cell] != 0 && letters_[cell] != letter) {
      clashes.push_back(GridClash{GridClash::Kind::kOtherLetter, index,
                                  down ? across_[cell] : down_[cell], r, c, letter,
                                  letters_[cell]});
      continue;
    }
    letters_[cell] = letter;
  }
  return clashes;
}

std::vector<LetterRun> BoardGrid::Runs() const {
  std::vector<LetterRun> runs;
  for (const bool down : {false, true}) {
    const int lines = down ? columns_ : rows_;
    const int length = down ? rows_ : columns_;
    for (int line = 1; line <= lines; ++line) {
      auto row_of = [&](int j) { return down ? j : line; };
      auto column_of = [&](int j) { return down ? line : j; };
      for (int i = 1; i <= length;) {
        if (Letter(row_of(i), column_of(i)) == 0) {
          ++i;
          continue;
        }
        int j = i;
        while (j < length && Letter(row_of(j + 1), column_of(j + 1)) != 0) ++j;
        if (j > i) {
          LetterRun run;
          run.down = down;
          run.row = row_of(i);
          run.column = column_of(i);
          for (int k = i; k <= j; ++k) {
            run.letters += Letter(row_of(k), column_of(k));
            const int w = down ? Down(row_of(k), column_of(k)) : Across(row_of(k), column_of(k));
            if (w >= 0) run.words.push_back(w);
          }
          std::sort(run.words.begin(), run.words.end());
          run.words.erase(std::unique(run.words.begin(), run.words.end()), run.words.end());
          if (run.words.size() == 1) {
            const Word& w = words_[static_cast<std::size_t>(run.words[0])];
            if (w.length == run.Length() && w.row == run.row && w.column == run.column) {
              run.word = run.words[0];
            }
          }
          runs.push_back(std::move(run));
        }
        i = j + 1;
      }
    }
  }
  return runs;
}

int BoardGrid::CrossingAt(const Word& w, int k) const {
  const int r = w.down ? w.row + k : w.row;
  const int c = w.down ? w.column : w.column + k;
  return w.down ? Across(r, c) : Down(r, c);
}

std::vector<int> BoardGrid::Crossings() const {
  std::vector<int> counts;
  for (const Word& w : words_) {
    int n = 0;
    for (int k = 0; k < w.length; ++k) n += CrossingAt(w, k) >= 0 ? 1 : 0;
    counts.push_back(n);
  }
  return counts;
}

std::vector<bool> BoardGrid::JoinedTo(int start) const {
  std::vector<bool> reached(words_.size(), false);
  if (start < 0 || start >= WordCount()) return reached;
  std::vector<int> todo{start};
  reached[static_cast<std::size_t>(start)] = true;
  while (!todo.empty()) {
    const Word& w = words_[static_cast<std::size_t>(todo.back())];
    todo.pop_back();
    for (int k = 0; k < w.length; ++k) {
      const int other = CrossingAt(w, k);
      if (other < 0 || reached[static_cast<std::size_t>(other)]) continue;
      reached[static_cast<std::size_t>(other)] = true;
      todo.push_back(other);
    }
  }
  return reached;
}

}  // namespace tavrix
