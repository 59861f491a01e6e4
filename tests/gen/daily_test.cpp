// The daily puzzle from the shipped word file: the same for everyone on a date,
// loaded by the game's own puzzle reader, clean by the checker's board checks, rising
// through the week, and what tavrix-gen --daily prints.
#include "gen/daily.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "board_check.h"
#include "data/catalogue.h"
#include "data/fields.h"
#include "data/line_reader.h"
#include "gen/word_file.h"
#include "support/testkit.h"
#include "support/unreadable_files.h"

namespace tavrix::gen {
namespace {

const std::filesystem::path kWordFile =
    std::filesystem::path(TAVRIX_SOURCE_DIR) / "assets" / "TXWORDS.DAT";

TEST(Dates, RealDatesAndWeekdays) {
  const struct {
    const char* text;
    bool real;
    long long days;
    int weekday;  // 0 Monday
  } cases[] = {
      {"1970-01-01", true, 0, 3},       {"2026-12-25", true, 20812, 4},
      {"2028-02-29", true, 21243, 1},   {"2000-02-29", true, 11016, 1},
      {"2099-12-31", true, 47481, 3},   {"1969-12-31", true, -1, 2},
      {"0001-01-01", true, -719162, 0}, {"2027-02-29", false, 0, 0},
      {"2100-02-29", false, 0, 0},      {"2026-13-01", false, 0, 0},
      {"2026-04-31", false, 0, 0},      {"2026-1-01", false, 0, 0},
      {"0000-01-01", false, 0, 0},      {"2026-12-2x", false, 0, 0},
  };
  for (const auto& c : cases) {
    const auto d = ParseIsoDate(c.text);
    ASSERT_EQ(d.has_value(), c.real) << c.text;
    if (!d) continue;
    EXPECT_EQ(DaysSinceEpoch(*d), c.days) << c.text;
    EXPECT_EQ(Weekday(*d), c.weekday) << c.text;
    EXPECT_EQ(IsoDateText(*d), c.text);
  }
  EXPECT_FALSE(MakeDailyPuzzle(Lexicon{}, CalendarDate{2027, 2, 29}).Made());
}

CalendarDate NextDay(const CalendarDate& d) { return DateOfDay(DaysSinceEpoch(d) + 1); }

class ShippedWords : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    words_ = new Lexicon;
    std::string error;
    ASSERT_TRUE(ReadWordFile(kWordFile, *words_, error)) << error;
  }
  static void TearDownTestSuite() {
    delete words_;
    words_ = nullptr;
  }
  static Lexicon* words_;
};
Lexicon* ShippedWords::words_ = nullptr;

// The block as the game loads it, and the checker's findings on its words.
struct Loaded {
  bool found = false;
  std::string theme;
  std::vector<std::string> header;
  std::vector<std::string> lines;
  std::vector<std::string> findings;
};
Loaded Load(const DailyPuzzle& p) {
  Loaded out;
  const std::string file = "[PUZZLES]\r\n" + p.block + "[/PUZZLES]\r\n";
  LineReader in = LineReader::FromText(file);
  TextList lines;
  out.found = ReadPuzzleBlock(in, p.name, lines, out.theme);
  const std::string header = p.block.substr(0, p.block.find("\r\n"));
  for (int k = 1; k <= 9; ++k) out.header.push_back(SplitField(k, '|', header));
  std::vector<check::NumberedLine> numbered;
  for (int k = 1; k <= lines.Count(); ++k) {
    out.lines.push_back(lines[k]);
    numbered.emplace_back(k + 4, lines[k]);
  }
  check::BoardCounts counts;
  counts.header_line = 1;
  counts.words_a = std::stoll(out.header[6]);
  counts.words_b = std::stoll(out.header[7]);
  counts.bag_words = std::stoll(out.header[8]);
  check::Findings f;
  check::CheckBoard(numbered, counts, "daily", f);
  for (const auto& d : f.items) out.findings.push_back(check::Format(d));
  return out;
}

