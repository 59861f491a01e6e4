// Practice puzzles from the shipped word file: one puzzle a seed, the same each
// time, loaded by the game as a practice puzzle, keywords of four to seven
// letters, and seeds out of range refused with the range.
#include "gen/practice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "data/catalogue.h"
#include "data/loaded_puzzle.h"

namespace tavrix::gen {
namespace {

const std::filesystem::path kWordFile =
    std::filesystem::path(TAVRIX_SOURCE_DIR) / "assets" / "TXWORDS.DAT";

TEST(PracticeSeed, IsDigitsWithinItsRange) {
  const std::string range = "a practice seed is a number from 1 to 999999";
  struct Case {
    std::string text;
    long long seed;  // 0: refused
  } cases[] = {
      {"1", 1},       {"999999", 999999}, {"042", 42},    {"0", 0},   {"1000000", 0},
      {"", 0},        {"-5", 0},          {"12a", 0},     {" 12", 0}, {"99999999999999999999", 0},
      {"0000001", 1}, {"00000001", 0},    {"\x1b[2J", 0},
  };
  for (const Case& c : cases) {
    std::string why;
    const auto seed = ParsePracticeSeed(c.text, &why);
    EXPECT_EQ(seed.value_or(0), c.seed) << c.text;
    EXPECT_EQ(why.empty(), c.seed != 0) << c.text;
    if (c.seed == 0) {
      EXPECT_TRUE(why.starts_with(range)) << why;
    }
  }
}

// Seed n has the keyword length of the weekday n mod 7 (0 Monday): four letters
// for 7, as on a Monday, seven for 5 and 6, as at the weekend.
TEST(PracticeSeed, TheKeywordLengthIsThatOfWeekdaySeedModSeven) {
  const struct {
    long long seed;
    int length;
  } cases[] = {{7, 4}, {1, 5}, {2, 5}, {3, 6}, {4, 6}, {5, 7}, {6, 7}, {14, 4}, {999999, 4}};
  for (const auto& c : cases) EXPECT_EQ(PracticeKeywordLength(c.seed), c.length) << c.seed;
}

TEST(PracticePuzzle, ASeedOutOfRangeMakesNothingAndSaysWhy) {
  for (long long seed : {0LL, -1LL, 1000000LL}) {
    const DailyPuzzle p = MakePracticePuzzleFromFile(kWordFile, "TXWORDS.DAT", seed);
    EXPECT_FALSE(p.Made()) << seed;
    EXPECT_EQ(p.error, "a practice seed is a number from 1 to 999999, not " + std::to_string(seed));
    EXPECT_EQ(p.block, "");
  }
}

TEST(PracticePuzzle, EachSeedGivesItsOwnPuzzleAgainAndTheGameLoadsIt) {
  std::set<std::size_t> lengths;
  std::set<std::string> keywords;
  for (long long seed : {1LL, 2LL, 3LL, 4LL, 5LL, 6LL, 7LL, 500000LL, 999999LL}) {
    const DailyPuzzle p = MakePracticePuzzleFromFile(kWordFile, "TXWORDS.DAT", seed);
    ASSERT_TRUE(p.Made()) << seed << ": " << p.error;
    EXPECT_EQ(p.name, "Practice");
    EXPECT_TRUE(p.block.starts_with("{Practice|")) << p.block;
    EXPECT_TRUE(p.block.ends_with("{/Practice}\r\n")) << p.block;
    EXPECT_NE(p.block.find("\r\nA practice puzzle, seed " + std::to_string(seed) + ".\r\n"),
              std::string::npos);
    EXPECT_EQ(p.block.find("Daily"), std::string::npos) << "nothing of a day is left";
    EXPECT_EQ(MakePracticePuzzleFromFile(kWordFile, "TXWORDS.DAT", seed).block, p.block) << seed;

    Catalogue cat;
    const auto loaded = LoadDailyPuzzle(cat, DailyBlock{{}, p.name, p.block, seed});
    ASSERT_TRUE(loaded) << seed;
    EXPECT_EQ(loaded->ref, PuzzleRef::Practice(seed));
    EXPECT_EQ(loaded->title, "Practice Puzzle: seed " + std::to_string(seed));
    EXPECT_EQ(loaded->tag, "(#" + std::to_string(seed) + ")");
    EXPECT_EQ(loaded->time_limit, 0);
    EXPECT_EQ(loaded->invalid_limit, 0);
    EXPECT_FALSE(loaded->next);
    EXPECT_GE(loaded->BoardWordsTotal(), 4);
    EXPECT_EQ(static_cast<int>(loaded->words.keyword.size()), PracticeKeywordLength(seed)) << seed;
    lengths.insert(loaded->words.keyword.size());
    keywords.insert(loaded->words.keyword);
  }
  EXPECT_EQ(lengths, (std::set<std::size_t>{4, 5, 6, 7})) << "seven seeds in a row: a whole week";
  EXPECT_GE(keywords.size(), 8U) << "the seeds differ";
}

TEST(PracticePuzzle, AMissingWordFileIsNamedAsThePlayerKnowsIt) {
  const DailyPuzzle p = MakePracticePuzzleFromFile("/nonexistent/TXWORDS.DAT", "TXWORDS.DAT", 7);
  EXPECT_FALSE(p.Made());
  EXPECT_NE(p.error.find("TXWORDS.DAT"), std::string::npos) << p.error;
  EXPECT_EQ(p.error.find("/nonexistent"), std::string::npos) << p.error;
}

}  // namespace
}  // namespace tavrix::gen
