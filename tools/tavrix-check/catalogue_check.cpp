// The puzzle catalogue: sections and blocks, headers, the free-play list and the
// collections, every puzzle's theme and board, and the room names have on screen.
// The file is read with the game's line reader and its loaders; the checker's own
// walk through the lines only adds the line numbers and the structure errors.
#include "catalogue_check.h"

#include <algorithm>
#include <map>
#include <optional>

#include "board_check.h"
#include "data/catalogue.h"
#include "data/daily_record.h"
#include "data/fields.h"
#include "data/line_reader.h"
#include "screen_room.h"
#include "theme_check.h"

namespace tavrix::check {

namespace {

// Also used as an index: counted from 0, element 128 is the 129th, the first one too many. The
// messages spell out 128 and 129th, so they must change together with this value.
constexpr int kMaxEntries = 128;  // free-play entries, collections, puzzles, collection puzzles

// A closer_line of 0 means the block is still open; lines count from 1, so 0 is no real line. The
// walk relies on this to tell whether a line belongs to the block.
struct CollectionBlock {
  int line = 0;
  std::string header;
  std::string name;
  int closer_line = 0;
  std::vector<NumberedLine> puzzles;  // the lines the game counts as its puzzles
};

// As in CollectionBlock, closer_line is 0 until the closer is found. body keeps the lines as they
// stand, with wrong closers and "#" lines among them, because the theme and the words are found by
// their place in it.
struct PuzzleBlock {
  int line = 0;
  std::string header;
  std::string name;
  int closer_line = 0;
  std::vector<NumberedLine> body;  // the lines after the header, up to the closer
};

// rfind from position 0 can match only at the start. An empty p is the beginning of any string.
bool StartsWith(const std::string& s, const std::string& p) { return s.rfind(p, 0) == 0; }

// Field 1 of a header without its opening brace.
std::string HeaderName(const std::string& header) {
  // For "{NAME|2|..." field 1 is "{NAME" and the result "NAME". The empty case is kept apart
  // because substr(1) throws on an empty string.
  const std::string f = SplitField(1, '|', header);
  return f.empty() ? f : f.substr(1);
}

// Takes digits with at most one "-" before them. A lone "-" is not skipped as a sign and fails as
// a digit; an empty string, a "+" or a blank fails too.
bool IsWholeNumber(const std::string& s) {
  std::size_t i = s.size() > 1 && s[0] == '-' ? 1 : 0;
  if (i == s.size()) return false;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
  }
  return true;
}

// A whole number (as IsWholeNumber takes it) beyond the signed 32-bit range, which
// the game holds at its nearest end.
bool Beyond32Bits(const std::string& s) {
  // Compares digits as text, so a number of any length can be judged without overflow. Leading
  // zeros go first, because a longer text then means a larger number and texts of one length
  // compare like numbers.
  std::string_view digits(s);
  const bool negative = !digits.empty() && digits.front() == '-';
  if (negative) digits.remove_prefix(1);
  while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
  // The negative range reaches one further: "2147483648" is beyond it, "-2147483648" is not.
  const std::string_view limit = negative ? "2147483648" : "2147483647";
  return digits.size() > limit.size() || (digits.size() == limit.size() && digits > limit);
}

// The cast matters where char is signed: a byte above 127 would be negative there and count as
// less than 32.
bool HasControl(const std::string& s) {
  return std::any_of(s.begin(), s.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 32 || u == 127;
  });
}

std::string Quote(const std::string& s) { return "\"" + s + "\""; }

// The order is shared. Places 0, 1 and 2 stand for the same sections in the closers and in
// section_line_, and WalkOutside picks the new state by them.
const char* const kSectionTags[] = {"[FREEPLAY]", "[COLLECTIONS]", "[PUZZLES]"};
const char* const kSectionClosers[] = {"[/FREEPLAY]", "[/COLLECTIONS]", "[/PUZZLES]"};

// The whole line must match. Within a section, such a line is the sign that the closer before it
// was left out.
bool IsSectionTag(const std::string& line) {
  for (int i = 0; i < 3; ++i) {
    if (line == kSectionTags[i] || line == kSectionClosers[i]) return true;
  }
  return false;
}

// Does one check of one catalogue. The walk turns the lines into blocks with line numbers, the
// game's loaders read the same file again, and the checks then compare and judge the two. Results
// gather in the members, so an object is good for a single Run.
class Checker {
 public:
  Checker(const std::filesystem::path& path, const std::string& name, const ArtFile* art,
          Findings& out)
      : path_(path), file_(name), art_(art), out_(out) {}