TEST_F(ShippedWords, FourWeeksOfPuzzlesLoadCleanAndRiseThroughTheWeek) {
  std::set<std::string> keywords;
  std::array<int, 7> difficulty{};  // summed by weekday
  CalendarDate d{2026, 12, 21};     // a Monday
  for (int day = 0; day < 28; ++day, d = NextDay(d)) {
    const DailyPuzzle p = MakeDailyPuzzle(*words_, d);
    ASSERT_TRUE(p.Made()) << IsoDateText(d) << ": " << p.error;
    EXPECT_EQ(p.name, "Daily " + IsoDateText(d));
    EXPECT_EQ(p.name.find('|'), std::string::npos);
    const Loaded l = Load(p);
    ASSERT_TRUE(l.found) << p.name;
    EXPECT_EQ(l.findings, std::vector<std::string>{}) << p.block;
    EXPECT_EQ(l.header[0], "{" + p.name);
    EXPECT_EQ(l.header[3], "0") << "no time limit";
    EXPECT_EQ(l.header[4], "0") << "no try limit";
    EXPECT_EQ(l.theme.size() >= 14, true) << l.theme;
    std::string keyword;
    for (const auto& line : l.lines) {
      if (SplitField(3, '|', line).front() == 'K') keyword = SplitField(1, '|', line);
    }
    const int weekday = Weekday(d);
    EXPECT_EQ(static_cast<int>(keyword.size()), ShapeOfDay(weekday).keyword_length) << p.name;
    if (weekday >= 5) {
      EXPECT_EQ(keyword.size(), 7u) << "seven letters at the weekend";
    }
    if (weekday == 0) {
      EXPECT_EQ(keyword.size(), 4u) << "four letters on Monday";
    }
    keywords.insert(keyword);
    difficulty[static_cast<std::size_t>(weekday)] += std::stoi(l.header[1]);
    // Every player gets the same puzzle that day.
    EXPECT_EQ(MakeDailyPuzzle(*words_, d).block, p.block);
  }
  EXPECT_GE(keywords.size(), 26u) << "the days differ";
  for (std::size_t w = 1; w < 7; ++w) {
    EXPECT_GT(difficulty[w], difficulty[w - 1]) << "weekday " << w << " is no harder";
  }
}

TEST_F(ShippedWords, OddDatesStillGiveAPuzzle) {
  for (const CalendarDate d :
       {CalendarDate{1970, 1, 1}, CalendarDate{2099, 12, 31}, CalendarDate{2028, 2, 29},
        CalendarDate{2000, 2, 29}, CalendarDate{1, 1, 1}, CalendarDate{9999, 12, 31}}) {
    const DailyPuzzle p = MakeDailyPuzzle(*words_, d);
    ASSERT_TRUE(p.Made()) << IsoDateText(d) << ": " << p.error;
    const Loaded l = Load(p);
    EXPECT_TRUE(l.found) << p.name;
    EXPECT_EQ(l.findings, std::vector<std::string>{}) << p.block;
  }
}

// A day's puzzle is the same in every release that ships the same word file: a
// player on an older version and one on a newer get the same board that day. A
// change to the builder that moves these is a change every player would see.
TEST_F(ShippedWords, ADaysPuzzleStaysTheSameFromReleaseToRelease) {
  const struct {
    CalendarDate date;
    const char* theme;
    std::vector<std::string> board;  // keyword first, in the block's order
  } cases[] = {
      {{1970, 1, 1},
       "15000700020800BRICKS",
       {"BOUGHT", "BOTH", "GOT", "TOUGH", "HOT", "THUG", "BOUT", "HOG"}},
      // The last day of a week that began before 1970: weeks count back from there.
      {{1969, 12, 28},
       "09001500020100STARS",
       {"RECRUIT", "CURE", "RECUR", "TIRE", "CITE", "TIE", "TRUE", "CURT", "ICE", "CUT"}},
      // A Sunday whose first tries rate a point under Sunday's band, tried again.
      {{2026, 2, 15},
       "14000700020600WEAVE",
       {"PARTNER", "PARENT", "PART", "NEAR", "ENTRAP", "RAN", "ERRANT", "ART", "RATE", "TAPER",
        "EAT"}},
      // No try of the day's own class, nor of the one half the walk away, lies in
      // Friday's band: a class a quarter of the walk to one side gives the puzzle.
      {{2026, 2, 6},
       "10000700020200LEAVES",
       {"SURELY", "RULES", "RULE", "USER", "SURE", "USE", "SURLY", "LYRES", "RELY", "LURES"}},
      {{2026, 12, 28}, "15000007020800WEAVE", {"SAID", "AID", "SAD", "AIDS"}},
      {{2026, 12, 31}, "10000700020200LEAVES", {"REFLEX", "FEEL", "FREE", "REEL", "FEE", "ELF"}},
      {{2027, 1, 3},
       "13000700020500WAVES",
       {"GREATLY", "ALTER", "EARLY", "YEAR", "RELY", "LARGE", "LAYER", "LATE", "REALTY", "RELAY"}},
      {{2028, 2, 29}, "14000700020600WEAVE", {"CARES", "RACE", "RACES", "CASE", "SCARE"}},
  };
  for (const auto& c : cases) {
    const DailyPuzzle p = MakeDailyPuzzle(*words_, c.date);
    ASSERT_TRUE(p.Made()) << IsoDateText(c.date) << ": " << p.error;
    const Loaded l = Load(p);
    ASSERT_TRUE(l.found) << p.name;
    EXPECT_EQ(l.theme, c.theme) << p.name;
    std::vector<std::string> board;
    for (const auto& line : l.lines) {
      if (SplitField(3, '|', line).front() != 'O') board.push_back(SplitField(1, '|', line));
    }
    EXPECT_EQ(board, c.board) << p.name;
  }
}

