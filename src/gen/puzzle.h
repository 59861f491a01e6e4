// One puzzle: its keyword, the board words laid out as a crossword, the bag words,
// its measured difficulty, its limits and its theme, and the catalogue lines that
// hold it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gen/layout.h"
#include "gen/rng.h"
#include "gen/word_lists.h"

namespace tavrix::gen {

inline constexpr int kMaxEntries = kMaxWordLines;  // word lines a puzzle may have
inline constexpr int kBoardWordLevel = 35;         // board words come from this SCOWL size or below
inline constexpr int kBagWordLevel = 60;           // bag words: this size or below

// Where the words come from and which ones are kept out.
struct WordSource {
  const Lexicon& lexicon;
  const WordSet& deny;     // never a keyword, board word or bag word
  const WordSet& noboard;  // never a keyword or board word (still a bag word)
};

struct Puzzle {
  std::string name;
  std::string keyword;
  std::vector<Placement> board;  // board[0] is the keyword
  std::vector<std::string> bag;  // sorted
  int base_difficulty = 0;       // from the words alone
  int difficulty = 0;            // with the limits added
  int time_limit = 0;            // seconds, 0 = none
  int tries = 0;                 // invalid attempts allowed, 0 = none
  std::string theme;
  std::string note = "Made by tavrix-gen.";  // the block's first line after the header
};

// A word that looks like a plural or a verb form, which makes a duller keyword.
bool Inflected(const std::string& w);

// The range of board words (keyword included) for a keyword of n letters.
int MinBoardWords(int n);
int MaxBoardWords(int n);

// Every word the keyword spells that the puzzle accepts (the keyword included),
// sorted; the denylist is applied.
std::vector<std::string> AcceptedWords(const WordSource& src, const std::string& keyword);

// Builds the puzzle for keyword with about target_words board words of SCOWL size
// board_level or less, or nothing when the keyword does not make a good puzzle
// (too few board words, more than kMaxEntries words in all, no layout).
std::optional<Puzzle> BuildPuzzle(const WordSource& src, const std::string& keyword,
                                  int target_words, int attempts, Rng& rng,
                                  int board_level = kBoardWordLevel);

// The words that never make a keyword, though they may stand on a board: function
// words (WHOSE, UNTIL, ABOUT), from the reviewed list built into the program.
WordSet NotKeywords();

// Difficulty from things one can count: keyword length, number of board words,
// how rare the board words and the keyword are (their SCOWL sizes) and how long
// the board words are; 1 to 99.
int MeasureDifficulty(const Puzzle& p, const Lexicon& lex);

// Time and invalid-try limits for a share of the harder puzzles.
struct LimitRule {
  int from_difficulty = 50;  // puzzles at least this hard may get a limit
  int time_percent = 35;     // of those, this share gets a time limit
  int tries_percent = 30;    // and this share (of the rest) a limit of invalid tries
};
// Sets time_limit, tries and difficulty from base_difficulty; the choice is drawn
// from a generator seeded by the catalogue seed and the keyword, so it does not
// depend on where the puzzle stands.
void ApplyLimits(Puzzle& p, const LimitRule& rule, std::uint64_t seed);

// The cell code of a board word: K for the keyword, X for long words, P for short.
std::string EntryCode(const Placement& w, bool keyword);
// The puzzle block, header to closer, one text a line (no line ends).
std::vector<std::string> PuzzleBlock(const Puzzle& p);

// FNV-1a, for seeding from words.
std::uint64_t HashText(const std::string& s);

}  // namespace tavrix::gen