  // The order counts. Walk fills the blocks the rest works on, CompareWithGame fills what
  // CheckPuzzle and CheckCollections compare with, and CheckNameRoom needs the keywords and
  // difficulties CheckPuzzle leaves behind. The result is false only when the file cannot be read;
  // errors found in it still give true.
  bool Run() {
    if (!ReadLines()) return false;
    Walk();
    // Given their full size beforehand, so a puzzle whose check stops at its header still has a
    // place, with an empty keyword and difficulty 0.
    summaries_.resize(puzzles_.size());
    difficulties_.resize(puzzles_.size());
    CompareWithGame();
    CheckSections();
    CheckFreePlay();
    CheckPuzzleNames();
    for (std::size_t i = 0; i < puzzles_.size(); ++i) CheckPuzzle(i);
    CheckCollections();
    CheckNameRoom();
    return true;
  }

 private:
  void Error(int line, std::string msg) { out_.Error(file_, line, std::move(msg)); }
  void Warning(int line, std::string msg) { out_.Warning(file_, line, std::move(msg)); }

  bool ReadLines() {
    LineReader file(path_);
    if (!file.IsOpen()) {
      out_.unreadable = true;
      out_.unreadable_messages.push_back("cannot read " + file_ + ": " +
                                         ReadErrorText(file.Error()));
      return false;
    }
    // Reads before asking for the end, so lines_ has at least one line even for an empty file, and
    // LastLine is at least 1.
    do {
      lines_.push_back(file.ReadLine());
    } while (!file.AtEnd());
    // Asked once more after the loop, since reading can fail midway. Checking the part read so far
    // would report sections and closers as missing.
    if (file.Error() != 0) {
      out_.unreadable = true;
      out_.unreadable_messages.push_back("cannot read " + file_ + ": " +
                                         ReadErrorText(file.Error()));
      return false;
    }
    if (file.HadMark())
      Warning(1, "starts with a UTF-8 byte-order mark, which the game reads past");
    return true;
  }

  // Line numbers count from 1 and lines_ from 0, so the size is the number of the last line, and
  // line n is at n - 1.
  int LastLine() const { return static_cast<int>(lines_.size()); }