// FNV-1a of a text, for pinning a block in a few characters.
std::string Digest(const std::string& text) {
  std::uint64_t h = 1469598103934665603ULL;
  for (unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ULL;
  }
  char out[17];
  std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(h));
  return out;
}

// The puzzle of every day of a year, pinned: its keyword and a digest of its whole
// block (board, places, bag words, theme, difficulty). On about one day in five
// candidate puzzles tie, and how a tie is broken shows only in what a day gets: a
// change that moves any day is one every player sees that day. When such a change
// is meant, the table is written anew by running this test with
// TAVRIX_WRITE_DAILY_YEAR set to a file name, which then replaces daily_year.txt.
TEST_F(ShippedWords, EveryDayOfAYearKeepsItsPuzzle) {
  const std::filesystem::path pinned =
      std::filesystem::path(TAVRIX_SOURCE_DIR) / "tests" / "gen" / "daily_year.txt";
  std::map<std::string, std::string> want;  // date -> "KEYWORD digest"
  {
    std::ifstream in(pinned);
    ASSERT_TRUE(in) << pinned;
    for (std::string date, keyword, digest; in >> date >> keyword >> digest;) {
      want[date] = keyword + " " + digest;
    }
  }
  std::string table, moved;
  for (CalendarDate d{2027, 1, 1}; d.year == 2027; d = NextDay(d)) {
    const DailyPuzzle p = MakeDailyPuzzle(*words_, d);
    ASSERT_TRUE(p.Made()) << IsoDateText(d) << ": " << p.error;
    std::string keyword;
    for (const auto& line : Load(p).lines) {
      if (SplitField(3, '|', line).front() == 'K') keyword = SplitField(1, '|', line);
    }
    const std::string got = keyword + " " + Digest(p.block);
    table += IsoDateText(d) + " " + got + "\n";
    const auto it = want.find(IsoDateText(d));
    const std::string was = it == want.end() ? "(none)" : it->second;
    if (got != was) moved += IsoDateText(d) + ": " + was + " became " + got + "\n";
  }
  if (const char* out = std::getenv("TAVRIX_WRITE_DAILY_YEAR")) std::ofstream(out) << table;
  EXPECT_EQ(moved, "") << "days whose puzzle changed";
  EXPECT_EQ(want.size(), 365u) << "every day of 2027 is pinned, and no other";
}

