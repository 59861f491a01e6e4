// A puzzle's word lines and the crossword they make on the board.
#include "board_check.h"

#include <algorithm>
#include <array>
#include <map>

#include "data/board_grid.h"
#include "data/word_rules.h"

namespace tavrix::check {

namespace {

// An empty string fails, so PositionInDigits turns down "3," and ",4", where one side of the comma
// is empty. Signs and blanks fail as well.
bool AllDigits(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// ROW,COLUMN in digits, at most 12 characters in all.
bool PositionInDigits(const std::string& pos) {
  // The split is at the first comma, so in "3,4,5" the second part is "4,5" and fails the digit
  // test. The limit of 12 counts the comma and leaves 11 digits for both numbers together.
  const auto comma = pos.find(',');
  return comma != std::string::npos && AllDigits(pos.substr(0, comma)) &&
         AllDigits(pos.substr(comma + 1)) && pos.size() <= 12;
}

// Counts the keyword's letters, then takes one away for each letter of the word. With the keyword
// LEAST, the word STALL fails at its second L, where the count of L goes from 0 to -1.
bool SpelledFrom(const std::string& word, const std::string& keyword) {
  std::array<int, 256> n{};
  // Read as unsigned char because the value is an index: a byte above 127 could be negative as
  // plain char and point before the array.
  for (unsigned char c : keyword) ++n[c];
  for (unsigned char c : word) {
    if (--n[c] < 0) return false;
  }
  return true;
}

// Begins with a blank so that it can be put straight after a word in a message.
std::string Where(const BoardEntry& e) { return " (line " + std::to_string(e.line) + ")"; }

// Gives a reference into the entry, so it holds as long as the vector of entries does.
const std::string& Text(const BoardEntry& e) { return e.word.text; }

// The keyword entry (the first one; a second is reported), or nullptr.
const BoardEntry* CheckKeyword(const std::vector<BoardEntry>& entries, const BoardCounts& counts,
                               const std::string& file, Findings& out) {
  // Points into entries. CheckJoins later looks for this same address among the board words, so
  // the vector must neither be copied nor grow in between.
  const BoardEntry* key = nullptr;
  for (const auto& e : entries) {
    // A K word on a line that is not well formed does not count here. Such a puzzle gets the error
    // of ReadBoard for the line and the one for the missing keyword as well.
    if (!e.usable || e.word.kind != WordKind::kKeyword) continue;
    if (key) {
      out.Error(file, e.line,
                "a second keyword (K code); the first is " + Text(*key) + Where(*key) +
                    ", and the game would take the last one");
      // The first keyword stays in force, so the words are checked against that one.
      continue;
    }
    key = &e;
  }
  if (!key) {
    // There is no word line to point at, so the error goes to the puzzle's header.
    out.Error(file, counts.header_line, "the puzzle has no keyword (no word with a K code)");
  } else if (const auto n = static_cast<int>(Text(*key).size());
             n < kShortestKeyword || n > kLongestKeyword) {
    // A keyword of the wrong length is still returned, and the spelling and the joins are checked
    // against it.
    out.Error(file, key->line,
              "the keyword " + Text(*key) + " has " + std::to_string(n) +
                  " letters; the letter wheel holds " + std::to_string(kShortestKeyword) + " to " +
                  std::to_string(kLongestKeyword));
  }
  return key;
}

// Every word once, and spelled from the keyword; the words go to summary.
void CheckWords(const std::vector<BoardEntry>& entries, const BoardEntry* key,
                const std::string& file, Findings& out, BoardSummary& summary) {
  std::map<std::string, const BoardEntry*> seen;
  for (const auto& e : entries) {
    if (!e.usable) continue;
    // Added before the test for repeats, so a word that stands twice is in the summary twice.
    summary.words.push_back(Text(e));
    if (auto it = seen.find(Text(e)); it != seen.end()) {
      out.Error(
          file, e.line,
          Text(e) + " appears twice; the first is at line " + std::to_string(it->second->line));
      // The word's first appearance has had the spelling test, so a repeat gets one error and not
      // two.
      continue;
    }
    seen.emplace(Text(e), &e);
    // Without a keyword the spelling is not judged, which keeps one missing keyword from giving an
    // error for every word. The keyword itself passes, being spelled from its own letters.
    if (key && !SpelledFrom(Text(e), Text(*key))) {
      out.Error(file, e.line,
                Text(e) + " needs letters the keyword " + Text(*key) +
                    " does not have (each letter at most as often as in the keyword)");
    }
  }
}

// Positions: board words inside the board, bag words at 0,0, and the header's
// counts of both. Returns the board words that lie inside the board.
std::vector<const BoardEntry*> CheckPositions(const std::vector<BoardEntry>& entries,
                                              const BoardCounts& counts, const std::string& file,
                                              Findings& out) {
  // Keeps the order of the entries. A word's place in this vector is the number by which the grid
  // later speaks of it.
  std::vector<const BoardEntry*> board;
  long long board_count = 0;
  int bag = 0;
  for (const auto& e : entries) {
    if (!e.usable) continue;
    const WordEntry& w = e.word;
    if (!w.IsBoardWord()) {
      ++bag;
      if (w.row != 0 || w.column != 0) {
        out.Error(file, e.line,
                  "the bag word " + w.text + " stands at " + std::to_string(w.row) + "," +
                      std::to_string(w.column) + "; bag words stand at 0,0");
      }
      continue;
    }
    // Counted before the test of the position, so a word that lies off the board does not also
    // make the header's counts look wrong.
    ++board_count;
    if (!w.FitsBoard()) {
      out.Error(file, e.line,
                "the board word " + w.text + " at " + std::to_string(w.row) + "," +
                    std::to_string(w.column) + (w.Down() ? " down" : " across") +
                    " does not lie inside the board (rows 1 to " + std::to_string(kBoardRows) +
                    ", columns 1 to " + std::to_string(kBoardCols) + ")");
      continue;
    }
    board.push_back(&e);
  }
  // The sum is compared, not the two parts: 5 and 7 agree with 12 board words, and so do 6 and 6.
  // Words on lines that are not well formed are not in board_count and can cause this error too.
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
  return board;
}

// Places the board words, reporting the cells they cannot share.
BoardGrid PlaceWords(const std::vector<const BoardEntry*>& board, const std::string& file,
                     Findings& out) {
  // The words go in by their order in board, because the clashes and the later checks use the
  // grid's word numbers as places in that vector.
  BoardGrid grid;
  for (const BoardEntry* e : board) {
    const WordEntry& w = e->word;
    for (const GridClash& clash :
         grid.Place(w.text, static_cast<int>(w.row), static_cast<int>(w.column), w.Down())) {
      // A negative number means that the grid names no single word for the cell; the message about
      // crossing then says "another word".
      const BoardEntry* other =
          clash.other >= 0 ? board[static_cast<std::size_t>(clash.other)] : nullptr;
      if (clash.kind == GridClash::Kind::kSameWay) {
        out.Error(
            file, e->line,
            w.text + " overlaps " + Text(*other) + Where(*other) + ", which runs the same way");
      } else {
        out.Error(file, e->line,
                  w.text + " crosses " + (other ? Text(*other) + Where(*other) : "another word") +
                      " at row " + std::to_string(clash.row) + ", column " +
                      std::to_string(clash.column) + " with a different letter (" +
                      std::string(1, clash.letter) + " and " + std::string(1, clash.existing) +
                      ")");
      }
    }
  }
  return grid;
}

// Every run of two or more letters, across and down, is exactly one word.
void CheckRuns(const BoardGrid& grid, const std::vector<const BoardEntry*>& board,
               const std::string& file, Findings& out) {
  // Turns a word number of the grid back into its entry, which holds only while board is the
  // vector that PlaceWords was given.
  auto entry = [&](int w) { return board[static_cast<std::size_t>(w)]; };
  for (const LetterRun& run : grid.Runs()) {
    // A run that is one whole board word carries its number and is in order.
    if (run.word >= 0) continue;
    // Reported at the line of the last word involved, most likely the one added last.
    int line = 0;
    for (int k = 0; k < run.Length(); ++k) {
      for (int w : {grid.Across(run.CellRow(k), run.CellColumn(k)),
                    grid.Down(run.CellRow(k), run.CellColumn(k))}) {
        if (w >= 0) line = std::max(line, entry(w)->line);
      }
    }
    // Cells of a run count from 0, so a run of 4 letters from column 3 has its last cell at k = 3,
    // column 6.
    const int last = run.Length() - 1;
    const std::string where =
        run.down ? "down in column " + std::to_string(run.column) + ", rows " +
                       std::to_string(run.row) + " to " + std::to_string(run.CellRow(last))
                 : "across in row " + std::to_string(run.row) + ", columns " +
                       std::to_string(run.column) + " to " + std::to_string(run.CellColumn(last));
    std::string why;
    // Tells the cases apart by how many words the run lists. Two across words in rows 4 and 5 that
    // share column 7 make a down run of two letters with no word of its own: the last case.
    if (run.words.size() >= 2) {
      why = "words run into each other:";
      for (int w : run.words) why += " " + Text(*entry(w));
    } else if (run.words.size() == 1) {
      why = Text(*entry(run.words[0])) + " runs into other letters";
    } else {
      why = "words lie side by side";
    }
    out.Error(file, line,
              "the letters " + run.letters + " " + where + " are not one board word (" + why + ")");
  }
}

// Every word crosses another, and all are joined to the keyword (or, without it on
// the board, to the first word).
void CheckJoins(const BoardGrid& grid, const std::vector<const BoardEntry*>& board,
                const BoardEntry* key, const std::string& file, Findings& out) {
  // With no words there is no number to start from.
  if (board.empty()) return;
  // Compares addresses, not texts. A null key, or a keyword that is not among the board words, is
  // not found, and word 0 becomes the start.
  const auto at_key = std::find(board.begin(), board.end(), key);
  const int start = at_key != board.end() ? static_cast<int>(at_key - board.begin()) : 0;
  const std::vector<bool> joined = grid.JoinedTo(start);
  const std::vector<int> crossings = grid.Crossings();
  for (std::size_t k = 0; k < board.size(); ++k) {
    const BoardEntry& e = *board[k];
    // Asked first, so a word that stands alone gets this error and not a second one about being
    // cut off from the rest.
    if (crossings[k] == 0) {
      out.Error(file, e.line, Text(e) + " crosses no other word");
    } else if (!joined[k]) {
      out.Error(file, e.line,
                Text(e) + " is not joined to the part of the board that holds " +
                    Text(*board[static_cast<std::size_t>(start)]));
    }
  }
}

}  // namespace

// Makes one pass over the lines. A line with enough fields gives an entry even when its word,
// position or code is wrong; usable is then false and the later checks pass over it.
std::vector<BoardEntry> ReadBoard(const std::vector<NumberedLine>& lines, const std::string& file,
                                  Findings& out) {
  std::vector<BoardEntry> entries;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto& [line_no, text] = lines[i];
    // Equal, not greater: the error comes once, at the first line too many, and the lines after it
    // are still read and checked.
    if (static_cast<int>(i) == kMaxWordLines) {
      out.Error(file, line_no,
                "a puzzle has at most " + std::to_string(kMaxWordLines) +
                    " word lines; this is one more");
    }
    const WordLineFields fields = SplitWordLine(text);
    if (fields.count == 0) {
      out.Error(file, line_no, "a word line reads WORD|ROW,COLUMN|CODE; this one has no \"|\"");
      continue;
    }
    if (fields.count < 3) {
      out.Error(file, line_no, "a word line reads WORD|ROW,COLUMN|CODE; the code is missing");
      continue;
    }
    if (fields.count > 3) {
      out.Warning(file, line_no, "fields after the code are not read");
    }
    BoardEntry e;
    e.line = line_no;
    e.word = ReadWordFields(fields);
    const std::string& word = fields.word;
    // Collects the result of four tests without stopping, so one run shows all that is wrong with
    // the line.
    bool ok = true;
    if (static_cast<int>(word.size()) < kShortestWord) {
      out.Error(file, line_no,
                "the word \"" + word + "\" is shorter than " + std::to_string(kShortestWord) +
                    " letters");
      ok = false;
    }
    // True for an empty word, which therefore gets the error about its length and no second one
    // here.
    if (!std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) {
      out.Error(file, line_no, "the word \"" + word + "\" is not all capital letters A to Z");
      ok = false;
    }
    if (!PositionInDigits(fields.position)) {
      out.Error(file, line_no,
                "the position \"" + fields.position + "\" is not ROW,COLUMN in digits");
      ok = false;
    }
    if (!DecodeCellCode(fields.code)) {
      out.Error(file, line_no,
                "the code \"" + fields.code +
                    "\" is none of KVU KHU XVU XHU PVU PHU OU (or their C forms); the game "
                    "would take the word as a P word across");
      ok = false;
    }
    e.usable = ok;
    entries.push_back(std::move(e));
  }
  return entries;
}

// The keyword comes first because the words and the joins are judged against it. The grid is built
// from the words CheckPositions lets through, and CheckRuns and CheckJoins must get that same
// vector, since the grid's word numbers are places in it.
BoardSummary CheckEntries(const std::vector<BoardEntry>& entries, const BoardCounts& counts,
                          const std::string& file, Findings& out) {
  BoardSummary summary;
  const BoardEntry* key = CheckKeyword(entries, counts, file, out);
  if (key) summary.keyword = Text(*key);
  CheckWords(entries, key, file, out, summary);
  const std::vector<const BoardEntry*> board = CheckPositions(entries, counts, file, out);
  const BoardGrid grid = PlaceWords(board, file, out);
  CheckRuns(grid, board, file, out);
  CheckJoins(grid, board, key, file, out);
  return summary;
}

// The entries live only until this call ends. The summary holds copies of the texts, so nothing
// returned points into them.
BoardSummary CheckBoard(const std::vector<NumberedLine>& lines, const BoardCounts& counts,
                        const std::string& file, Findings& out) {
  return CheckEntries(ReadBoard(lines, file, out), counts, file, out);
}

}  // namespace tavrix::check