  // The sections and blocks, as the catalogue loader goes through them.
  void Walk() {
    // Each line goes to the handler of the state it finds. A handler that changes state_ does so
    // for the next line, so a tag is not read again as content of the section it opens.
    for (int n = 1; n <= LastLine(); ++n) {
      const std::string& line = lines_[static_cast<std::size_t>(n - 1)];
      switch (state_) {
        case kOutside:
          WalkOutside(n, line);
          break;
        case kFree:
          WalkFreePlay(n, line);
          break;
        case kCollections:
          WalkCollections(n, line);
          break;
        case kPuzzles:
          WalkPuzzles(n, line);
          break;
      }
    }
    WalkEnd();
  }
  // Looks for section tags alone; other text between sections is passed over without a finding.
  void WalkOutside(int n, const std::string& line) {
    for (int i = 0; i < 3; ++i) {
      if (line == kSectionTags[i]) {
        // section_line_ keeps the first opening for good, while opened_at_ moves to the latest, so
        // a message about a missing closer names the opening that is meant.
        if (section_line_[i] != 0) {
          Warning(n, line + " appears a second time (line " + std::to_string(section_line_[i]) +
                         " is the first); the game adds its lines to the first");
        } else {
          section_line_[i] = n;
        }
        state_ = i == 0 ? kFree : i == 1 ? kCollections : kPuzzles;
        opened_at_ = n;
      } else if (line == kSectionClosers[i]) {
        Warning(n, line + " closes no open section and is ignored");
      }
    }
  }
  void WalkFreePlay(int n, const std::string& line) {
    if (line == "[/FREEPLAY]") {
      state_ = kOutside;
    } else {
      if (IsSectionTag(line)) {
        Error(n, line + " inside [FREEPLAY] (line " + std::to_string(opened_at_) +
                     ") is read as a free-play entry; [/FREEPLAY] is missing before it");
      }
      // Every line up to the closer becomes an entry, even a blank one or a stray tag. Entries are
      // matched to puzzle blocks by their place, so dropping one here would shift those after it;
      // CheckFreePlay reports the ones that are no names.
      free_play_.emplace_back(n, line);
    }
  }
  // The tests go from special to general: "{/" must come before "{", or a closer would be taken
  // for a header.
  void WalkCollections(int n, const std::string& line) {
    if (line == "[/COLLECTIONS]") {
      if (coll_ && coll_->closer_line == 0) {
        Error(coll_->line,
              "the collection " + coll_->name + " has no closer {/" + coll_->name + "}");
      }
      coll_ = nullptr;
      state_ = kOutside;
    } else if (line.size() <= 2) {
      // Lines this short end here whatever they hold, so "{A" opens no collection.
      if (line.find('|') != std::string::npos) {
        Error(n,
              "a line of two characters with a \"|\" is not counted in the collection's "
              "size but is loaded as one of its puzzles");
      }
    } else if (StartsWith(line, "{/")) {
      if (!coll_ || coll_->closer_line != 0) {
        Error(n, line + " closes no open collection");
      } else {
        // Any "{/" line ends the block here, even with the wrong name. Puzzle lines after it are
        // then reported as standing outside a collection, up to the next header.
        coll_->closer_line = n;
        if (line != "{/" + coll_->name + "}") {
          Error(n, line + " does not close the collection " + coll_->name + " (line " +
                       std::to_string(coll_->line) + "); the game loads its puzzles up to {/" +
                       coll_->name + "}");
        }
      }
    } else if (StartsWith(line, "{")) {
      if (coll_ && coll_->closer_line == 0) {
        Error(coll_->line, "the collection " + coll_->name + " has no closer {/" + coll_->name +
                               "} before the next collection");
      }
      collections_.push_back(CollectionBlock{n, line, HeaderName(line), 0, {}});
      // Set anew after every push_back, which may move the elements and leave the old pointer
      // dangling. The block before must therefore be judged before the new one is added.
      coll_ = &collections_.back();
    } else {
      if (IsSectionTag(line)) {
        Error(n, line + " inside [COLLECTIONS] (line " + std::to_string(opened_at_) +
                     ") is read as a collection's puzzle; [/COLLECTIONS] is missing before it");
      }
      if (!coll_ || coll_->closer_line != 0) {
        Error(n, "a puzzle line outside a collection block (no collection header before it)");
      } else {
        coll_->puzzles.emplace_back(n, line);
      }
    }
  }
  // Unlike a collection, a puzzle is closed only by its own name: a "{/" line with another name is
  // reported and kept in the body. Here too "{/" must be tested before "{".
  void WalkPuzzles(int n, const std::string& line) {
    if (line == "[/PUZZLES]") {
      if (puz_ && puz_->closer_line == 0) {
        Error(puz_->line, "the puzzle " + puz_->name + " has no closer {/" + puz_->name +
                              "}; the game would read its words past [/PUZZLES]");
      }
      puz_ = nullptr;
      state_ = kOutside;
    } else if (StartsWith(line, "{/")) {
      // The name has to match in full, so inside the puzzle ONE the line "{/TWO}" leaves the block
      // open.
      if (puz_ && puz_->closer_line == 0 && line == "{/" + puz_->name + "}") {
        puz_->closer_line = n;
      } else if (puz_ && puz_->closer_line == 0) {
        Error(n, line + " does not close the puzzle " + puz_->name + " (line " +
                     std::to_string(puz_->line) + "); the game reads on to {/" + puz_->name + "}");
        puz_->body.emplace_back(n, line);
      } else {
        Error(n, line + " closes no open puzzle");
      }
    } else if (line.size() > 1 && StartsWith(line, "{")) {
      if (puz_ && puz_->closer_line == 0) {
        // The old block keeps closer_line 0 and ends here with the lines it has; what follows
        // belongs to the new puzzle.
        Error(puz_->line, "the puzzle " + puz_->name + " has no closer {/" + puz_->name +
                              "} before the next puzzle");
      }
      puzzles_.push_back(PuzzleBlock{n, line, HeaderName(line), 0, {}});
      // As with coll_, the pointer is good only until the next push_back on its vector.
      puz_ = &puzzles_.back();
    } else if (line.size() > 1 && StartsWith(line, "#")) {
      if (puz_ && puz_->closer_line == 0) {
        Error(n, "a line beginning with \"#\" inside the puzzle " + puz_->name +
                     " is taken for the count line");
        // Kept in the body besides being reported, so the theme and the words after it hold their
        // places. count_line_ stays as it was.
        puz_->body.emplace_back(n, line);
      } else if (count_line_ != 0) {
        Warning(n, "a second count line (line " + std::to_string(count_line_) +
                       " is the first); the game uses the last");
        count_line_ = n;
      } else {
        count_line_ = n;
      }
    } else if (puz_ && puz_->closer_line == 0) {
      // Inside an open block, blank lines and section tags other than [/PUZZLES] are body lines
      // too; the test for tags below is reached only between blocks.
      puz_->body.emplace_back(n, line);
    } else if (IsSectionTag(line)) {
      Error(n, line + " inside [PUZZLES] (line " + std::to_string(opened_at_) +
                   ") is not read as a section; [/PUZZLES] is missing before it");
    } else if (line.size() > 1) {
      // Blank lines and single characters between blocks get no warning.
      Warning(n, "a line between puzzle blocks is ignored");
    }
  }
  // A section still open at the end of the file, and the block open in it.
  void WalkEnd() {
    // Closing a section sets its block pointer back to null, so a block reported here belongs to
    // the section still open.
    if (state_ != kOutside) {
      const char* closer = state_ == kFree          ? "[/FREEPLAY]"
                           : state_ == kCollections ? "[/COLLECTIONS]"
                                                    : "[/PUZZLES]";
      Error(opened_at_, lines_[static_cast<std::size_t>(opened_at_ - 1)] + " is not closed (" +
                            closer + " is missing)");
      if (puz_ && puz_->closer_line == 0) {
        Error(puz_->line, "the puzzle " + puz_->name + " has no closer {/" + puz_->name + "}");
      }
      if (coll_ && coll_->closer_line == 0) {
        Error(coll_->line,
              "the collection " + coll_->name + " has no closer {/" + coll_->name + "}");
      }
    }
  }

