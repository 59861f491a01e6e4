// The result line of a daily puzzle, from the facts of a game and from a game
// itself: its marks, figures and plurals, and the ASCII marks.
#include "play/share_text.h"

#include <gtest/gtest.h>

#include <string>

namespace tavrix {
namespace {

using M = WordMark;

TEST(ShareText, TellsTheDayTheMarksAndTheFiguresAndNoWord) {
  struct Case {
    ShareFacts facts;
    bool ascii;
    std::string text;
  } cases[] = {
      {{{2027, 1, 2}, {M::kFound, M::kFound, M::kHinted, M::kFound}, 54, 0, 1, 3, 4},
       false,
       "Tavrix 2027-01-02  \xfe\xfe\x08\xfe  0:54  0 tries  1 hint  3 bag  streak 4"},
      {{{2027, 1, 2}, {M::kFound, M::kFound, M::kHinted, M::kFound}, 54, 0, 1, 3, 4},
       true,
       "Tavrix 2027-01-02  ##+#  0:54  0 tries  1 hint  3 bag  streak 4"},
      // One try, two hints, a missed word last, an hour and more.
      {{{2026, 12, 31}, {M::kHinted, M::kFound, M::kMissed}, 3725, 1, 2, 0, 1},
       false,
       "Tavrix 2026-12-31  \x08\xfe\xfa  62:05  1 try  2 hints  0 bag  streak 1"},
      {{{2026, 12, 31}, {M::kHinted, M::kFound, M::kMissed}, 3725, 12, 0, 11, 0},
       true,
       "Tavrix 2026-12-31  +#-  62:05  12 tries  0 hints  11 bag  streak 0"},
  };
  for (const Case& c : cases) EXPECT_EQ(ShareText(c.facts, c.ascii), c.text) << c.text;
}

// Keyword LETTER, the board words LET and TREE, the bag words RET and TEL (or
// those given).
LoadedPuzzle Letters(std::initializer_list<const char*> bag = {"RET", "TEL"}) {
  TextList lines;
  for (const char* line : {"LETTER|2,2|KHU", "LET|2,2|PVU", "TREE|2,4|XVU"}) lines.Append(line);
  for (const char* w : bag) lines.Append(std::string(w) + "|0,0|OU");
  LoadedPuzzle p;
  p.words = BuildWordTable(lines);
  p.bag_words_total = static_cast<long long>(bag.size());
  return p;
}

TEST(ShareText, IsMadeFromTheGameInTheOrderTheWordsWereFound) {
  const LoadedPuzzle puzzle = Letters();
  PlaySession game(puzzle);
  for (int s = 0; s < 75; ++s) game.SecondPasses();
  game.Submit("TREE");
  game.UseHint();  // a letter of LET, which is found after it
  game.Submit("TEL");
  game.Submit("XYZ");
  game.Submit("LET");
  const ShareFacts open = ShareFactsOf(game, {2027, 1, 2}, 3);
  EXPECT_EQ(ShareText(open, true),
            "Tavrix 2027-01-02  #+-  1:15  2 tries  1 hint  1 bag  streak 3");
  game.Submit("LETTER");
  EXPECT_EQ(ShareText(ShareFactsOf(game, {2027, 1, 2}, 4), true),
            "Tavrix 2027-01-02  #+#  1:15  2 tries  1 hint  1 bag  streak 4");
  // Nothing of the puzzle's words or letters is in it.
  const std::string text = ShareText(ShareFactsOf(game, {2027, 1, 2}, 4), false);
  for (const char* w : {"LET", "TREE", "TEL", "LETTER"}) {
    EXPECT_EQ(text.find(w), std::string::npos) << w;
  }
}

// A free hint the bag words earned counts among the hints once it is used, not before.
TEST(ShareText, AFreeHintCountsOnceUsed) {
  PlaySession game(Letters({"RET", "TEL", "TEE", "LEE", "REEL"}));
  for (const char* w : {"RET", "TEL", "TEE", "LEE", "REEL"}) game.Submit(w);
  EXPECT_EQ(ShareText(ShareFactsOf(game, {2027, 1, 2}, 1), true),
            "Tavrix 2027-01-02  ---  0:00  0 tries  0 hints  5 bag  streak 1");
  game.UseHint();
  EXPECT_EQ(ShareText(ShareFactsOf(game, {2027, 1, 2}, 1), true),
            "Tavrix 2027-01-02  ---  0:00  0 tries  1 hint  5 bag  streak 1");
}

}  // namespace
}  // namespace tavrix
