// The builder's engine on small files of the test's own: bounded reading, and the
// SCOWL lists of every English variety merged into one lexicon.
#include <gtest/gtest.h>
#include <unistd.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "data/line_reader.h"
#include "gen/text_file.h"
#include "gen/word_file.h"
#include "gen/word_lists.h"
#include "support/testkit.h"

namespace tavrix::gen {
namespace {

using testing::TempDir;

std::vector<std::string> Lines(const std::filesystem::path& p, std::uint64_t cap,
                               std::string& error, bool& ok) {
  std::vector<std::string> out;
  ok = ReadTextLines(
      p, cap, [&](std::string_view l) { out.emplace_back(l); }, error);
  return out;
}

// A word's size in a lexicon and its size on boards (0: none).
struct WordSizes {
  const char* word;
  int level, board;
};
void ExpectSizes(const Lexicon& lex, std::initializer_list<WordSizes> cases) {
  for (const WordSizes& c : cases) {
    EXPECT_EQ(lex.Level(c.word), c.level) << c.word;
    EXPECT_EQ(lex.BoardLevel(c.word), c.board) << c.word;
  }
}

TEST(ReadTextLines, ReadsRegularFilesWithTheGamesLineRules) {
  TempDir dir;
  dir.Write("a.txt", "one\r\ntwo\nthree");
  std::string error;
  bool ok = false;
  EXPECT_EQ(Lines(dir.Path() / "a.txt", 100, error, ok),
            (std::vector<std::string>{"one", "two", "three"}));
  EXPECT_TRUE(ok) << error;
  dir.Write("empty.txt", "");
  EXPECT_TRUE(Lines(dir.Path() / "empty.txt", 100, error, ok).empty());
  EXPECT_TRUE(ok);
}

TEST(ReadTextLines, RefusesWhatIsNoSmallRegularFileAndSaysWhy) {
  TempDir dir;
  dir.Write("big.txt", std::string(200, 'x') + "\n" + std::string(200, 'y') + "\n");
  dir.Write("long.txt", std::string(kMaxLineLength + 1, 'x') + "\n");
  ASSERT_EQ(::mkfifo((dir.Path() / "fifo").c_str(), 0600), 0);
  const struct {
    std::filesystem::path path;
    std::uint64_t cap;
    std::string reason;
  } cases[] = {
      {dir.Path() / "missing.txt", kMiB,
       "cannot read " + (dir.Path() / "missing.txt").string() + ": No such file or directory"},
      {dir.Path(), kMiB, dir.Path().string() + " is a folder, not a file"},
      {"/dev/zero", kMiB, "/dev/zero is not a regular file (devices and FIFOs are never read)"},
      {dir.Path() / "fifo", kMiB, "is not a regular file"},
      {dir.Path() / "big.txt", 300, "big.txt is larger than 300 bytes"},
      {dir.Path() / "long.txt", 4 * kMiB, "long.txt:1: a line longer than 64 KiB"},
  };
  for (const auto& c : cases) {
    std::string error;
    bool ok = true;
    Lines(c.path, c.cap, error, ok);
    EXPECT_FALSE(ok) << c.path;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.path << ": " << error;
  }
}

TEST(WordSet, FileIsBounded) {
  TempDir dir;
  dir.Write("deny.txt", "# words\nfoo bar\n");
  WordSet s;
  std::string error;
  EXPECT_TRUE(s.LoadFile(dir.Path() / "deny.txt", error)) << error;
  EXPECT_TRUE(s.Contains("FOO") && s.Contains("BAR"));
  EXPECT_FALSE(s.LoadFile("/dev/zero", error));
  EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
  std::string big;
  while (big.size() <= kMaxWordSetBytes) big += "lots of words on every line\n";
  dir.Write("big.txt", big);
  EXPECT_FALSE(s.LoadFile(dir.Path() / "big.txt", error));
  EXPECT_NE(error.find("is larger than 1 MiB"), std::string::npos) << error;
}

// A SCOWL folder of the test's own: the common list and each variety's own, at
// sizes 10 and 20.
class FakeScowl : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* size : {"10", "20"}) {
      for (const char* v :
           {"english", "american", "british", "british_z", "canadian", "australian"}) {
        dir_.Write(std::string(v) + "-words." + size, "");
      }
    }
    dir_.Write("english-words.10", "stone\ntone\nnote\n");
    dir_.Write("english-words.20", "onset\n");
    dir_.Write("american-words.10", "color\ngray\namong\n");
    dir_.Write("canadian-words.10", "colour\ngrey\namong\n");
    dir_.Write("british-words.10", "colour\ngrey\namong\n");
    dir_.Write("british_z-words.10", "colour\ngrey\n");
    dir_.Write("british_z-words.20", "among\n");
    dir_.Write("australian-words.20", "colour\namong\n");
    dir_.Write("australian-words.10", "grey\n");
  }
  TempDir dir_;
};