  // What the game itself reads: the catalogue tables, every collection's puzzle
  // lines and every puzzle's block. Differences from the walk are faults of the file.
  void CompareWithGame() {
    // Starts again from the top with a reader of its own, since the loader goes through the whole
    // file by itself.
    LineReader file(path_);
    LoadCatalogue(cat_, file);
    // Compares the three counts. Whether the lines of each puzzle agree is left to
    // CheckPuzzleBody.
    if (cat_.free_play_list.Count() != static_cast<int>(free_play_.size()) ||
        cat_.collection_list.Count() != static_cast<int>(collections_.size()) ||
        cat_.puzzle_headers.Count() != static_cast<int>(puzzles_.size())) {
      Error(1, "the game reads " + std::to_string(cat_.free_play_list.Count()) +
                   " free-play entries, " + std::to_string(cat_.collection_list.Count()) +
                   " collections and " + std::to_string(cat_.puzzle_headers.Count()) +
                   " puzzles, but the sections hold " + std::to_string(free_play_.size()) + ", " +
                   std::to_string(collections_.size()) + " and " + std::to_string(puzzles_.size()));
    }
    game_blocks_.resize(puzzles_.size());
    for (std::size_t i = 0; i < puzzles_.size(); ++i) {
      // A new reader for each puzzle, so that the search for its name begins at the top of the
      // file. A block further up that answers to the same name is then what comes back.
      LineReader f(path_);
      GameBlock& g = game_blocks_[i];
      g.found = ReadPuzzleBlock(f, puzzles_[i].name, g.lines, g.theme);
    }
  }

  // What the game's reader gave for the puzzle at the same index in puzzles_: whether a block was
  // found, its word lines and its theme.
  struct GameBlock {
    bool found = false;
    TextList lines;
    std::string theme;
  };

  void CheckSections() {
    if (section_line_[2] == 0) Error(LastLine(), "the file has no [PUZZLES] section");
    // A section that is there but empty is reported at its tag. When the tag is missing too,
    // section_line_ is 0 and the last line of the file is named instead.
    if (free_play_.empty()) {
      Error(section_line_[0] ? section_line_[0] : LastLine(),
            "the free-play list is empty; the game's free-play list needs at least one puzzle");
    }
    if (section_line_[1] == 0 || collections_.empty()) {
      Warning(section_line_[1] ? section_line_[1] : LastLine(),
              "the catalogue has no collections; the collection list would be empty");
    }
    // One error at the first entry too many, not one for each entry after it.
    if (static_cast<int>(free_play_.size()) > kMaxEntries) {
      Error(free_play_[kMaxEntries].first,
            "the free-play list holds at most 128 puzzles; this is the 129th");
    }
    if (static_cast<int>(collections_.size()) > kMaxEntries) {
      Error(collections_[kMaxEntries].line,
            "the catalogue holds at most 128 collections; this is the 129th");
    }
    if (static_cast<int>(puzzles_.size()) > kMaxEntries) {
      Error(puzzles_[kMaxEntries].line,
            "the catalogue holds at most 128 puzzles; this is the 129th");
    }
    // The count line may be left out without a finding. Where there is one, "#42" is read as 42
    // after its first character is dropped, and a file of 40 puzzles then gets the warning.
    if (count_line_ != 0) {
      const long long n =
          FileNumber(std::string_view(lines_[static_cast<std::size_t>(count_line_ - 1)]).substr(1));
      if (n != static_cast<long long>(puzzles_.size())) {
        Warning(count_line_, "the count line says " + std::to_string(n) + " but the file holds " +
                                 std::to_string(puzzles_.size()) +
                                 " puzzles (the start-up progress shows the count)");
      }
    }
  }

