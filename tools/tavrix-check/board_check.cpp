// A puzzle's word lines and the crossword they make on the board.
#include "board_check.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "data/fields.h"

namespace tavrix::check {

namespace {

constexpr int kRows = 11;
constexpr int kCols = 21;
constexpr int kMaxWordLines = 100;

struct Entry {
  int line = 0;
  std::string word;
  int row = 0, col = 0;
  char kind = 'P';  // K, X, P or O (bag)
  bool down = false;
  bool usable = false;  // well formed, so it can take part in the board checks
};

bool AllDigits(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// The cell code's kind and direction; false for a code outside the table.
bool DecodeCode(const std::string& code, char& kind, bool& down) {
  static const std::map<std::string, std::pair<char, bool>> table = {
      {"KVU", {'K', true}}, {"KVC", {'K', true}}, {"KHU", {'K', false}}, {"KHC", {'K', false}},
      {"XVU", {'X', true}}, {"XVC", {'X', true}}, {"XHU", {'X', false}}, {"XHC", {'X', false}},
      {"PVU", {'P', true}}, {"PVC", {'P', true}}, {"PHU", {'P', false}}, {"PHC", {'P', false}},
      {"OU", {'O', false}}, {"OC", {'O', false}},
  };
  auto it = table.find(code);
  if (it == table.end()) return false;
  kind = it->second.first;
  down = it->second.second;
  return true;
}

bool SpelledFrom(const std::string& word, const std::string& keyword) {
  std::array<int, 256> n{};
  for (unsigned char c : keyword) ++n[c];
  for (unsigned char c : word) {
    if (--n[c] < 0) return false;
  }
  return true;
}

std::string Where(const Entry& e) { return " (line " + std::to_string(e.line) + ")"; }

}  // namespace

BoardSummary CheckBoard(const std::vector<NumberedLine>& lines, const BoardCounts& counts,
                        const std::string& file, Findings& out) {
  BoardSummary summary;
  std::vector<Entry> entries;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto& [line_no, text] = lines[i];
    if (static_cast<int>(i) == kMaxWordLines) {
      out.Error(file, line_no,
                "a puzzle has at most " + std::to_string(kMaxWordLines) +
                    " word lines; this is one more");
    }
    Entry e;
    e.line = line_no;
    FieldList fields;
    const std::string code = SplitField(3, '|', text, fields);
    if (fields.Count() == 0) {
      out.Error(file, line_no, "a word line reads WORD|ROW,COLUMN|CODE; this one has no \"|\"");
      continue;
    }
    if (fields.Count() < 3) {
      out.Error(file, line_no, "a word line reads WORD|ROW,COLUMN|CODE; the code is missing");
      continue;
    }
    if (fields.Count() > 3) {
      out.Warning(file, line_no, "fields after the code are not read");
    }
    e.word = fields[1];
    const std::string pos = fields[2];
    bool ok = true;
    if (e.word.size() < 3) {
      out.Error(file, line_no, "the word \"" + e.word + "\" is shorter than 3 letters");
      ok = false;
    }
    for (char c : e.word) {
      if (c < 'A' || c > 'Z') {
        out.Error(file, line_no, "the word \"" + e.word + "\" is not all capital letters A to Z");
        ok = false;
        break;
      }
    }
    const auto comma = pos.find(',');
    if (comma == std::string::npos || !AllDigits(pos.substr(0, comma)) ||
        !AllDigits(pos.substr(comma + 1)) || pos.size() > 12) {
      out.Error(file, line_no, "the position \"" + pos + "\" is not ROW,COLUMN in digits");
      ok = false;
    } else {
      e.row = std::stoi(pos.substr(0, comma));
      e.col = std::stoi(pos.substr(comma + 1));
    }
    if (!DecodeCode(code, e.kind, e.down)) {
      out.Error(file, line_no,
                "the code \"" + code +
                    "\" is none of KVU KHU XVU XHU PVU PHU OU (or their C forms); the game "
                    "would take the word as a P word across");
      ok = false;
    }
    e.usable = ok;
    entries.push_back(std::move(e));
  }