TEST_F(FakeScowl, BagsTakeEveryVarietyAndBoardsOnlyWhatAllShare) {
  Lexicon lex;
  std::string error;
  ASSERT_TRUE(lex.LoadScowl(dir_.Path(), 20, error)) << error;
  ExpectSizes(lex,
              {
                  {"STONE", 10, 10},  // common to all
                  {"ONSET", 20, 20},
                  {"COLOR", 10, 0},   // American only
                  {"COLOUR", 10, 0},  // every variety but the American
                  {"GREY", 10, 0},
                  {"GRAY", 10, 0},
                  {"AMONG", 10, 20},  // in every variety's own list: a board takes its largest size
                  {"CAT", 0, 0},
              });
  // Keywords are board words; every variety's words join the bag.
  EXPECT_EQ(lex.WordsOfLength(5, 20), (std::vector<std::string>{"AMONG", "ONSET", "STONE"}));
  EXPECT_EQ(lex.WordsOfLength(5, 10), (std::vector<std::string>{"STONE"}));
  EXPECT_EQ(lex.SubWords("COLOUR", 60), (std::vector<std::string>{"COLOR", "COLOUR"}));
}

// SCOWL's variant spellings are bag words at their size, never board words, and
// a word that is also a list's own keeps its board level.
TEST_F(FakeScowl, VariantSpellingsAreBagWordsOnly) {
  dir_.Write("variant_2-words.10", "donut\nstone\n");
  dir_.Write("british_variant_1-words.20", "gaol\n");
  dir_.Write("variant_3-words.20", "leant\n");
  Lexicon lex;
  std::string error;
  ASSERT_TRUE(lex.LoadScowl(dir_.Path(), 20, error)) << error;
  ExpectSizes(lex, {{"DONUT", 10, 0}, {"GAOL", 20, 0}, {"LEANT", 20, 0}, {"STONE", 10, 10}});
  // A variant list at a size not read is not looked at.
  dir_.Write("variant_1-words.35", "stye\n");
  Lexicon smaller;
  ASSERT_TRUE(smaller.LoadScowl(dir_.Path(), 20, error)) << error;
  EXPECT_EQ(smaller.Level("STYE"), 0);
}

TEST_F(FakeScowl, AMissingOrHostileListIsNamed) {
  Lexicon lex;
  std::string error;
  // A variant list is read as the others are: a hostile one stops the load too.
  std::filesystem::create_symlink("/dev/zero", dir_.Path() / "variant_1-words.10");
  EXPECT_FALSE(lex.LoadScowl(dir_.Path(), 20, error));
  EXPECT_NE(error.find("variant_1-words.10 is not a regular file"), std::string::npos) << error;
  std::filesystem::remove(dir_.Path() / "variant_1-words.10");
  std::filesystem::remove(dir_.Path() / "canadian-words.20");
  EXPECT_FALSE(lex.LoadScowl(dir_.Path(), 20, error));
  EXPECT_NE(error.find("canadian-words.20: No such file"), std::string::npos) << error;
  std::filesystem::create_symlink("/dev/zero", dir_.Path() / "canadian-words.20");
  EXPECT_FALSE(lex.LoadScowl(dir_.Path(), 20, error));
  EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
}

// A word file of n made-up words in one section, after its first line.
std::string MadeUpWords(int n, const std::string& section = "[BAG=60]") {
  std::string text = section + "\r\n";
  for (int i = 0; i < n; ++i) {
    std::string w = "QQ";
    for (int k = i; k > 0 || w.size() < 4; k /= 26) w += static_cast<char>('A' + k % 26);
    text += w + "\r\n";
  }
  return text;
}
const std::string kFirstLine = "Tavrix word file: a test\r\n";