  // Entry and block are matched by place: the third entry must be the name of the third block. One
  // entry left out shifts the rest, so a single slip can give an error for each entry after it.
  // Blocks beyond the last entry are no fault here.
  void CheckFreePlay() {
    for (std::size_t k = 0; k < free_play_.size(); ++k) {
      const auto& [line, entry] = free_play_[k];
      if (entry.size() < 2) {
        Error(line, "the free-play entry " + Quote(entry) +
                        " is no puzzle name (names have at least two characters)");
        continue;
      }
      // Must come before the comparison, which reads puzzles_[k].
      if (k >= puzzles_.size()) {
        Error(line,
              "free-play entry " + std::to_string(k + 1) + " " + Quote(entry) +
                  " has no puzzle block of its own: entry k names the k-th block of [PUZZLES]");
      } else if (puzzles_[k].name != entry) {
        Error(line, "free-play entry " + std::to_string(k + 1) + " " + Quote(entry) +
                        " does not name puzzle block " + std::to_string(k + 1) + " " +
                        Quote(puzzles_[k].name) + " (line " + std::to_string(puzzles_[k].line) +
                        "); the game would show one puzzle and play the other");
      }
    }
  }

  void CheckPuzzleNames() {
    for (std::size_t j = 0; j < puzzles_.size(); ++j) {
      const PuzzleBlock& p = puzzles_[j];
      if (p.name.size() < 2) {
        Error(p.line, "the puzzle name " + Quote(p.name) + " is shorter than two characters");
      }
      if (HasControl(p.name)) Warning(p.line, "the puzzle name holds control characters");
      // Holds a value when the name has the form kept for a daily puzzle.
      if (DailyDateOf(p.name)) {
        Error(p.line, "the name " + Quote(p.name) +
                          " is kept for today's puzzle of that day; the game plays it from the "
                          "lists only, never counts it in the streak and makes no daily puzzle "
                          "that day");
      }
      if (!p.name.empty() && (p.name.front() == ' ' || p.name.back() == ' ')) {
        Warning(p.line, "the puzzle name begins or ends with a blank");
      }
      // Looks at earlier puzzles only, so a pair is compared once and the finding goes to the
      // later one.
      for (std::size_t i = 0; i < j; ++i) {
        const PuzzleBlock& q = puzzles_[i];
        // CAT after CATS is an error, because a search for a line that begins with "{CAT" stops at
        // CATS. CATS after CAT falls to the warning below. Two equal names meet this test first
        // and count as the error.
        if (StartsWith(q.name, p.name)) {
          Error(p.line, "the name " + Quote(p.name) +
                            " is the beginning of the earlier puzzle name " + Quote(q.name) +
                            " (line " + std::to_string(q.line) +
                            "); the game would load that puzzle's block instead");
        } else if (StartsWith(p.name, q.name)) {
          Warning(p.line,
                  "the earlier puzzle name " + Quote(q.name) + " (line " + std::to_string(q.line) +
                      ") is the beginning of this one; the lists would show this puzzle's best "
                      "time for that one");
        }
      }
    }
  }

  void CheckPuzzle(std::size_t j) {
    const PuzzleBlock& p = puzzles_[j];
    FieldList f;
    SplitField(1, '|', p.header, f);
    const int bars = static_cast<int>(std::count(p.header.begin(), p.header.end(), '|'));
    // Six bars make seven fields, enough to reach WORDSA. With fewer, the check stops here, and
    // the theme and the words of the block are not judged.
    if (bars < 6) {
      Error(p.line,
            "a puzzle header has at least six bars: {NAME|DIFFICULTY|SPARE|TIMELIMIT|TRIES|SPARE|"
            "WORDSA|WORDSB|BAGWORDS");
      return;
    }
    // The fields count from 1, the name being the first: in "{ONE|1||300|5||4|6|2" the difficulty
    // is f[2] = 1, the time limit f[4] = 300, the tries f[5] = 5 and the word counts f[7] to f[9]
    // are 4, 6 and 2.
    const bool numbers_ok = CheckHeaderNumbers(p, f);
    const long long difficulty = FileNumber(f[2]);
    const long long time_limit = FileNumber(f[4]);
    const long long tries = FileNumber(f[5]);
    if (difficulty < 0) Warning(p.line, "a negative difficulty");
    if (time_limit < 0)
      Warning(p.line, "a negative time limit shows no clock line and never ends the puzzle");
    if (tries < 0)
      Warning(p.line, "a negative invalid-try limit shows no line and never ends the puzzle");
    BoardCounts counts;
    counts.header_line = p.line;
    counts.words_a = FileNumber(f[7]);
    counts.words_b = FileNumber(f[8]);
    counts.bag_words = FileNumber(f[9]);
    for (long long v : {counts.words_a, counts.words_b, counts.bag_words}) {
      // Left out when a header field is no whole number, since that error stands already and the
      // value read from such a field means little.
      if (v < 0 && numbers_ok) Error(p.line, "a negative word count");
    }
    CheckPuzzleBody(j, counts);
    // Kept for CheckNameRoom, where the name of the difficulty takes up part of the free-play row.
    difficulties_[j] = difficulty;
  }

