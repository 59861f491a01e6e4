// The catalogue checker: clean files stay clean, and a fault of every kind planted
// in them is reported, with its line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/fixtures.h"
#include "support/testkit.h"
#include "tavrix_check/check.h"

namespace tavrix::testing {
namespace {

using check::Severity;

struct Expected {
  Severity severity;
  int line;
  std::string text;  // a part of the message
};

struct FaultCase {
  const char* name;
  bool in_art;  // the edits apply to the art file, else to the catalogue
  std::vector<Edit> edits;
  std::vector<Expected> expected;
};

check::Findings CheckTexts(const TempDir& dir, const std::string& catalogue,
                           const std::string& art) {
  dir.Write("TXPUZ.DAT", catalogue);
  dir.Write("GRAPHICS.DAT", art);
  check::CheckInput in;
  in.catalogue = dir.Path() / "TXPUZ.DAT";
  in.catalogue_name = "TXPUZ.DAT";
  in.graphics = dir.Path() / "GRAPHICS.DAT";
  in.graphics_name = "GRAPHICS.DAT";
  return check::CheckFiles(in);
}

std::string Listing(const check::Findings& f) {
  std::string s;
  for (const auto& d : f.items) s += check::Format(d) + "\n";
  return s.empty() ? "(nothing reported)\n" : s;
}

TEST(Checker, FixturesAreClean) {
  TempDir dir;
  const auto f = CheckTexts(dir, Join(kCatalogueLines), Join(kArtLines));
  EXPECT_FALSE(f.unreadable);
  EXPECT_EQ(f.items.size(), 0u) << Listing(f);
  EXPECT_EQ(check::Summary(f), "no errors, no warnings");
}

// A line feed alone also ends a line for the game, so a file saved with Unix line
// ends checks the same.
TEST(Checker, UnixLineEndsReadTheSame) {
  TempDir dir;
  std::string cat, art;
  for (const auto& l : kCatalogueLines) cat += l + "\n";
  for (const auto& l : kArtLines) art += l + "\n";
  const auto f = CheckTexts(dir, cat, art);
  EXPECT_EQ(f.items.size(), 0u) << Listing(f);
}

const std::vector<FaultCase>& Faults() {
  using S = Severity;
  static const std::vector<FaultCase> cases = {
      // Sections and blocks.
      {"free-play section left open",
       false,
       {Delete(5)},
       {{S::kError, 2, "is not closed"}, {S::kError, 5, "inside [FREEPLAY]"}}},
      {"collection without closer", false, {Delete(9)}, {{S::kError, 7, "has no closer"}}},
      {"byte-order mark",
       false,
       {Replace(1, "\xef\xbb\xbfTest catalogue")},
       {{S::kWarning, 1, "starts with a UTF-8 byte-order mark"}}},
      {"puzzle without closer", false, {Delete(22)}, {{S::kError, 13, "has no closer"}}},
      {"closer of another puzzle",
       false,
       {Replace(22, "{/Rock}")},
       {{S::kError, 22, "does not close the puzzle Rock Path"}}},
      {"no [PUZZLES] section",
       false,
       {Replace(11, "[PUZZLE]")},
       {{S::kError, 46, "no [PUZZLES] section"}}},
      {"a # line inside a block",
       false,
       {Replace(14, "#note")},
       {{S::kError, 14, "taken for the count line"}}},
      {"block without a theme line",
       false,
       {Delete(21), Delete(20), Delete(19), Delete(18), Delete(17), Delete(16)},
       {{S::kError, 13, "no theme line"}}},
      // Header fields and the count line.
      {"header with too few bars",
       false,
       {Replace(13, "{Rock Path|10|0|0|0")},
       {{S::kError, 13, "at least six bars"}}},
      {"header without any bar",
       false,
       {Replace(13, "{Rock Path")},
       {{S::kError, 13, "at least six bars"}}},
      {"header number that is no number",
       false,
       {Replace(13, "{Rock Path|ten|0|0|0|0|1|2|2")},
       {{S::kError, 13, "DIFFICULTY \"ten\" is not a whole number"}}},
      {"header number beyond 32 bits",
       false,
       {Replace(13, "{Rock Path|10|0|0|99999999999999999999|0|1|2|2")},
       {{S::kWarning, 13,
         "TRIES \"99999999999999999999\" is beyond 32 bits (the game reads it as "
         "2147483647)"}}},
      {"negative time limit",
       false,
       {Replace(13, "{Rock Path|10|0|-5|0|0|1|2|2")},
       {{S::kWarning, 13, "negative time limit"}}},
      {"count line disagrees",
       false,
       {Replace(12, "#4")},
       {{S::kWarning, 12, "count line says 4"}}},
      {"board word counts disagree",
       false,
       {Replace(13, "{Rock Path|10|0|0|0|0|1|1|2")},
       {{S::kError, 13, "WORDSA + WORDSB is 2 but the puzzle has 3 board words"}}},
      {"bag word count disagrees",
       false,
       {Replace(13, "{Rock Path|10|0|0|0|0|1|2|5")},
       {{S::kError, 13, "BAGWORDS is 5 but the puzzle has 2"}}},
      // The free-play list and names.
      {"free-play entry names another block",
       false,
       {Replace(3, "Oak Wood")},
       {{S::kError, 3, "does not name puzzle block 1"}}},
      {"empty free-play entry", false, {Replace(4, "")}, {{S::kError, 4, "is no puzzle name"}}},
      {"name that begins an earlier name",
       false,
       {Replace(4, "Rock"), Replace(23, "{Rock|20|0|120|10|0|1|2|3"), Replace(33, "{/Rock}")},
       {{S::kError, 23, "is the beginning of the earlier puzzle name"},
        {S::kError, 23, "the game loads other lines"}}},
      {"earlier name begins a later one",
       false,
       {Replace(4, "Rock Path 2"), Replace(23, "{Rock Path 2|20|0|120|10|0|1|2|3"),
        Replace(33, "{/Rock Path 2}")},
       {{S::kWarning, 23, "is the beginning of this one"}}},
      {"a daily puzzle's name",
       false,
       {Replace(8, "Daily 2027-01-01|1"), Replace(34, "{Daily 2027-01-01|40|0|0|0|0|1|2|4"),
        Replace(45, "{/Daily 2027-01-01}")},
       {{S::kError, 34, "is kept for today's puzzle of that day"}}},
      {"one-letter puzzle name",
       false,
       {Replace(8, "P|1"), Replace(34, "{P|40|0|0|0|0|1|2|4"), Replace(45, "{/P}")},
       {{S::kError, 34, "shorter than two characters"}}},
      {"name too long for the lists",
       false,
       {Replace(3, "Rock Path Way Home Again"),
        Replace(13, "{Rock Path Way Home Again|10|0|0|0|0|1|2|2"),
        Replace(22, "{/Rock Path Way Home Again}")},
       {{S::kWarning, 13, "too long for its row in the free-play list"},
        {S::kWarning, 13, "too long for the status panel's puzzle line"},
        {S::kWarning, 13, "too long for its table title in the statistics report"}}},
      {"name gives the keyword away",
       false,
       {Replace(3, "Stonecrop"), Replace(13, "{Stonecrop|10|0|0|0|0|1|2|2"),
        Replace(22, "{/Stonecrop}")},
       {{S::kWarning, 13, "gives away the keyword STONE"}}},
      // Collections.
      {"collection names an unknown puzzle",
       false,
       {Replace(8, "Far Road|1")},
       {{S::kError, 8, "not in [PUZZLES]"}}},
      {"collection without puzzles", false, {Delete(8)}, {{S::kError, 7, "has no puzzles"}}},
      {"collection puzzle line without a bar",
       false,
       {Replace(8, "Far Row")},
       {{S::kError, 8, "has no \"|\""}}},
      {"collection header seen earlier",
       false,
       {Insert(2, "{Garden|1}")},
       {{S::kError, 8, "also stands at line 2"}}},
      {"collection name too long",
       false,
       {Replace(7, "{Garden of Forking Paths|1}"), Replace(9, "{/Garden of Forking Paths}")},
       {{S::kWarning, 7, "too long for its row in the collection list"},
        {S::kWarning, 7, "wider than its column of the statistics report"}}},
      // Words.
      {"no keyword", false, {Replace(17, "STONE|2,2|XHU")}, {{S::kError, 13, "no keyword"}}},
      {"two keywords", false, {Replace(18, "TONE|2,3|KVU")}, {{S::kError, 18, "a second keyword"}}},
      {"keyword of three letters",
       false,
       {Replace(17, "STONE|2,2|XHU"), Replace(20, "ONE|0,0|KHU")},
       {{S::kError, 20, "has 3 letters"}}},
      {"word in small letters",
       false,
       {Replace(20, "one|0,0|OU")},
       {{S::kError, 20, "not all capital letters"}}},
      {"word of two letters",
       false,
       {Replace(20, "ON|0,0|OU")},
       {{S::kError, 20, "shorter than 3 letters"}}},
      {"letter the keyword lacks",
       false,
       {Replace(21, "TEA|0,0|OU")},
       {{S::kError, 21, "needs letters the keyword STONE does not have"}}},
      {"letter more often than the keyword",
       false,
       {Replace(21, "TOOT|0,0|OU")},
       {{S::kError, 21, "needs letters the keyword STONE does not have"}}},
      {"word twice", false, {Replace(21, "ONE|0,0|OU")}, {{S::kError, 21, "appears twice"}}},
      {"unknown code", false, {Replace(20, "ONE|0,0|QU")}, {{S::kError, 20, "is none of"}}},
      {"word line without bars", false, {Replace(20, "ONE")}, {{S::kError, 20, "has no \"|\""}}},
      {"position that is no position",
       false,
       {Replace(20, "ONE|0;0|OU")},
       {{S::kError, 20, "not ROW,COLUMN"}}},
      {"bag word with a position",
       false,
       {Replace(20, "ONE|3,3|OU")},
       {{S::kError, 20, "bag words stand at 0,0"}}},
      // The board.
      {"board word off the board",
       false,
       {Replace(17, "STONE|2,18|KHU")},
       {{S::kError, 17, "does not lie inside the board"}}},
      {"board word without a position",
       false,
       {Replace(19, "NOTE|0,0|PVU")},
       {{S::kError, 19, "does not lie inside the board"}}},
      {"crossing letters differ",
       false,
       {Replace(18, "TONE|2,2|PVU")},
       {{S::kError, 18, "with a different letter"}}},
      {"words side by side",
       false,
       {Replace(13, "{Rock Path|10|0|0|0|0|1|3|1"), Replace(20, "ONE|3,4|PVU")},
       {{S::kError, 20, "OOO across in row 3, columns 3 to 5 are not one board word"}}},
      {"words running into each other",
       false,
       {Replace(13, "{Rock Path|10|0|0|0|0|2|2|1"), Replace(21, "TEN|2,7|PHU")},
       {{S::kError, 21, "run into each other"}}},
      {"word crossing nothing",
       false,
       {Replace(13, "{Rock Path|10|0|0|0|0|2|2|1"), Replace(21, "TEN|8,8|PHU")},
       {{S::kError, 21, "TEN crosses no other word"}}},
      {"board in two pieces",
       false,
       {Replace(13, "{Rock Path|10|0|0|0|0|2|3|0"), Replace(20, "NET|7,9|PVU"),
        Replace(21, "TEN|8,8|PHU")},
       {{S::kError, 20, "is not joined to the part of the board that holds STONE"},
        {S::kError, 21, "is not joined"}}},
      // Themes.
      {"theme too short", false, {Replace(16, "1500070002")}, {{S::kError, 16, "shorter than 14"}}},
      {"theme colour field not digits",
       false,
       {Replace(16, "15xx0700020800BRICKS")},
       {{S::kError, 16, "(border background) read \"xx\""}}},
      {"theme background colour out of range",
       false,
       {Replace(16, "15000709020800BRICKS")},
       {{S::kError, 16, "board background 9 is no background colour"}}},
      {"theme names a missing background",
       false,
       {Replace(16, "15000700020800CASTLE")},
       {{S::kError, 16, "background CASTLE is not in the art file"}}},
      {"theme hard to read",
       false,
       {Replace(16, "08000700020800BRICKS")},
       {{S::kWarning, 16, "border colours 8 on 0 are too close in brightness"}}},
      {"pattern mode without a pattern",
       false,
       {Replace(16, "15000700010800")},
       {{S::kWarning, 16, "without a pattern draws nothing"}}},
      // The art file.
      {"art section not closed",
       true,
       {Delete(4)},
       {{S::kError, 4, "opens a section inside [TAVRIX=PUZCOMPLETE]"},
        {S::kError, 2, "the game reads 34 lines"}}},
      {"last art section not closed", true, {Delete(37)}, {{S::kError, 35, "has no closing tag"}}},
      {"picture missing",
       true,
       {Replace(23, "[TAVRIX=TEDDYBEAR]"), Replace(25, "[/TAVRIX=TEDDYBEAR]")},
       {{S::kError, 37, "[TAVRIX=TEDDY] is missing"}}},
      {"picture twice",
       true,
       {Insert(38, "[TAVRIX=STAR]"), Insert(39, "x"), Insert(40, "[/TAVRIX=STAR]")},
       {{S::kWarning, 38, "appears again"}}},
      {"closing tag alone",
       true,
       {Insert(1, "[/TAVRIX=GHOST]")},
       {{S::kWarning, 1, "closes no open section"}}},
      {"picture too wide",
       true,
       {Replace(7, std::string(19, '*'))},
       {{S::kWarning, 7, "[TAVRIX=STAR] line 2 is 19 characters wide; there is room for 18"}}},
      {"picture too tall",
       true,
       {Insert(15, "x"), Insert(15, "x"), Insert(15, "x"), Insert(15, "x"), Insert(15, "x"),
        Insert(15, "x")},
       {{S::kWarning, 21, "[TAVRIX=TICK] has 8 lines; it has room for 7"}}},
      {"centred picture runs off the screen",
       true,
       {Insert(22, std::string(60, '#'))},
       {{S::kWarning, 22, "starts at column 38"}}},
      {"background too wide beside the status panel",
       true,
       {Replace(30, std::string(46, '#'))},
       {{S::kWarning, 30, "at row 2 the board area ends at column 45"}}},
      {"background too tall",
       true,
       {Insert(31, "-"), Insert(31, "-"), Insert(31, "-"), Insert(31, "-"), Insert(31, "-"),
        Insert(31, "-"), Insert(31, "-"), Insert(31, "-"), Insert(31, "-"), Insert(31, "-"),
        Insert(31, "-"), Insert(31, "-"), Insert(31, "-"), Insert(31, "-"), Insert(31, "-"),
        Insert(31, "-"), Insert(31, "-"), Insert(31, "-"), Insert(31, "-"), Insert(31, "-"),
        Insert(31, "-"), Insert(31, "-"), Insert(31, "-")},
       {{S::kWarning, 53, "[BACKGROUND=BRICKS] has 24 lines"}}},
  };
  return cases;
}

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class PlantedFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(PlantedFault, IsReportedWithItsLine) {
  const FaultCase& c = GetParam();
  TempDir dir;
  const auto cat = c.in_art ? kCatalogueLines : Apply(kCatalogueLines, c.edits);
  const auto art = c.in_art ? Apply(kArtLines, c.edits) : kArtLines;
  const auto found = CheckTexts(dir, Join(cat), Join(art));
  const std::string file = c.in_art ? "GRAPHICS.DAT" : "TXPUZ.DAT";
  for (const auto& e : c.expected) {
    const bool seen =
        std::any_of(found.items.begin(), found.items.end(), [&](const check::Diagnostic& d) {
          return d.file == file && d.line == e.line && d.severity == e.severity &&
                 d.message.find(e.text) != std::string::npos;
        });
    EXPECT_TRUE(seen) << "expected " << file << ":" << e.line << ": "
                      << (e.severity == Severity::kError ? "error" : "warning") << ": ..." << e.text
                      << "...\ngot:\n"
                      << Listing(found);
  }
}

std::string CaseName(const ::testing::TestParamInfo<FaultCase>& info) {
  std::string s;
  for (char ch : std::string(info.param.name))
    s += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return s;
}

INSTANTIATE_TEST_SUITE_P(Faults, PlantedFault, ::testing::ValuesIn(Faults()), CaseName);

// A catalogue of n free-play puzzles (all the same crossword under other names),
// each with extra bag words when words is above 4.
std::string BigCatalogue(int n, int words, int collection_size) {
  std::vector<std::string> l = {"[FREEPLAY]"};
  auto name = [](int i) { return "Puzzle " + std::to_string(1000 + i); };
  for (int i = 0; i < n; ++i) l.push_back(name(i));
  l.push_back("[/FREEPLAY]");
  l.push_back("[COLLECTIONS]");
  l.push_back("{Big|x}");
  for (int i = 0; i < collection_size; ++i) l.push_back(name(i % n) + "|" + std::to_string(i));
  l.push_back("{/Big}");
  l.push_back("[/COLLECTIONS]");
  l.push_back("[PUZZLES]");
  for (int i = 0; i < n; ++i) {
    l.push_back("{" + name(i) + "|10|0|0|0|0|1|2|" + std::to_string(words - 3));
    l.push_back("-");
    l.push_back("-");
    l.push_back("15000700020800BRICKS");
    l.push_back("STONE|2,2|KHU");
    l.push_back("TONE|2,3|PVU");
    l.push_back("NOTE|2,5|PVU");
    // Distinct bag words of the keyword's letters (some are no English words; the
    // checker does not judge that).
    const std::string letters = "STONE";
    int made = 0;
    for (char a : letters) {
      for (char b : letters) {
        for (char c : letters) {
          if (made == words - 3) break;
          std::string w{a, b, c};
          bool fits = a != b && b != c && a != c;
          if (!fits) continue;
          l.push_back(w + "|0,0|OU");
          ++made;
        }
      }
    }
    l.push_back("{/" + name(i) + "}");
  }
  l.push_back("[/PUZZLES]");
  return Join(l);
}

int CountWith(const check::Findings& f, Severity s, const std::string& text, int* line = nullptr) {
  int n = 0;
  for (const auto& d : f.items) {
    if (d.severity == s && d.message.find(text) != std::string::npos) {
      if (line) *line = d.line;
      ++n;
    }
  }
  return n;
}

// The game holds a header number within 32 bits; the checker warns where that
// changes the number, and only there.
TEST(Checker, HeaderNumbersBeyond32BitsAreNamed) {
  const struct {
    const char* tries;
    bool beyond;
  } cases[] = {
      {"2147483647", false}, {"-2147483648", false}, {"00002147483647", false},
      {"2147483648", true},  {"-2147483649", true},  {"99999999999999999999", true},
  };
  for (const auto& c : cases) {
    TempDir dir;
    const auto cat = Apply(kCatalogueLines,
                           {Replace(13, std::string("{Rock Path|10|0|0|") + c.tries + "|0|1|2|2")});
    const auto found = CheckTexts(dir, Join(cat), Join(kArtLines));
    const bool named =
        std::any_of(found.items.begin(), found.items.end(), [](const check::Diagnostic& d) {
          return d.message.find("beyond 32 bits") != std::string::npos;
        });
    EXPECT_EQ(named, c.beyond) << c.tries << "\n" << Listing(found);
  }
}

TEST(Checker, TableLimits) {
  TempDir dir;
  {
    // 128 puzzles of 60 words fit, and the viewer shows their report of 1446 lines whole.
    const auto f = CheckTexts(dir, BigCatalogue(128, 60, 128), Join(kArtLines));
    EXPECT_EQ(f.Errors(), 0) << Listing(f);
    EXPECT_EQ(f.Warnings(), 0) << Listing(f);
  }
  {
    // 129 puzzles, 129 free-play entries, 129 collection puzzles.
    const auto f = CheckTexts(dir, BigCatalogue(129, 4, 129), Join(kArtLines));
    int line = 0;
    EXPECT_EQ(CountWith(f, Severity::kError, "the free-play list holds at most 128", &line), 1);
    EXPECT_EQ(line, 130);  // [FREEPLAY] is line 1
    EXPECT_EQ(CountWith(f, Severity::kError, "the catalogue holds at most 128 puzzles", &line), 1);
    EXPECT_EQ(CountWith(f, Severity::kError, "a collection holds at most 128 puzzles", &line), 1);
  }
  {
    // 101 word lines: the keyword's letters in every order of three (60) are not
    // enough, so the test builds the block by hand.
    std::vector<std::string> l = kCatalogueLines;
    std::vector<std::string> extra;
    const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (int i = 0; extra.size() < 98; ++i) {
      extra.push_back(std::string{letters[static_cast<std::size_t>(i % 26)],
                                  letters[static_cast<std::size_t>((i / 26) % 26)], 'Q'} +
                      "|0,0|OU");
    }
    l.insert(l.begin() + 21, extra.begin(), extra.end());  // after TEN at line 21
    const auto f = CheckTexts(dir, Join(l), Join(kArtLines));
    int line = 0;
    EXPECT_EQ(CountWith(f, Severity::kError, "at most 100 word lines", &line), 1) << Listing(f);
    EXPECT_EQ(line, 17 + 100);  // the 101st word line
  }
}

TEST(Checker, UnreadableFile) {
  check::CheckInput in;
  in.catalogue = "/nonexistent/TXPUZ.DAT";
  const auto f = check::CheckFiles(in);
  EXPECT_TRUE(f.unreadable);
  ASSERT_EQ(f.unreadable_messages.size(), 1u);
  EXPECT_NE(f.unreadable_messages[0].find("/nonexistent/TXPUZ.DAT"), std::string::npos);
}

TEST(Checker, FormatAndSummary) {
  check::Findings f;
  f.Error("A.DAT", 3, "bad");
  f.Warning("B.DAT", 7, "odd");
  f.Warning("B.DAT", 8, "odd too");
  EXPECT_EQ(check::Format(f.items[0]), "A.DAT:3: error: bad");
  EXPECT_EQ(check::Format(f.items[1]), "B.DAT:7: warning: odd");
  EXPECT_EQ(check::Summary(f), "1 error, 2 warnings");
}

TEST(Checker, FormatQuotesEveryByteThatIsNotPrintable) {
  check::Findings f;
  f.Error("A\x1b[2J.DAT", 3,
          std::string("name \"\x1b]0;x\x07\" \x9b"
                      "2J \x82\x7f\0.",
                      22));
  EXPECT_EQ(check::Format(f.items[0]),
            "A\\x1b[2J.DAT:3: error: name \"\\x1b]0;x\\x07\" \\x9b2J \\x82\\x7f\\x00.");
  EXPECT_EQ(check::Printable("plain text, 100%"), "plain text, 100%");
}

}  // namespace
}  // namespace tavrix::testing
