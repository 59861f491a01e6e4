// The rules of a game without a screen: the letter rule, how each submitted word
// is judged and counted, the tunes, and how the game ends (complete, time limit,
// try limit).
#include "play/play_session.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/tunes/tunes.h"

namespace tavrix {
namespace {

// Keyword LETTER, the board words LET (P) and TREE (X), the bag words RET and TEL.
LoadedPuzzle Letters(long long time_limit = 0, long long invalid_limit = 0) {
  TextList lines;
  for (const char* line :
       {"LETTER|2,2|KHU", "LET|2,2|PVU", "TREE|2,4|XVU", "RET|0,0|OU", "TEL|0,0|OU"}) {
    lines.Append(line);
  }
  LoadedPuzzle p;
  p.words = BuildWordTable(lines);
  p.time_limit = time_limit;
  p.invalid_limit = invalid_limit;
  p.bag_words_total = 2;
  return p;
}

TEST(PlaySession, EachLetterAsOftenAsTheKeywordHoldsIt) {
  const LoadedPuzzle puzzle = Letters();
  const PlaySession game(puzzle);
  struct Case {
    std::string entry;
    char letter;
    bool accepted;
  } cases[] = {
      {"", 'L', true},   {"", 'X', false},    {"T", 'T', true},       {"TT", 'T', false},
      {"LE", 'E', true}, {"LEE", 'E', false}, {"LETTER", 'R', false}, {"", 'l', false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(game.AcceptsLetter(c.entry, c.letter), c.accepted) << c.entry << "+" << c.letter;
  }
}

TEST(PlaySession, EveryWordIsJudgedCountedAndGivenItsTune) {
  const LoadedPuzzle puzzle = Letters();
  PlaySession game(puzzle);
  game.SecondPasses();
  game.SecondPasses();
  struct Step {
    std::string word;
    WordOutcome outcome;
    int tune;
    long long board, bag, invalid;
  } steps[] = {
      {"LE", WordOutcome::kTooShort, 0, 0, 0, 0},  // not an attempt at all
      {"TEE", WordOutcome::kInvalid, tune::kInvalid, 0, 0, 1},
      {"LET", WordOutcome::kBoardWord, tune::kBoardWordP, 1, 0, 1},
      {"LET", WordOutcome::kAlreadyFound, tune::kDuplicate, 1, 0, 2},
      {"RET", WordOutcome::kBagWord, tune::kBagWord, 1, 1, 2},
      {"RET", WordOutcome::kAlreadyFound, tune::kDuplicate, 1, 1, 3},
      {"let", WordOutcome::kInvalid, tune::kInvalid, 1, 1, 4},  // exact text only
      {"LETTER", WordOutcome::kKeyword, tune::kKeyword, 2, 1, 4},
      {"TREE", WordOutcome::kBoardWord, tune::kBoardWordX, 3, 1, 4},
  };
  for (const Step& s : steps) {
    const Judgement j = game.Submit(s.word);
    EXPECT_EQ(j.outcome, s.outcome) << s.word;
    EXPECT_EQ(j.Tune(), s.tune) << s.word;
    EXPECT_EQ(j.word != nullptr, j.Accepted() || s.outcome == WordOutcome::kAlreadyFound) << s.word;
    if (j.word != nullptr) {
      EXPECT_EQ(j.word->text, s.word);
    }
    EXPECT_EQ(game.BoardWordsFound(), s.board) << s.word;
    EXPECT_EQ(game.BagWordsFound(), s.bag) << s.word;
    EXPECT_EQ(game.InvalidAttempts(), s.invalid) << s.word;
  }
  EXPECT_EQ(game.KeywordFoundAt(), 2);
  EXPECT_EQ(game.Outcome(), GameOutcome::kComplete);
  const GameResult r = game.Result();
  EXPECT_EQ(r.elapsed_seconds, 2);
  EXPECT_EQ(r.words_found, 4);
  EXPECT_EQ(r.keyword_found_at, 2);
  EXPECT_EQ(r.invalid_attempts, 4);
  EXPECT_EQ(r.bag_words_found, 1);
}

TEST(PlaySession, OnlyTheLastBoardWordCompletesTheGame) {
  const LoadedPuzzle puzzle = Letters();
  PlaySession game(puzzle);
  EXPECT_EQ(game.BoardWordsTotal(), 3);  // the table's count
  for (const char* word : {"RET", "TEL", "LET", "TREE"}) {
    game.Submit(word);
    EXPECT_TRUE(game.Playing()) << word;
  }
  EXPECT_EQ(game.Submit("LETTER").outcome, WordOutcome::kKeyword);
  EXPECT_EQ(game.Outcome(), GameOutcome::kComplete);
  // Once ended, the game stays as it ended.
  game.Submit("XXX");
  game.SecondPasses();
  EXPECT_EQ(game.Outcome(), GameOutcome::kComplete);
}

TEST(PlaySession, TheTryLimitEndsTheGameOnTheAttemptThatReachesIt) {
  struct Case {
    long long limit;
    std::vector<std::string> words;
    GameOutcome outcome;
  } cases[] = {
      {2, {"TEE"}, GameOutcome::kPlaying},
      {2, {"TEE", "EEL"}, GameOutcome::kTryLimit},
      {2, {"LET", "LET", "LET"}, GameOutcome::kTryLimit},  // duplicates count
      {1, {"RET", "TEL"}, GameOutcome::kPlaying},          // new words do not
      {0, std::vector<std::string>(50, "TEE"), GameOutcome::kPlaying},
  };
  for (const Case& c : cases) {
    const LoadedPuzzle puzzle = Letters(0, c.limit);
    PlaySession game(puzzle);
    for (const auto& w : c.words) game.Submit(w);
    EXPECT_EQ(game.Outcome(), c.outcome) << c.limit << " " << c.words.size();
  }
}

TEST(PlaySession, TheTimeLimitEndsTheGameOnItsLastSecond) {
  struct Case {
    long long limit;
    int seconds;
    GameOutcome outcome;
  } cases[] = {
      {60, 59, GameOutcome::kPlaying},
      {60, 60, GameOutcome::kTimeLimit},
      {1, 1, GameOutcome::kTimeLimit},
      {0, 5000, GameOutcome::kPlaying},
  };
  for (const Case& c : cases) {
    const LoadedPuzzle puzzle = Letters(c.limit);
    PlaySession game(puzzle);
    for (int i = 0; i < c.seconds; ++i) game.SecondPasses();
    EXPECT_EQ(game.Outcome(), c.outcome) << c.limit << " " << c.seconds;
    EXPECT_EQ(game.ElapsedSeconds(), c.seconds);
  }
}

// LETTER across row 2 from column 2; LET down from its L; TREE down from its
// first T: eleven cells, the two crossings shared.
TEST(PlaySession, AHintShowsACoveredLetterForTheCostOfAnInvalidAttempt) {
  const std::vector<BoardCell> all = {
      {2, 2, 'L'}, {3, 2, 'E'}, {4, 2, 'T'},                // LET
      {2, 4, 'T'}, {3, 4, 'R'}, {4, 4, 'E'}, {5, 4, 'E'},   // TREE
      {2, 3, 'E'}, {2, 5, 'T'}, {2, 6, 'E'}, {2, 7, 'R'}};  // the rest of LETTER
  struct Case {
    const char* what;
    long long limit;
    std::vector<std::string> submitted;  // before the hints
    int hints;
    std::vector<BoardCell> given;  // the cells shown, in order
    HintOutcome last;              // what the last hint came to
    long long invalid;             // invalid attempts after them
  } cases[] = {
      {"the shortest word first, letter by letter, then the next shortest",
       0,
       {},
       4,
       {all[0], all[1], all[2], all[3]},
       HintOutcome::kGiven,
       4},
      {"a found word is not hinted", 0, {"LET"}, 1, {all[3]}, HintOutcome::kGiven, 1},
      {"a letter a found word shows is not covered",
       0,
       {"LETTER"},
       3,
       {all[1], all[2], all[4]},
       HintOutcome::kGiven,
       3},
      {"every letter shown: refused, nothing counted",
       0,
       {},
       12,
       all,
       HintOutcome::kNothingLeft,
       11},
      {"the hint that would reach the try limit is refused",
       3,
       {},
       3,
       {all[0], all[1]},
       HintOutcome::kLastTry,
       2},
      {"an invalid word counts towards the limit too",
       3,
       {"TEE"},
       2,
       {all[0]},
       HintOutcome::kLastTry,
       2},
      {"a limit of one leaves no hint", 1, {}, 1, {}, HintOutcome::kLastTry, 0},
      {"an ended game gives none",
       0,
       {"LET", "TREE", "LETTER"},
       1,
       {},
       HintOutcome::kNothingLeft,
       0},
      // Both refusals at once: nothing left to show is told before the try limit.
      {"every letter shown, the next try the limit: nothing left",
       12,
       {},
       12,
       all,
       HintOutcome::kNothingLeft,
       11},
      {"a game ended by its try limit: nothing left",
       2,
       {"TEE", "EEL"},
       1,
       {},
       HintOutcome::kNothingLeft,
       2},
  };
  for (const Case& c : cases) {
    const LoadedPuzzle puzzle = Letters(0, c.limit);
    PlaySession game(puzzle);
    for (const auto& w : c.submitted) game.Submit(w);
    const long long board_found = game.BoardWordsFound();
    const GameOutcome outcome = game.Outcome();
    std::vector<BoardCell> given;
    HintResult hint;
    for (int i = 0; i < c.hints; ++i) {
      hint = game.UseHint();
      if (hint.Given()) given.push_back(hint.cell);
    }
    EXPECT_EQ(given, c.given) << c.what;
    EXPECT_EQ(game.HintedCells(), c.given) << c.what;
    EXPECT_EQ(hint.outcome, c.last) << c.what;
    EXPECT_EQ(game.InvalidAttempts(), c.invalid) << c.what;
    EXPECT_EQ(game.Result().invalid_attempts, c.invalid) << c.what;
    // A hint never finds a word nor ends the game.
    EXPECT_EQ(game.BoardWordsFound(), board_found) << c.what;
    EXPECT_EQ(game.Outcome(), outcome) << c.what;
  }
}

TEST(PlaySession, AHintedWordMustStillBeTyped) {
  const LoadedPuzzle puzzle = Letters();
  PlaySession game(puzzle);
  for (int i = 0; i < 3; ++i) {
    const HintResult hint = game.UseHint();
    ASSERT_TRUE(hint.Given());
    EXPECT_EQ(hint.word->text, "LET");
  }
  EXPECT_TRUE(game.CellShown(3, 2));
  EXPECT_FALSE(game.CellShown(3, 4));
  EXPECT_EQ(game.Submit("LET").outcome, WordOutcome::kBoardWord);
  EXPECT_EQ(game.InvalidAttempts(), 3);
}

TEST(PlaySession, HintsTakeWordsOfOneLengthInTableOrderAndOnlyCellsOnTheBoard) {
  struct Case {
    std::vector<const char*> lines;
    std::vector<BoardCell> given;  // every hint until none is left
  } cases[] = {
      // SAT comes before CAT in the table.
      {{"CATS|1,1|KHU", "SAT|1,4|PVU", "CAT|1,1|PVU"},
       {{1, 4, 'S'},
        {2, 4, 'A'},
        {3, 4, 'T'},
        {1, 1, 'C'},
        {2, 1, 'A'},
        {3, 1, 'T'},
        {1, 2, 'A'},
        {1, 3, 'T'}}},
      // A keyword without cells, and a word running off the board's last column.
      {{"CATS|0,0|KHU", "CAT|11,20|PHU", "ACT|0,0|OU"}, {{11, 20, 'C'}, {11, 21, 'A'}}},
  };
  for (const Case& c : cases) {
    TextList lines;
    for (const char* l : c.lines) lines.Append(l);
    LoadedPuzzle puzzle;
    puzzle.words = BuildWordTable(lines);
    PlaySession game(puzzle);
    std::vector<BoardCell> given;
    for (HintResult h = game.UseHint(); h.Given(); h = game.UseHint()) given.push_back(h.cell);
    EXPECT_EQ(given, c.given) << c.lines[0];
    EXPECT_EQ(game.InvalidAttempts(), static_cast<long long>(c.given.size())) << c.lines[0];
  }
}

// A puzzle made by hand with two keyword lines, STONE and then NOTES: the last is
// the keyword whose letters are typed; each is a board word found as a keyword,
// and the keyword time is that of the keyword word found last.
TEST(PlaySession, TwoKeywordLinesTheLastGivesTheLettersEachIsFoundAsAKeyword) {
  TextList lines;
  for (const char* line : {"STONE|2,2|KHU", "NOTES|4,2|KHU", "TONE|2,3|PVU", "SET|0,0|OU"}) {
    lines.Append(line);
  }
  LoadedPuzzle puzzle;
  puzzle.words = BuildWordTable(lines);
  struct Case {
    const char* first;
    const char* second;
  } cases[] = {{"STONE", "NOTES"}, {"NOTES", "STONE"}};
  for (const Case& c : cases) {
    PlaySession game(puzzle);
    EXPECT_EQ(game.Keyword(), "NOTES");
    EXPECT_EQ(game.BoardWordsTotal(), 3);
    EXPECT_TRUE(game.AcceptsLetter("NOTE", 'S'));
    EXPECT_FALSE(game.AcceptsLetter("NOTES", 'S'));
    for (int i = 0; i < 3; ++i) game.SecondPasses();
    const Judgement first = game.Submit(c.first);
    EXPECT_EQ(first.outcome, WordOutcome::kKeyword) << c.first;
    EXPECT_EQ(first.Tune(), tune::kKeyword) << c.first;
    EXPECT_EQ(game.KeywordFoundAt(), 3) << c.first;
    game.SecondPasses();
    game.SecondPasses();
    EXPECT_EQ(game.Submit(c.second).outcome, WordOutcome::kKeyword) << c.second;
    EXPECT_EQ(game.KeywordFoundAt(), 5) << c.second;
    EXPECT_EQ(game.BoardWordsFound(), 2) << c.second;
    EXPECT_TRUE(game.Playing()) << c.second;
    EXPECT_EQ(game.Submit("TONE").outcome, WordOutcome::kBoardWord);
    EXPECT_EQ(game.Outcome(), GameOutcome::kComplete);
    EXPECT_EQ(game.Result().keyword_found_at, 5);
  }
}

// Keyword LETTERS, the board words LET and TREE, and eleven bag words.
LoadedPuzzle ManyBagWords(long long invalid_limit) {
  TextList lines;
  for (const char* line : {"LETTERS|2,2|KHU", "LET|2,2|PVU", "TREE|2,4|XVU"}) lines.Append(line);
  for (const char* bag :
       {"RET", "TEL", "ELS", "SET", "TEE", "LEST", "REST", "TRES", "STET", "SEER", "LEER"}) {
    lines.Append(std::string(bag) + "|0,0|OU");
  }
  LoadedPuzzle p;
  p.words = BuildWordTable(lines);
  p.invalid_limit = invalid_limit;
  p.bag_words_total = 11;
  return p;
}

TEST(PlaySession, EveryFiveBagWordsEarnAFreeHintThatCostsNoTry) {
  // A try limit of 3: one paid hint, then the next would reach it.
  const LoadedPuzzle puzzle = ManyBagWords(3);
  PlaySession game(puzzle);
  constexpr const char* kHint = "?";
  struct Step {
    const char* what;  // a word submitted, or kHint
    bool earned;       // the word earned a free hint
    HintOutcome hint;  // what a hint came to
    bool free;         // the hint given was free
    long long free_left, invalid;
  } steps[] = {
      {kHint, false, HintOutcome::kGiven, false, 0, 1},
      {"TSE", false, {}, false, 0, 2},  // not a word: one try left
      {kHint, false, HintOutcome::kLastTry, false, 0, 2},
      {"RET", false, {}, false, 0, 2},
      {"TEL", false, {}, false, 0, 2},
      {"ELS", false, {}, false, 0, 2},
      {"SET", false, {}, false, 0, 2},
      {"LEST", true, {}, false, 1, 2},  // the fifth
      // Free at the try limit's edge: it costs nothing, so nothing is reached.
      {kHint, false, HintOutcome::kGiven, true, 0, 2},
      {kHint, false, HintOutcome::kLastTry, false, 0, 2},  // spent: paid again, refused
      {"REST", false, {}, false, 0, 2},
      {"TRES", false, {}, false, 0, 2},
      {"STET", false, {}, false, 0, 2},
      {"SEER", false, {}, false, 0, 2},
      {"LEER", true, {}, false, 1, 2},  // the tenth
      {"LET", false, {}, false, 1, 2},  // a board word earns nothing
      {kHint, false, HintOutcome::kGiven, true, 0, 2},
  };
  for (const Step& s : steps) {
    if (std::string(s.what) == kHint) {
      const HintResult hint = game.UseHint();
      EXPECT_EQ(hint.outcome, s.hint) << "hint with " << s.free_left;
      EXPECT_EQ(hint.free, s.free) << "hint with " << s.free_left;
    } else {
      EXPECT_EQ(game.Submit(s.what).hint_earned, s.earned) << s.what;
    }
    EXPECT_EQ(game.FreeHints(), s.free_left) << s.what;
    EXPECT_EQ(game.InvalidAttempts(), s.invalid) << s.what;
    EXPECT_TRUE(game.Playing()) << s.what;
  }
  EXPECT_EQ(game.HintsUsed(), 3);
  EXPECT_EQ(game.HintedCells().size(), 3U);

  // Not carried over: the same puzzle played again starts without credit.
  PlaySession again(puzzle);
  EXPECT_EQ(again.FreeHints(), 0);
  EXPECT_FALSE(again.UseHint().free);
  EXPECT_EQ(again.InvalidAttempts(), 1);
}

TEST(PlaySession, BoardWordsAreKeptInTheOrderFoundWithTheHintsTheyHad) {
  const LoadedPuzzle puzzle = Letters();
  PlaySession game(puzzle);
  game.Submit("TREE");
  ASSERT_EQ(game.UseHint().word->text, "LET");
  game.Submit("RET");  // a bag word is not a board word
  game.Submit("LET");
  game.Submit("LETTER");
  const std::vector<FoundWord> order = {{2, false}, {1, true}, {0, false}};
  EXPECT_EQ(game.FoundOrder(), order);
}

}  // namespace
}  // namespace tavrix