  // The numbers of a puzzle header: false when one is no whole number.
  bool CheckHeaderNumbers(const PuzzleBlock& p, const FieldList& f) {
    struct Field {
      int k;
      const char* name;
    };
    bool numbers_ok = true;
    // Fields 3 and 6, the spare ones, are not looked at. The loop goes on after a bad field, so
    // all of them are reported at once.
    for (Field fld : {Field{2, "DIFFICULTY"}, Field{4, "TIMELIMIT"}, Field{5, "TRIES"},
                      Field{7, "WORDSA"}, Field{8, "WORDSB"}, Field{9, "BAGWORDS"}}) {
      if (fld.k > f.Count()) continue;  // WORDSB and BAGWORDS may be left out
      if (!IsWholeNumber(f[fld.k])) {
        Error(p.line, std::string("the header field ") + fld.name + " " + Quote(f[fld.k]) +
                          " is not a whole number (the game would read it as " +
                          std::to_string(FileNumber(f[fld.k])) + ")");
        // Only a field that is no number makes the result false; one beyond 32 bits still has a
        // value and gets a warning.
        numbers_ok = false;
      } else if (Beyond32Bits(f[fld.k])) {
        Warning(p.line, std::string("the header field ") + fld.name + " " + Quote(f[fld.k]) +
                            " is beyond 32 bits (the game reads it as " +
                            std::to_string(FileNumber(f[fld.k])) + ")");
      }
    }
    return numbers_ok;
  }

  // A puzzle block's theme and words, as the game loads them.
  void CheckPuzzleBody(std::size_t j, const BoardCounts& counts) {
    const PuzzleBlock& p = puzzles_[j];
    // Block lines 1 and 2 are skipped, line 3 is the theme, the rest are words.
    const auto& body = p.body;
    // The check goes on with an empty list of words, so such a block is also reported for having
    // no keyword.
    if (body.size() < 3) {
      Error(p.line,
            "the puzzle block has no theme line (its third line); the puzzle would keep the "
            "theme of the puzzle played before it");
    }
    // Judge what the game loads; when that differs from the block, say so and
    // judge the block as written.
    const GameBlock& g = game_blocks_[j];
    std::vector<NumberedLine> words;
    // Index 3 is the fourth line after the header; the theme before it is body[2].
    for (std::size_t i = 3; i < body.size(); ++i) words.push_back(body[i]);
    // The same means that the block was found with as many words, the same theme and the same
    // lines in the same order. The game's list counts from 1 and words from 0, hence the i - 1
    // below.
    bool same = g.found && g.lines.Count() == static_cast<int>(words.size()) &&
                (body.size() < 3 || g.theme == body[2].second);
    for (int i = 1; same && i <= g.lines.Count(); ++i) {
      same = g.lines[i] == words[static_cast<std::size_t>(i - 1)].second;
    }
    // A name shorter than two characters has its own error from CheckPuzzleNames, so the
    // difference is not reported on top of it.
    if (!same && p.name.size() >= 2) {
      Error(p.line, "the game loads other lines for the puzzle " + Quote(p.name) +
                        " than this block holds (a line before it begins with \"{" + p.name +
                        "\", or the block is not closed)");
    }
    if (body.size() >= 3) CheckTheme(body[2].second, body[2].first, file_, art_, out_);
    // Kept under the puzzle's index; CheckNameRoom takes the keyword from there.
    summaries_[j] = CheckBoard(words, counts, file_, out_);
  }

