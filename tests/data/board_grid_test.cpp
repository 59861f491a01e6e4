// The letter grid the checker and the builder judge boards on: placing words,
// the clashes, the runs of letters and the crossings.
#include "data/board_grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavrix {
namespace {

struct Word {
  const char* text;
  int row;
  int column;
  bool down;
};

BoardGrid GridOf(const std::vector<Word>& words) {
  BoardGrid grid;
  for (const Word& w : words) EXPECT_TRUE(grid.Place(w.text, w.row, w.column, w.down).empty());
  return grid;
}

// The runs as text: "A2,2 STONE =0" is a run across from row 2, column 2 that is
// exactly word 0; "D2,4 OONE [2]" a run down that is no word, with the words that
// run down through it.
std::vector<std::string> RunTexts(const BoardGrid& grid) {
  std::vector<std::string> out;
  for (const LetterRun& r : grid.Runs()) {
    std::string s = std::string(r.down ? "D" : "A") + std::to_string(r.row) + "," +
                    std::to_string(r.column) + " " + r.letters;
    if (r.word >= 0) {
      s += " =" + std::to_string(r.word);
    } else {
      s += " [";
      for (std::size_t k = 0; k < r.words.size(); ++k) {
        s += (k ? " " : "") + std::to_string(r.words[k]);
      }
      s += "]";
    }
    out.push_back(s);
  }
  return out;
}

TEST(BoardGrid, AGoodCrosswordIsOneWordARun) {
  // S T O N E
  //   O   O
  //   N   T
  //   E   E
  const BoardGrid grid =
      GridOf({{"STONE", 2, 2, false}, {"TONE", 2, 3, true}, {"NOTE", 2, 5, true}});
  EXPECT_EQ(grid.Letter(2, 2), 'S');
  EXPECT_EQ(grid.Letter(5, 5), 'E');
  EXPECT_EQ(grid.Letter(3, 4), 0);
  EXPECT_EQ(grid.Across(2, 3), 0);
  EXPECT_EQ(grid.Down(2, 3), 1);
  EXPECT_EQ(grid.Across(3, 3), -1);
  EXPECT_EQ(RunTexts(grid),
            (std::vector<std::string>{"A2,2 STONE =0", "D2,3 TONE =1", "D2,5 NOTE =2"}));
  EXPECT_EQ(grid.Crossings(), (std::vector<int>{2, 1, 1}));
  EXPECT_EQ(grid.JoinedTo(2), (std::vector<bool>{true, true, true}));
}

TEST(BoardGrid, RunsThatAreNoWordNameTheWordsInThem) {
  // TONE and ONE side by side make runs across that no word holds; TEN end to end
  // with STONE makes one run of two words.
  const BoardGrid grid = GridOf(
      {{"STONE", 2, 2, false}, {"TONE", 2, 3, true}, {"ONE", 3, 4, true}, {"TEN", 2, 7, false}});
  EXPECT_EQ(RunTexts(grid),
            (std::vector<std::string>{"A2,2 STONETEN [0 3]", "A3,3 OO []", "A4,3 NN []",
                                      "A5,3 EE []", "D2,3 TONE =1", "D2,4 OONE [2]"}));
}

TEST(BoardGrid, RunsReachTheLastRowAndColumn) {
  const BoardGrid grid = GridOf({{"CAT", 11, 19, false}, {"ACT", 9, 21, true}});
  EXPECT_EQ(RunTexts(grid), (std::vector<std::string>{"A11,19 CAT =0", "D9,21 ACT =1"}));
  EXPECT_EQ(grid.Crossings(), (std::vector<int>{1, 1}));
}

TEST(BoardGrid, ClashesKeepWhatTheCellHeld) {
  BoardGrid grid;
  EXPECT_TRUE(grid.Place("STONE", 2, 2, false).empty());
  // The same way over STONE: the cells stay STONE's.
  EXPECT_EQ(grid.Place("TONE", 2, 3, false),
            (std::vector<GridClash>{{GridClash::Kind::kSameWay, 1, 0, 2, 3, 'T', 'T'},
                                    {GridClash::Kind::kSameWay, 1, 0, 2, 4, 'O', 'O'},
                                    {GridClash::Kind::kSameWay, 1, 0, 2, 5, 'N', 'N'},
                                    {GridClash::Kind::kSameWay, 1, 0, 2, 6, 'E', 'E'}}));
  EXPECT_EQ(grid.Across(2, 3), 0);
  // Crossing with another letter: the cell keeps its S but is also NET's.
  EXPECT_EQ(grid.Place("NET", 1, 2, true),
            (std::vector<GridClash>{{GridClash::Kind::kOtherLetter, 2, 0, 2, 2, 'E', 'S'}}));
  EXPECT_EQ(grid.Letter(2, 2), 'S');
  EXPECT_EQ(grid.Down(2, 2), 2);
  EXPECT_EQ(grid.Letter(3, 2), 'T');
  EXPECT_EQ(grid.WordCount(), 3);
}

TEST(BoardGrid, TheEdgeOfTheGrid) {
  BoardGrid grid;
  EXPECT_TRUE(grid.Holds(1, 19, 3, false));
  EXPECT_FALSE(grid.Holds(1, 20, 3, false));
  EXPECT_TRUE(grid.Holds(9, 21, 3, true));
  EXPECT_FALSE(grid.Holds(10, 21, 3, true));
  EXPECT_FALSE(grid.Holds(0, 1, 3, false));
  EXPECT_TRUE(grid.Holds(0, 0, 0, false));
  // Letters that fall off are left out; the cells around read as empty.
  EXPECT_TRUE(grid.Place("CATS", 1, 19, false).empty());
  EXPECT_EQ(grid.Letter(1, 21), 'T');
  EXPECT_EQ(grid.Letter(1, 22), 0);
  EXPECT_EQ(grid.Letter(0, 19), 0);
  EXPECT_EQ(grid.Across(1, 22), -1);
  // A working grid of another size.
  const BoardGrid big(23, 43);
  EXPECT_TRUE(big.Holds(23, 41, 3, false));
  EXPECT_FALSE(big.Holds(23, 42, 3, false));
}

TEST(BoardGrid, WordsApartAreNotJoined) {
  const BoardGrid grid = GridOf({{"STONE", 2, 2, false},
                                 {"TONE", 2, 3, true},
                                 {"TEN", 8, 8, false},
                                 {"NET", 7, 9, true},
                                 {"ANT", 10, 1, false}});
  EXPECT_EQ(grid.JoinedTo(0), (std::vector<bool>{true, true, false, false, false}));
  EXPECT_EQ(grid.JoinedTo(3), (std::vector<bool>{false, false, true, true, false}));
  EXPECT_EQ(grid.Crossings(), (std::vector<int>{1, 1, 1, 1, 0}));
  EXPECT_EQ(grid.JoinedTo(5), (std::vector<bool>(5, false)));
}

}  // namespace
}  // namespace tavrix
