// Judging words, counting seconds and deciding how a game ends.
#include "play/play_session.h"

#include <algorithm>

#include "console/tunes/tunes.h"

namespace tavrix {

int Judgement::Tune() const {
  switch (outcome) {
    case WordOutcome::kKeyword:
      return tune::kKeyword;
    case WordOutcome::kBoardWord:
      return word != nullptr && word->kind == WordKind::kX ? tune::kBoardWordX : tune::kBoardWordP;
    case WordOutcome::kBagWord:
      return tune::kBagWord;
    case WordOutcome::kAlreadyFound:
      return tune::kDuplicate;
    case WordOutcome::kInvalid:
      return tune::kInvalid;
    case WordOutcome::kTooShort:
      break;
  }
  return 0;
}

PlaySession::PlaySession(const LoadedPuzzle& puzzle)
    : words_(puzzle.words),
      time_limit_(puzzle.time_limit),
      invalid_limit_(puzzle.invalid_limit),
      board_words_total_(puzzle.BoardWordsTotal()),
      bag_words_total_(puzzle.bag_words_total) {}

bool PlaySession::AcceptsLetter(std::string_view entry, char letter) const {
  const std::string& keyword = words_.keyword;
  return std::count(keyword.begin(), keyword.end(), letter) >
         std::count(entry.begin(), entry.end(), letter);
}

Judgement PlaySession::Submit(std::string_view word) {
  if (static_cast<int>(word.size()) < kShortestWord) return {};
  auto it = std::find_if(words_.words.begin(), words_.words.end(),
                         [&](const WordEntry& w) { return w.text == word; });
  if (it == words_.words.end() || it->found) {
    invalid_attempts_ += 1;
    if (Playing() && invalid_limit_ > 0 && invalid_attempts_ >= invalid_limit_) {
      outcome_ = GameOutcome::kTryLimit;
    }
    if (it == words_.words.end()) return {WordOutcome::kInvalid, nullptr};
    return {WordOutcome::kAlreadyFound, &*it};
  }
  it->found = true;
  WordOutcome outcome = WordOutcome::kBoardWord;
  bool earned = false;
  if (it->kind == WordKind::kBag) {
    bag_words_found_ += 1;
    outcome = WordOutcome::kBagWord;
    earned = bag_words_found_ % kBagWordsPerFreeHint == 0;
  } else {
    board_words_found_ += 1;
    const auto index = static_cast<std::size_t>(it - words_.words.begin());
    const bool hinted =
        std::find(hinted_words_.begin(), hinted_words_.end(), index) != hinted_words_.end();
    found_order_.push_back({index, hinted});
    if (it->kind == WordKind::kKeyword) {
      keyword_found_at_ = elapsed_seconds_;
      outcome = WordOutcome::kKeyword;
    }
  }
  // Tested after every new word, a bag word too: only the board words can reach it.
  if (Playing() && board_words_found_ >= board_words_total_) outcome_ = GameOutcome::kComplete;
  return {outcome, &*it, earned};
}

void PlaySession::SecondPasses() {
  elapsed_seconds_ += 1;
  if (Playing() && time_limit_ > 0 && elapsed_seconds_ >= time_limit_) {
    outcome_ = GameOutcome::kTimeLimit;
  }
}

namespace {

// Letter k's cell lies on the board, where a covered cell is drawn for it.
bool CellDrawn(const WordEntry& word, int k) {
  const long long r = word.CellRow(k), c = word.CellColumn(k);
  return r >= 1 && r <= kBoardRows && c >= 1 && c <= kBoardCols;
}

BoardCell CellOf(const WordEntry& word, int k) {
  return {word.CellRow(k), word.CellColumn(k), word.text[static_cast<std::size_t>(k)]};
}

}  // namespace

bool PlaySession::CellShown(long long row, long long column) const {
  for (const BoardCell& c : hinted_) {
    if (c.row == row && c.column == column) return true;
  }
  for (const WordEntry& w : words_.words) {
    if (!w.found || !w.IsBoardWord() || !w.HasCells()) continue;
    for (int k = 0; k < static_cast<int>(w.text.size()); ++k) {
      if (CellDrawn(w, k) && w.CellRow(k) == row && w.CellColumn(k) == column) return true;
    }
  }
  return false;
}

HintResult PlaySession::UseHint() {
  if (!Playing()) return {};
  std::vector<const WordEntry*> unfound;
  for (const WordEntry& w : words_.words) {
    if (w.IsBoardWord() && !w.found && w.HasCells()) unfound.push_back(&w);
  }
  std::stable_sort(unfound.begin(), unfound.end(), [](const WordEntry* a, const WordEntry* b) {
    return a->text.size() < b->text.size();
  });
  for (const WordEntry* w : unfound) {
    for (int k = 0; k < static_cast<int>(w->text.size()); ++k) {
      if (!CellDrawn(*w, k) || CellShown(w->CellRow(k), w->CellColumn(k))) continue;
      const bool free = FreeHints() > 0;
      if (free) {
        free_hints_used_ += 1;
      } else {
        // The cost is an invalid attempt, and the one that reaches the limit ends the game.
        if (invalid_limit_ > 0 && invalid_attempts_ + 1 >= invalid_limit_) {
          return {HintOutcome::kLastTry, {}, nullptr};
        }
        invalid_attempts_ += 1;
      }
      hinted_.push_back(CellOf(*w, k));
      hinted_words_.push_back(static_cast<std::size_t>(w - words_.words.data()));
      return {HintOutcome::kGiven, hinted_.back(), w, free};
    }
  }
  return {};
}

long long PlaySession::FreeHints() const {
  return bag_words_found_ / kBagWordsPerFreeHint - free_hints_used_;
}

GameResult PlaySession::Result() const {
  GameResult result;
  result.elapsed_seconds = elapsed_seconds_;
  result.words_found = board_words_found_ + bag_words_found_;
  result.keyword_found_at = keyword_found_at_;
  result.invalid_attempts = invalid_attempts_;
  result.bag_words_found = bag_words_found_;
  return result;
}

}  // namespace tavrix