  // The keyword.
  const Entry* key = nullptr;
  for (const auto& e : entries) {
    if (!e.usable || e.kind != 'K') continue;
    if (key) {
      out.Error(file, e.line,
                "a second keyword (K code); the first is " + key->word + Where(*key) +
                    ", and the game would take the last one");
      continue;
    }
    key = &e;
  }
  if (!key) {
    out.Error(file, counts.header_line, "the puzzle has no keyword (no word with a K code)");
  } else {
    summary.keyword = key->word;
    if (key->word.size() < 4 || key->word.size() > 7) {
      out.Error(file, key->line,
                "the keyword " + key->word + " has " + std::to_string(key->word.size()) +
                    " letters; the letter wheel holds 4 to 7");
    }
  }

  // Every word once, and spelled from the keyword.
  std::map<std::string, const Entry*> seen;
  for (const auto& e : entries) {
    if (!e.usable) continue;
    summary.words.push_back(e.word);
    if (auto it = seen.find(e.word); it != seen.end()) {
      out.Error(
          file, e.line,
          e.word + " appears twice; the first is at line " + std::to_string(it->second->line));
      continue;
    }
    seen.emplace(e.word, &e);
    if (key && !SpelledFrom(e.word, key->word)) {
      out.Error(file, e.line,
                e.word + " needs letters the keyword " + key->word +
                    " does not have (each letter at most as often as in the keyword)");
    }
  }

  // Positions: board words inside the board, bag words at 0,0.
  std::vector<const Entry*> board;
  int bag = 0;
  for (const auto& e : entries) {
    if (!e.usable) continue;
    if (e.kind == 'O') {
      ++bag;
      if (e.row != 0 || e.col != 0) {
        out.Error(file, e.line,
                  "the bag word " + e.word + " stands at " + std::to_string(e.row) + "," +
                      std::to_string(e.col) + "; bag words stand at 0,0");
      }
      continue;
    }
    const int n = static_cast<int>(e.word.size());
    const int last_row = e.down ? e.row + n - 1 : e.row;
    const int last_col = e.down ? e.col : e.col + n - 1;
    if (e.row < 1 || e.col < 1 || last_row > kRows || last_col > kCols) {
      out.Error(file, e.line,
                "the board word " + e.word + " at " + std::to_string(e.row) + "," +
                    std::to_string(e.col) + (e.down ? " down" : " across") +
                    " does not lie inside the board (rows 1 to 11, columns 1 to 21)");
      continue;
    }
    board.push_back(&e);
  }
  const long long board_count = static_cast<long long>(std::count_if(
      entries.begin(), entries.end(), [](const Entry& e) { return e.usable && e.kind != 'O'; }));
  if (counts.words_a + counts.words_b != board_count) {
    out.Error(file, counts.header_line,
              "WORDSA + WORDSB is " + std::to_string(counts.words_a + counts.words_b) +
                  " but the puzzle has " + std::to_string(board_count) +
                  " board words; the puzzle would never be complete, or too soon");
  }
  if (counts.bag_words != bag) {
    out.Error(file, counts.header_line,
              "BAGWORDS is " + std::to_string(counts.bag_words) + " but the puzzle has " +
                  std::to_string(bag) + " bag words");
  }