TEST(WordFile, WrittenThenReadKeepsEveryWordAndLevel) {
  Lexicon lex;
  lex.Add("stone", 10);
  lex.Add("onset", 35);
  lex.Add("tones", 50);      // common, but too rare for a board
  lex.Add("colour", 20, 0);  // some varieties only
  lex.Add("damn", 20);
  lex.Add("anus", 35);
  WordSet deny, noboard;
  deny.AddText("damn");
  noboard.AddText("anus");
  const std::string text = WordFileText(lex, deny, noboard);
  EXPECT_EQ(text.rfind(kWordFileMark, 0), 0u);
  EXPECT_NE(text.find("\r\n[BOARD=10]\r\nSTONE\r\n[BOARD=20]\r\n[BOARD=35]\r\nONSET\r\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("[BAG=20]\r\nCOLOUR\r\n[BAG=35]\r\nANUS\r\n"), std::string::npos) << text;
  Lexicon back;
  std::string error;
  ASSERT_TRUE(ParseWordFile(text + MadeUpWords(1000).substr(10), "W", back, error)) << error;
  ExpectSizes(back, {{"STONE", 10, 10},
                     {"ONSET", 35, 35},
                     {"TONES", 50, 0},
                     {"COLOUR", 20, 0},
                     {"ANUS", 35, 0},
                     {"DAMN", 0, 0}});
}

TEST(WordFile, HostileOrBrokenFilesAreRefusedWithAReason) {
  const std::string good = kFirstLine + MadeUpWords(1000);
  std::string big = kFirstLine;
  while (big.size() <= kMaxWordFileBytes) big += MadeUpWords(1000, "[BAG=50]");
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "W is empty"},
      {"\r\n", "W is not a Tavrix word file"},
      {"WORDS\r\n" + MadeUpWords(1000), "W is not a Tavrix word file"},
      {kFirstLine + MadeUpWords(999), "W holds 999 words; a word file holds at least 1000"},
      {kFirstLine + "CAT\r\n" + MadeUpWords(1000), "W:2: a word before the first section"},
      {kFirstLine + "[BOARD=40]\r\n" + MadeUpWords(1000), "W:2: not a section"},
      {kFirstLine + "[BAG=7]\r\n" + MadeUpWords(1000), "W:2: not a section"},
      {kFirstLine + "[WORDS=10]\r\n", "W:2: not a section"},
      {kFirstLine + "[BAG\r\n", "W:2: not a section"},  // found by fuzzing
      {kFirstLine + "[\r\n", "W:2: not a section"},
      // Text after the closing bracket makes it no section line.
      {kFirstLine + "[BOARD=20]x\r\n" + MadeUpWords(1000), "W:2: not a section"},
      {kFirstLine + "[BAG=50]]\r\n" + MadeUpWords(1000), "W:2: not a section"},
      {kFirstLine + "[BAG=50] \r\n" + MadeUpWords(1000), "W:2: not a section"},
      {good + "QQAB\r\n", "W:1003: QQAB is there twice"},
      {good + "CAT1\r\n", "W:1003: not a word of 3 to 7 capital letters"},
      {good + "cat\r\n", "W:1003: not a word of 3 to 7 capital letters"},
      {good + "AB\r\n", "W:1003: not a word of 3 to 7 capital letters"},
      {good + "ABCDEFGH\r\n", "W:1003: not a word of 3 to 7 capital letters"},
      {good + "\r\n", "W:1003: not a word of 3 to 7 capital letters"},
      {good + "CA\xc3\xa9\r\n", "W:1003: not a word of 3 to 7 capital letters"},
      {good + "C\x1b[2J\r\n", "W:1003: a control character"},
      {good + "CAT\x7f\r\n", "W:1003: a control character"},
      {good + std::string(100, 'A') + "\r\n", "W:1003: a line too long for a word file"},
      {good + std::string(kMaxLineLength + 5, 'A'), "a line too long"},
      {big, "W is larger than 1 MiB"},
  };
  for (const auto& [text, reason] : cases) {
    Lexicon words;
    std::string error;
    EXPECT_FALSE(ParseWordFile(text, "W", words, error)) << reason;
    EXPECT_NE(error.find(reason), std::string::npos) << "got: " << error;
  }
  Lexicon words;
  std::string error;
  EXPECT_TRUE(ParseWordFile(good, "W", words, error)) << error;
  EXPECT_EQ(words.Size(), 1000u);
}

TEST(WordFile, OnlyARegularFileIsRead) {
  TempDir dir;
  dir.Write("TXWORDS.DAT", kFirstLine + MadeUpWords(1000, "[BOARD=20]"));
  Lexicon words;
  std::string error;
  ASSERT_TRUE(ReadWordFile(dir.Path() / "TXWORDS.DAT", words, error)) << error;
  EXPECT_EQ(words.BoardLevel("QQAB"), 20);
  dir.Write("EMPTY.DAT", "");
  const std::vector<std::pair<std::filesystem::path, std::string>> cases = {
      {dir.Path() / "MISSING.DAT", "MISSING.DAT: No such file or directory"},
      {dir.Path() / "EMPTY.DAT", "EMPTY.DAT is empty"},
      {dir.Path(), "is a folder, not a file"},
      {"/dev/zero", "/dev/zero is not a regular file"},
  };
  for (const auto& [path, reason] : cases) {
    Lexicon none;
    EXPECT_FALSE(ReadWordFile(path, none, error)) << path;
    EXPECT_NE(error.find(reason), std::string::npos) << "got: " << error;
  }
}

}  // namespace
}  // namespace tavrix::gen