  void CheckCollections() {
    // Holds the line of the first collection with each name, which the warning about a second one
    // points to.
    std::map<std::string, int> names;
    for (std::size_t c = 0; c < collections_.size(); ++c) {
      const CollectionBlock& b = collections_[c];
      if (b.header.find('|') == std::string::npos) {
        Error(b.line, "a collection header reads {NAME|...; this one has no \"|\"");
      }
      if (b.name.size() < 2) {
        Error(b.line, "the collection name " + Quote(b.name) + " is shorter than two characters");
      }
      if (HasControl(b.name)) Warning(b.line, "the collection name holds control characters");
      if (auto it = names.find(b.name); it != names.end()) {
        Warning(b.line, "a second collection named " + Quote(b.name) + " (line " +
                            std::to_string(it->second) +
                            "); players' progress in the two is kept together");
      } else {
        names.emplace(b.name, b.line);
      }
      // Compares the whole header with all lines above it, in whatever section they stand, because
      // the game finds a collection by its header line. Two collections of one name with different
      // headers pass here and get the warning above. The first match is enough.
      for (int n = 1; n < b.line; ++n) {
        if (lines_[static_cast<std::size_t>(n - 1)] == b.header) {
          Error(b.line, "the collection header also stands at line " + std::to_string(n) +
                            "; the game reads the collection from there");
          break;
        }
      }
      if (b.puzzles.empty()) Error(b.line, "the collection " + b.name + " has no puzzles");
      if (static_cast<int>(b.puzzles.size()) > kMaxEntries) {
        Error(b.puzzles[kMaxEntries].first,
              "a collection holds at most 128 puzzles; this is the 129th");
      }
      // The puzzle lines as the game loads them when the collection is shown.
      TextList loaded;
      {
        // Looks the collection up by its whole header, from the top of the file, as the comparison
        // of headers above assumes.
        LineReader f(path_);
        ReadCollectionPuzzles(f, b.header, loaded);
      }
      // c counts from 0 and the table of sizes from 1. When the game has read fewer collections
      // than the walk, the size is taken as 0 and the table is not read past its end.
      const long long size = c < static_cast<std::size_t>(cat_.collection_sizes.Count())
                                 ? FileNumber(cat_.collection_sizes[static_cast<int>(c) + 1])
                                 : 0;
      // A block without a closer has been reported by the walk, and a difference in its counts
      // would only follow from that.
      if (loaded.Count() != size && b.closer_line != 0) {
        Error(b.line, "the game counts " + std::to_string(size) + " puzzles in the collection " +
                          b.name + " but loads " + std::to_string(loaded.Count()));
      }
      CheckCollectionPuzzles(b);
      CheckCollectionRoom(b);
    }
  }

  // A collection's puzzle lines: each names a puzzle of [PUZZLES], once.
  void CheckCollectionPuzzles(const CollectionBlock& b) {
    std::map<std::string, int> seen;
    for (const auto& [line, text] : b.puzzles) {
      if (text.find('|') == std::string::npos) {
        Error(line,
              "a collection's puzzle line reads NAME|...; this one has no \"|\", so the game "
              "counts it but does not load it");
        // Goes on to the next line, since without a bar there is no name field to look up.
        continue;
      }
      const std::string name = SplitField(1, '|', text);
      // Compares whole names, so a puzzle whose name merely begins the same way does not count as
      // known.
      const bool known = std::any_of(puzzles_.begin(), puzzles_.end(),
                                     [&](const PuzzleBlock& p) { return p.name == name; });
      if (!known) {
        Error(line, "the collection " + b.name + " names the puzzle " + Quote(name) +
                        ", which is not in [PUZZLES]");
      }
      // A repeat is a warning, not an error. A name that is not in [PUZZLES] is remembered as well
      // and can get both findings.
      if (auto it = seen.find(name); it != seen.end()) {
        Warning(line, Quote(name) + " is in the collection twice (line " +
                          std::to_string(it->second) + ")");
      } else {
        seen.emplace(name, line);
      }
    }
  }

  void CheckCollectionRoom(const CollectionBlock& b) {
    const std::string& n = b.name;
    // The first of the three limits to be passed gives the warning and the others are not tried,
    // so a long name is reported once for the screens. The report has its own test below.
    if (CollectionRowLength(n) > kCollectionRowWidth) {
      Warning(b.line, "the collection name " + Quote(n) +
                          " is too long for its row in the collection list (" +
                          std::to_string(kCollectionRowWidth - 17) + " characters fit)");
    } else if (CollectionTitleLength(n) > kCollectionTitleRoom) {
      Warning(b.line,
              "the collection name " + Quote(n) + " is too long for the title of its puzzle list");
    } else if (PanelCollectionLength(n) > kPanelWidth) {
      Warning(b.line, "the collection name " + Quote(n) + " is too long for the status panel");
    }
    if (static_cast<int>(n.size()) > kReportCollectionLabelWidth) {
      Warning(b.line, "the collection name " + Quote(n) +
                          " is wider than its column of the statistics report (" +
                          std::to_string(kReportCollectionLabelWidth) + " characters)");
    }
  }

