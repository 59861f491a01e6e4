// The rules of one game, apart from any drawing: the words submitted and how each
// is judged, the seconds counted, the limits and how the game ends. The play
// screen asks it and draws what it says; the end screens read its figures.
#pragma once

#include <string_view>
#include <vector>

#include "data/loaded_puzzle.h"
#include "data/puzzle.h"
#include "data/word_rules.h"
#include "play/puzzle_record.h"

namespace tavrix {

// How a submitted word was judged.
enum class WordOutcome {
  kTooShort,      // fewer than three letters: not an attempt, nothing counted
  kKeyword,       // the keyword, found now
  kBoardWord,     // another board word, found now
  kBagWord,       // a word of the puzzle that is not on the board, found now
  kAlreadyFound,  // a word found before: an invalid attempt
  kInvalid,       // not a word of the puzzle: an invalid attempt
};

// Where the game stands. Once it is no longer playing it stays as it ended.
enum class GameOutcome { kPlaying, kComplete, kTimeLimit, kTryLimit };

struct Judgement {
  WordOutcome outcome = WordOutcome::kTooShort;
  // The word's entry in the table (found now or before); null for kInvalid and kTooShort.
  const WordEntry* word = nullptr;
  // A bag word that brought the bag words found to a multiple of the number that
  // earns a free hint.
  bool hint_earned = false;
  // A new board or bag word.
  bool Accepted() const {
    return outcome == WordOutcome::kKeyword || outcome == WordOutcome::kBoardWord ||
           outcome == WordOutcome::kBagWord;
  }
  // An attempt that counts against the player (an error in the totals).
  bool Invalid() const {
    return outcome == WordOutcome::kAlreadyFound || outcome == WordOutcome::kInvalid;
  }
  // The tune this judgement plays (when sound is on); 0 for none.
  int Tune() const;
};

// One cell of the board, by its board row (1 to 11) and column (1 to 21), and
// the letter a word puts there.
struct BoardCell {
  long long row = 0;
  long long column = 0;
  char letter = ' ';
  bool operator==(const BoardCell&) const = default;
};

// What asking for a hint came to.
enum class HintOutcome {
  kGiven,        // a covered letter is shown; it costs one invalid attempt unless free
  kLastTry,      // refused, nothing counted: the attempt would reach the try limit
  kNothingLeft,  // refused, nothing counted: no unfound board word has a covered cell
};

struct HintResult {
  HintOutcome outcome = HintOutcome::kNothingLeft;
  BoardCell cell;                   // the letter shown (kGiven)
  const WordEntry* word = nullptr;  // the word it belongs to (kGiven)
  bool free = false;                // paid for by bag words: no try counted (kGiven)
  bool Given() const { return outcome == HintOutcome::kGiven; }
};

// A board word as it was found: its place in the word table, and whether a hint
// had shown one of its letters by then.
struct FoundWord {
  std::size_t index = 0;
  bool hinted = false;
  bool operator==(const FoundWord&) const = default;
};

class PlaySession {
 public:
  // Every this many bag words found earn one free hint in the same game.
  static constexpr int kBagWordsPerFreeHint = 5;

  // A fresh game of puzzle: its words, none found, its limits, every counter 0.
  explicit PlaySession(const LoadedPuzzle& puzzle);

  // Whether letter may be added to entry, the word typed so far: each letter of the
  // keyword as often as the keyword holds it, and no other letter.
  bool AcceptsLetter(std::string_view entry, char letter) const;

  // Judges a submitted word: a new word is marked found and counted (the keyword
  // notes the second it was found at); anything else is an invalid attempt. The
  // last board word completes the game; an invalid attempt that reaches the try
  // limit ends it.
  Judgement Submit(std::string_view word);
  // One more second counted; reaching the time limit ends the game.
  void SecondPasses();

  // Shows one covered letter: the first covered cell of the shortest unfound
  // board word that has one (words of one length in table order). A cell is
  // covered while no found board word and no earlier hint has shown it. A hint
  // costs what an invalid attempt costs, so it is refused when that would reach
  // the try limit; it never ends the game, and the word must still be typed.
  // A game that has ended gives none (kNothingLeft). While bag words have earned
  // a free hint that is not used yet, the hint is free instead: it costs no
  // attempt, so it is given at the try limit too.
  HintResult UseHint();
  // Free hints earned by bag words and not used yet.
  long long FreeHints() const;
  // Hints given, free or not.
  long long HintsUsed() const { return static_cast<long long>(hinted_.size()); }
  // The board words found, in the order found.
  const std::vector<FoundWord>& FoundOrder() const { return found_order_; }
  // The cells shown by hints, in the order given.
  const std::vector<BoardCell>& HintedCells() const { return hinted_; }
  // Whether a found board word or a hint shows the board cell (row, column).
  bool CellShown(long long row, long long column) const;

  GameOutcome Outcome() const { return outcome_; }
  bool Playing() const { return outcome_ == GameOutcome::kPlaying; }

  const WordTable& Words() const { return words_; }
  const std::string& Keyword() const { return words_.keyword; }
  long long ElapsedSeconds() const { return elapsed_seconds_; }
  long long TimeLimit() const { return time_limit_; }
  long long InvalidAttempts() const { return invalid_attempts_; }
  long long InvalidLimit() const { return invalid_limit_; }
  long long BoardWordsFound() const { return board_words_found_; }
  long long BoardWordsTotal() const { return board_words_total_; }
  long long BagWordsFound() const { return bag_words_found_; }
  long long BagWordsTotal() const { return bag_words_total_; }
  bool HasBagWords() const { return bag_words_total_ > 0; }
  long long KeywordFoundAt() const { return keyword_found_at_; }

  // The figures a completed game leaves in the player's record.
  GameResult Result() const;

 private:
  WordTable words_;
  long long elapsed_seconds_ = 0;
  long long time_limit_ = 0;
  long long invalid_attempts_ = 0;
  long long invalid_limit_ = 0;
  long long board_words_found_ = 0;
  long long board_words_total_ = 0;
  long long bag_words_found_ = 0;
  long long bag_words_total_ = 0;
  long long keyword_found_at_ = 0;
  std::vector<BoardCell> hinted_;
  std::vector<std::size_t> hinted_words_;  // the word each hint was given for
  long long free_hints_used_ = 0;
  std::vector<FoundWord> found_order_;
  GameOutcome outcome_ = GameOutcome::kPlaying;
};

}  // namespace tavrix