  // The crossword: letters by cell and the word running each way through it.
  std::array<std::array<char, kCols + 2>, kRows + 2> letter{};
  std::array<std::array<const Entry*, kCols + 2>, kRows + 2> across{}, down{};
  for (const Entry* e : board) {
    for (int i = 0; i < static_cast<int>(e->word.size()); ++i) {
      const int r = e->down ? e->row + i : e->row;
      const int c = e->down ? e->col : e->col + i;
      const char ch = e->word[static_cast<std::size_t>(i)];
      auto& same = e->down ? down[r][c] : across[r][c];
      if (same) {
        out.Error(file, e->line,
                  e->word + " overlaps " + same->word + Where(*same) + ", which runs the same way");
        continue;
      }
      same = e;
      if (letter[r][c] != 0 && letter[r][c] != ch) {
        const Entry* other = e->down ? across[r][c] : down[r][c];
        out.Error(file, e->line,
                  e->word + " crosses " + (other ? other->word + Where(*other) : "another word") +
                      " at row " + std::to_string(r) + ", column " + std::to_string(c) +
                      " with a different letter (" + std::string(1, ch) + " and " +
                      std::string(1, letter[r][c]) + ")");
        continue;
      }
      letter[r][c] = ch;
    }
  }
  // Every run of two or more letters, across and down, is exactly one word.
  for (bool dn : {false, true}) {
    const int outer = dn ? kCols : kRows;
    const int inner = dn ? kRows : kCols;
    for (int o = 1; o <= outer; ++o) {
      auto at = [&](int j) { return dn ? letter[j][o] : letter[o][j]; };
      auto owner = [&](int j) { return dn ? down[j][o] : across[o][j]; };
      for (int i = 1; i <= inner;) {
        if (at(i) == 0) {
          ++i;
          continue;
        }
        int j = i;
        while (j < inner && at(j + 1) != 0) ++j;
        if (j > i) {
          std::set<const Entry*> words;
          for (int k = i; k <= j; ++k) {
            if (owner(k)) words.insert(owner(k));
          }
          const Entry* one = words.size() == 1 ? *words.begin() : nullptr;
          const bool exact = one && static_cast<int>(one->word.size()) == j - i + 1 &&
                             (dn ? one->row : one->col) == i;
          if (!exact) {
            std::string run;
            for (int k = i; k <= j; ++k) run += at(k);
            // Reported at the line of the last word involved, most likely the one added last.
            int line = 0;
            for (int k = i; k <= j; ++k) {
              const int r = dn ? k : o;
              const int c = dn ? o : k;
              for (const Entry* e : {across[r][c], down[r][c]}) {
                if (e && e->line > line) line = e->line;
              }
            }
            const std::string where = dn ? "down in column " + std::to_string(o) + ", rows " +
                                               std::to_string(i) + " to " + std::to_string(j)
                                         : "across in row " + std::to_string(o) + ", columns " +
                                               std::to_string(i) + " to " + std::to_string(j);
            std::string why;
            if (words.size() >= 2) {
              why = "words run into each other:";
              for (const Entry* e : words) why += " " + e->word;
            } else if (words.size() == 1) {
              why = (*words.begin())->word + " runs into other letters";
            } else {
              why = "words lie side by side";
            }
            out.Error(file, line,
                      "the letters " + run + " " + where + " are not one board word (" + why + ")");
          }
        }
        i = j + 1;
      }
    }
  }
  // Connected, and every word crosses another.
  if (!board.empty()) {
    std::map<const Entry*, bool> reached;
    std::map<const Entry*, int> crossings;
    std::vector<const Entry*> todo;
    const Entry* start =
        key && std::find(board.begin(), board.end(), key) != board.end() ? key : board[0];
    todo.push_back(start);
    reached[start] = true;
    while (!todo.empty()) {
      const Entry* e = todo.back();
      todo.pop_back();
      for (int i = 0; i < static_cast<int>(e->word.size()); ++i) {
        const int r = e->down ? e->row + i : e->row;
        const int c = e->down ? e->col : e->col + i;
        const Entry* other = e->down ? across[r][c] : down[r][c];
        if (!other) continue;
        ++crossings[e];
        if (!reached[other]) {
          reached[other] = true;
          todo.push_back(other);
        }
      }
    }
    for (const Entry* e : board) {
      int n = 0;
      for (int i = 0; i < static_cast<int>(e->word.size()); ++i) {
        const int r = e->down ? e->row + i : e->row;
        const int c = e->down ? e->col : e->col + i;
        if ((e->down ? across[r][c] : down[r][c]) != nullptr) ++n;
      }
      if (n == 0) {
        out.Error(file, e->line, e->word + " crosses no other word");
      } else if (!reached[e]) {
        out.Error(file, e->line,
                  e->word + " is not joined to the part of the board that holds " + start->word);
      }
    }
  }
  return summary;
}

}  // namespace tavrix::check