  // Puzzle names against the rows, panel and report that show them.
  void CheckNameRoom() {
    // Collects the tags a puzzle can be shown with: "(#2)" as the second free-play entry,
    // "(#3/12)" as the third of a collection of 12. A puzzle in several lists has several, and
    // their lengths differ.
    std::map<std::string, std::vector<std::string>> tags;  // puzzle name -> status panel tags
    for (std::size_t k = 0; k < free_play_.size(); ++k) {
      // An entry that does not match its block gets no tag; CheckFreePlay has reported it.
      if (k < puzzles_.size() && puzzles_[k].name == free_play_[k].second) {
        tags[puzzles_[k].name].push_back("(#" + std::to_string(k + 1) + ")");
      }
    }
    for (const auto& b : collections_) {
      for (std::size_t i = 0; i < b.puzzles.size(); ++i) {
        tags[SplitField(1, '|', b.puzzles[i].second)].push_back(
            "(#" + std::to_string(i + 1) + "/" + std::to_string(b.puzzles.size()) + ")");
      }
    }
    for (std::size_t j = 0; j < puzzles_.size(); ++j) {
      const PuzzleBlock& p = puzzles_[j];
      const std::string& n = p.name;
      const bool free_play = j < free_play_.size() && free_play_[j].second == n;
      const long long d = j < difficulties_.size() ? difficulties_[j] : 0;
      // First column plus length minus 1 is the last column the row fills: 10 characters from
      // column 5 end at column 14.
      if (free_play &&
          kListFirstColumn + FreePlayRowLength(n, DifficultyName(d)) - 1 > kListLastColumn) {
        Warning(p.line, "the name " + Quote(n) + " is too long for its row in the free-play list");
      } else if (!tags[n].empty() && !free_play &&
                 kListFirstColumn + CollectionPuzzleRowLength(n) - 1 > kListLastColumn) {
        Warning(p.line, "the name " + Quote(n) +
                            " is too long for its row in the collection's puzzle list");
      }
      // The room for the name depends on the tag before it, so all tags are tried until one makes
      // the line too long; one warning is enough for the name.
      for (const auto& t : tags[n]) {
        if (PanelPuzzleLineLength(t, n) > kPanelWidth) {
          Warning(p.line,
                  "the name " + Quote(n) + " is too long for the status panel's puzzle line");
          break;
        }
      }
      // The first puzzle is left out because no other comes before it in the free-play list to
      // announce it.
      if (NextUpLength(n) > kNextUpRoom && free_play && j > 0) {
        Warning(p.line, "the name " + Quote(n) +
                            " is too long for the completion screen's \"Next Up\" line");
      }
      if (static_cast<int>(n.size()) + 6 > kReportLabelWidth) {
        Warning(p.line, "the name " + Quote(n) +
                            " is too long for its table title in the statistics report");
      }
      // An empty keyword must be kept out, because find would meet it in any name.
      if (j < summaries_.size() && !summaries_[j].keyword.empty()) {
        // Reduces the name to capital letters and drops the rest, so a keyword is found across
        // blanks and signs too: "Star-Tle" becomes STARTLE. Keywords that reach this point are in
        // capitals already.
        std::string letters;
        for (char c : n) {
          if (c >= 'a' && c <= 'z') letters += static_cast<char>(c - 'a' + 'A');
          if (c >= 'A' && c <= 'Z') letters += c;
        }
        if (letters.find(summaries_[j].keyword) != std::string::npos) {
          Warning(p.line,
                  "the name " + Quote(n) + " gives away the keyword " + summaries_[j].keyword);
        }
      }
    }
  }

  // The path, the name and the findings are held by reference and must outlive the object.
  const std::filesystem::path& path_;
  const std::string& file_;
  const ArtFile* art_;
  Findings& out_;

  std::vector<std::string> lines_;
  std::vector<NumberedLine> free_play_;
  std::vector<CollectionBlock> collections_;
  std::vector<PuzzleBlock> puzzles_;
  // Where the walk stands: the section, the line that opened it, and the collection
  // and puzzle blocks still open.
  enum { kOutside, kFree, kCollections, kPuzzles } state_ = kOutside;
  // The line of the latest opening tag, which can be later than the one in section_line_.
  int opened_at_ = 0;
  // Null when no block has been met in the current section. After a closer the pointer stays, so
  // whether the block is open is told by its closer_line.
  CollectionBlock* coll_ = nullptr;
  PuzzleBlock* puz_ = nullptr;
  // The first opening of each section in the order of kSectionTags, 0 for one that was not met.
  int section_line_[3] = {0, 0, 0};
  // The last count line found between puzzle blocks, 0 when there is none.
  int count_line_ = 0;

  Catalogue cat_;
  // This and the two vectors below run parallel to puzzles_: one index stands for the same puzzle
  // in all four.
  std::vector<GameBlock> game_blocks_;
  std::vector<BoardSummary> summaries_;
  std::vector<long long> difficulties_;
};

}  // namespace

// The Checker lives for this one call, so the references it takes hold throughout. True means that
// the file was read, not that it has no errors.
bool CheckCatalogueFile(const std::filesystem::path& path, const std::string& name,
                        const ArtFile* art, Findings& out) {
  Checker c(path, name, art, out);
  return c.Run();
}

}  // namespace tavrix::check