TEST_F(ShippedWords, TheToolPrintsTheLibrarysPuzzle) {
  for (const char* date : {"2026-12-25", "2028-02-29"}) {
    const std::string command = std::string(TAVRIX_GEN_BIN) + " --daily " + date +
                                " --word-file '" + kWordFile.string() + "'";
    FILE* p = popen(command.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    std::array<char, 4096> buf{};
    std::size_t n = 0;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
    EXPECT_EQ(pclose(p), 0) << out;
    EXPECT_EQ(out, MakeDailyPuzzle(*words_, *ParseIsoDate(date)).block) << date;
  }
}

// Puzzles beside the daily one come from a seed and a keyword length alone: the
// same seed, the same puzzle; another seed, most often another keyword.
TEST_F(ShippedWords, APuzzleFromASeedHasItsLengthAndIsTheSameForTheSameSeed) {
  std::set<std::string> keywords;
  for (int length = 4; length <= 7; ++length) {
    for (std::uint64_t seed : {1ULL, 2ULL, 77ULL, 123456789ULL}) {
      const auto p = PuzzleFromSeed(*words_, seed, length);
      ASSERT_TRUE(p) << length << " " << seed;
      EXPECT_EQ(static_cast<int>(p->keyword.size()), length);
      EXPECT_GE(static_cast<int>(p->board.size()), MinBoardWords(length));
      const auto again = PuzzleFromSeed(*words_, seed, length);
      ASSERT_TRUE(again);
      EXPECT_EQ(PuzzleBlock(*again), PuzzleBlock(*p)) << length << " " << seed;
      keywords.insert(p->keyword);
    }
  }
  EXPECT_GE(keywords.size(), 12u) << "seeds draw different keywords";
  EXPECT_FALSE(PuzzleFromSeed(*words_, 1, 3)) << "no day has three-letter keywords";
  EXPECT_FALSE(PuzzleFromSeed(Lexicon{}, 1, 5)) << "no words";
}

TEST(Daily, WordsWithoutKeywordsGiveAReason) {
  Lexicon few;
  for (const char* w : {"cat", "act", "tac"}) few.Add(w, 10);
  const DailyPuzzle p = MakeDailyPuzzle(few, CalendarDate{2026, 12, 21});
  EXPECT_FALSE(p.Made());
  EXPECT_EQ(p.error, "the word file has no keywords of 4 letters");
  Lexicon unfit;  // keywords, but too few words they spell to cross them
  for (const char* w : {"bulb", "lump", "plum", "numb", "bum"}) unfit.Add(w, 10);
  const DailyPuzzle q = MakeDailyPuzzle(unfit, CalendarDate{2026, 12, 21});
  EXPECT_EQ(q.error, "the word file has no keywords of 4 letters");
}

// The keywords of a length are the commonest board words of that length that are
// no function word; a day whose pool of them the filters leave empty gets no puzzle
// and the reason, whichever filter emptied it.
TEST(Daily, APoolOfKeywordsTheFiltersEmptyGivesTheReason) {
  struct Word {
    const char* text;
    int level, board_level;
  };
  // Each of them spells enough board words: only the filter takes it away.
  const std::vector<Word> spelled = {{"set", 10, 10}, {"met", 10, 10}, {"ems", 10, 10},
                                     {"mes", 10, 10}, {"the", 10, 10}, {"hey", 10, 10},
                                     {"yet", 10, 10}, {"eth", 10, 10}};
  const struct {
    const char* what;
    std::vector<Word> keywords;
  } cases[] = {
      {"function words only", {{"they", 10, 10}, {"them", 10, 10}}},
      {"rarer than the commonest words", {{"stem", 35, 35}}},
      {"a spelling of some varieties only", {{"stem", 10, 0}}},
  };
  for (const auto& c : cases) {
    Lexicon words;
    for (const auto& w : spelled) words.Add(w.text, w.level, w.board_level);
    for (const auto& w : c.keywords) words.Add(w.text, w.level, w.board_level);
    const DailyPuzzle p = MakeDailyPuzzle(words, CalendarDate{2026, 12, 21});  // a Monday
    EXPECT_FALSE(p.Made()) << c.what;
    EXPECT_EQ(p.error, "the word file has no keywords of 4 letters") << c.what;
    EXPECT_EQ(p.block, "") << c.what;
  }
}

// Monday's pool emptied (every four-letter keyword made rarer than Monday's words)
// leaves Monday without a puzzle and the other days of the week with theirs.
TEST_F(ShippedWords, OneLengthsEmptiedPoolLeavesTheOtherDaysTheirPuzzles) {
  const WordSet not_keywords = NotKeywords();
  Lexicon words;
  words.Reserve(words_->Size());
  words_->ForEachUnsorted([&](const std::string& w, int level, int board_level) {
    const bool keyword =
        w.size() == 4 && board_level >= 1 && board_level <= 20 && !not_keywords.Contains(w);
    words.AddNew(w, level, keyword ? 21 : board_level);
  });
  CalendarDate d{2027, 1, 4};  // a Monday
  const DailyPuzzle monday = MakeDailyPuzzle(words, d);
  EXPECT_EQ(monday.error, "the word file has no keywords of 4 letters");
  for (int day = 1; day < 7; ++day) {
    d = NextDay(d);
    const DailyPuzzle p = MakeDailyPuzzle(words, d);
    ASSERT_TRUE(p.Made()) << IsoDateText(d) << ": " << p.error;
    EXPECT_EQ(p.name, "Daily " + IsoDateText(d));
  }
}

// A word file of n words of five letters "AAAAA", "AAAAB", ...
std::string WordFileOf(int n) {
  std::string text = "Tavrix word file: test\r\n[BOARD=10]\r\n";
  for (int i = 0; i < n; ++i) {
    std::string w = "AAAAA";
    for (int k = 4, v = i; k >= 0; --k, v /= 26) w[static_cast<std::size_t>(k)] = 'A' + v % 26;
    text += w + "\r\n";
  }
  return text;
}

TEST(DailyFromFile, EveryReasonNamesTheFileAsThePlayerKnowsIt) {
  const std::string head = "Tavrix word file: test\r\n[BOARD=10]\r\n";
  const struct {
    const char* what;
    std::optional<std::string> content;  // nothing: no file
    const char* reason;
  } cases[] = {
      {"missing", std::nullopt, "cannot read TXWORDS.DAT: No such file or directory"},
      {"empty", "", "TXWORDS.DAT is empty"},
      {"another file", "[FREEPLAY]\r\n",
       "TXWORDS.DAT is not a Tavrix word file (its first line "
       "is not \"Tavrix word file...\")"},
      {"a long line", head + std::string(5000, 'A') + "\r\n",
       "TXWORDS.DAT:3: a line too long for a word file"},
      {"control bytes", head + "CAT\x1b[2J\r\n", "TXWORDS.DAT:3: a control character"},
      {"no letters", head + "c4t!\r\n", "TXWORDS.DAT:3: not a word of 3 to 7 capital letters"},
      {"too few words", WordFileOf(999),
       "TXWORDS.DAT holds 999 words; a word file holds at least 1000"},
      {"no words for the day", WordFileOf(2000), "the word file has no keywords of 4 letters"},
  };
  for (const auto& c : cases) {
    testing::TempDir dir;
    if (c.content) dir.Write("txwords.dat", *c.content);
    const DailyPuzzle p =
        MakeDailyPuzzleFromFile(dir.Path() / "txwords.dat", "TXWORDS.DAT", {2026, 12, 21});
    EXPECT_FALSE(p.Made()) << c.what;
    EXPECT_EQ(p.error, c.reason) << c.what;
  }
  for (const auto& c : testing::kUnreadableFiles) {
    testing::TempDir dir;
    c.make(dir.Path() / "TXWORDS.DAT");
    const DailyPuzzle p =
        MakeDailyPuzzleFromFile(dir.Path() / "TXWORDS.DAT", "TXWORDS.DAT", {2026, 12, 21});
    EXPECT_FALSE(p.Made()) << c.kind;
    EXPECT_EQ(p.error.find(dir.Path().string()), std::string::npos) << p.error;
    EXPECT_NE(p.error.find("TXWORDS.DAT"), std::string::npos) << p.error;
  }
}

// Read from the file, keeping only the words the day's keywords spell, the puzzle
// is the one the whole word list makes, on every day of four weeks and odd days.
TEST_F(ShippedWords, TheFileMakesTheSamePuzzleAsTheWholeList) {
  std::vector<CalendarDate> days;
  for (CalendarDate d{2026, 12, 21}; days.size() < 28; d = NextDay(d)) days.push_back(d);
  for (const CalendarDate d : {CalendarDate{1970, 1, 1}, CalendarDate{2099, 12, 31},
                               CalendarDate{2028, 2, 29}, CalendarDate{1, 1, 1}}) {
    days.push_back(d);
  }
  for (const CalendarDate& d : days) {
    const DailyPuzzle p = MakeDailyPuzzleFromFile(kWordFile, "TXWORDS.DAT", d);
    ASSERT_TRUE(p.Made()) << IsoDateText(d) << ": " << p.error;
    EXPECT_EQ(p.name, "Daily " + IsoDateText(d));
    EXPECT_EQ(p.block, MakeDailyPuzzle(*words_, d).block) << IsoDateText(d);
  }
  EXPECT_FALSE(MakeDailyPuzzleFromFile(kWordFile, "TXWORDS.DAT", {2027, 2, 29}).Made());
}

std::string Slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The word file with every line of a board word of the puzzle block taken out: a
// file that makes another puzzle on that day.
std::string WithoutTheWordsOf(const std::string& file, const std::string& block) {
  std::set<std::string> words;
  for (std::size_t at = block.find("\r\n"); at != std::string::npos;) {
    const std::size_t end = block.find("\r\n", at + 2);
    if (end == std::string::npos) break;
    const std::string line = block.substr(at + 2, end - at - 2);
    if (line.find('|') != std::string::npos) words.insert(SplitField(1, '|', line));
    at = end;
  }
  std::string out;
  for (std::size_t at = 0; at < file.size();) {
    std::size_t end = file.find("\r\n", at);
    if (end == std::string::npos) end = file.size();
    const std::string line = file.substr(at, end - at);
    if (words.count(line) == 0) out += line + "\r\n";
    at = end + 2;
  }
  return out;
}

// A word file replaced between the two readings (a new file renamed over it) is
// not mixed in: the puzzle is the first file's. One written over in place is read
// again, and the puzzle is the new file's; one that keeps changing is refused.
TEST_F(ShippedWords, AFileChangedBetweenTheReadingsIsNeverMixedIn) {
  const CalendarDate day{2026, 12, 21};
  testing::TempDir dir;
  const std::filesystem::path file = dir.Path() / "TXWORDS.DAT";
  dir.Write("TXWORDS.DAT", Slurp(kWordFile));
  const DailyPuzzle first = MakeDailyPuzzleFromFile(file, "TXWORDS.DAT", day);
  ASSERT_TRUE(first.Made()) << first.error;
  dir.Write("OTHER.DAT", WithoutTheWordsOf(Slurp(kWordFile), first.block));
  const DailyPuzzle other = MakeDailyPuzzleFromFile(dir.Path() / "OTHER.DAT", "OTHER.DAT", day);
  ASSERT_TRUE(other.Made()) << other.error;
  ASSERT_NE(other.block, first.block);

  int calls = 0;
  const DailyPuzzle renamed = MakeDailyPuzzleFromFile(file, "TXWORDS.DAT", day, [&] {
    if (calls++ == 0) std::filesystem::copy_file(dir.Path() / "OTHER.DAT", dir.Path() / "NEW.DAT");
    if (calls == 1) std::filesystem::rename(dir.Path() / "NEW.DAT", file);
  });
  EXPECT_EQ(renamed.block, first.block) << renamed.error;
  EXPECT_EQ(calls, 1);

  dir.Write("TXWORDS.DAT", Slurp(kWordFile));
  calls = 0;
  const std::string other_text = dir.Read("OTHER.DAT");
  const DailyPuzzle rewritten = MakeDailyPuzzleFromFile(file, "TXWORDS.DAT", day, [&] {
    if (calls++ == 0) std::ofstream(file, std::ios::binary | std::ios::trunc) << other_text;
  });
  EXPECT_EQ(rewritten.block, other.block) << rewritten.error;
  EXPECT_EQ(calls, 2) << "read again after the change";

  dir.Write("TXWORDS.DAT", Slurp(kWordFile));
  bool flip = false;
  const DailyPuzzle restless = MakeDailyPuzzleFromFile(file, "TXWORDS.DAT", day, [&] {
    flip = !flip;
    const std::string text = flip ? other_text : Slurp(kWordFile);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
  });
  EXPECT_FALSE(restless.Made());
  EXPECT_EQ(restless.error, "TXWORDS.DAT kept changing while it was read; try again");
}

// A word given twice is refused however far apart the two lines stand.
TEST(DailyFromFile, AWordTwiceIsRefusedAsTheWordFileReaderRefusesIt) {
  std::string text = WordFileOf(3000);
  text += "[BAG=60]\r\nAAAAC\r\n";  // the third word again
  testing::TempDir dir;
  dir.Write("TXWORDS.DAT", text);
  Lexicon all;
  std::string error;
  EXPECT_FALSE(ReadWordFile(dir.Path() / "TXWORDS.DAT", all, error));
  const DailyPuzzle p =
      MakeDailyPuzzleFromFile(dir.Path() / "TXWORDS.DAT", "TXWORDS.DAT", {2026, 12, 21});
  EXPECT_EQ(p.error, "TXWORDS.DAT:3004: AAAAC is there twice");
  EXPECT_NE(error.find(":3004: AAAAC is there twice"), std::string::npos) << error;
}

}  // namespace
}  // namespace tavrix::gen
