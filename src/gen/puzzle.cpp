// Choosing a puzzle's words, measuring it and writing its block.
#include "gen/puzzle.h"

#include <algorithm>
#include <cmath>

#include "data/word_rules.h"

namespace tavrix::gen {

namespace {

// 0 for the most common words (size 10), 1 for size 20, 2 for size 35, and so on.
int Rarity(int level) {
  for (std::size_t i = 0; i < kScowlSizes.size(); ++i) {
    if (level <= kScowlSizes[i]) return static_cast<int>(i);
  }
  return static_cast<int>(kScowlSizes.size());
}

// The word table entry of a board word: K for the keyword, X for long words, P for
// short.
WordEntry AsEntry(const Placement& w, bool keyword) {
  WordEntry e;
  e.text = w.word;
  e.kind = keyword ? WordKind::kKeyword : w.word.size() >= 5 ? WordKind::kX : WordKind::kP;
  e.direction = w.down ? Direction::kDown : Direction::kAcross;
  e.row = w.row;
  e.column = w.col;
  return e;
}

bool EndsWith(const std::string& s, const char* tail) {
  const std::string t(tail);
  return s.size() > t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

}  // namespace

bool Inflected(const std::string& w) {
  return (EndsWith(w, "S") && !EndsWith(w, "SS")) || EndsWith(w, "ED") || EndsWith(w, "ING");
}

int MinBoardWords(int n) { return n <= 4 ? 4 : n; }
int MaxBoardWords(int n) { return n <= 4 ? 6 : n == 5 ? 8 : n == 6 ? 10 : 12; }

std::uint64_t HashText(const std::string& s) {
  std::uint64_t h = 1469598103934665603ULL;
  for (unsigned char c : s) {
    h ^= c;
    h *= 1099511628211ULL;
  }
  return h;
}

std::vector<std::string> AcceptedWords(const WordSource& src, const std::string& keyword) {
  std::vector<std::string> out;
  for (auto& w : src.lexicon.SubWords(keyword, kBagWordLevel)) {
    if (!src.deny.Contains(w)) out.push_back(std::move(w));
  }
  if (std::find(out.begin(), out.end(), keyword) == out.end()) {
    out.push_back(keyword);
    std::sort(out.begin(), out.end());
  }
  return out;
}

std::optional<Puzzle> BuildPuzzle(const WordSource& src, const std::string& keyword,
                                  int target_words, int attempts, Rng& rng, int board_level) {
  const int n = static_cast<int>(keyword.size());
  if (n < kShortestKeyword || n > kLongestKeyword) return std::nullopt;
  if (src.deny.Contains(keyword) || src.noboard.Contains(keyword)) return std::nullopt;
  // A keyword stands on the board: no spelling of some varieties only.
  if (src.lexicon.Level(keyword) > 0 && src.lexicon.BoardLevel(keyword) == 0) return std::nullopt;
  const auto accepted = AcceptedWords(src, keyword);
  if (static_cast<int>(accepted.size()) > kMaxEntries) return std::nullopt;

  LayoutGoal goal;
  goal.keyword = keyword;
  for (const auto& w : accepted) {
    if (w == keyword || src.noboard.Contains(w)) continue;
    const int level = src.lexicon.BoardLevel(w);
    if (level == 0 || level > std::min(board_level, kBoardWordLevel)) continue;
    goal.words.push_back(w);
    goal.rarity.push_back(Rarity(level));
  }
  goal.min_words = MinBoardWords(n);
  goal.target_words = std::clamp(target_words, goal.min_words, MaxBoardWords(n));
  // Mostly common words: at most a third of the others from the rarer lists.
  goal.max_rare = (goal.target_words - 1 + 2) / 3;
  goal.attempts = attempts;
  if (static_cast<int>(goal.words.size()) + 1 < goal.min_words) return std::nullopt;

  auto layout = BuildLayout(goal, rng);
  if (!layout || !LayoutProblem(layout->words).empty()) return std::nullopt;

  Puzzle p;
  p.keyword = keyword;
  p.board = layout->words;
  for (const auto& w : accepted) {
    const bool on_board = std::any_of(p.board.begin(), p.board.end(),
                                      [&](const Placement& b) { return b.word == w; });
    if (!on_board) p.bag.push_back(w);
  }
  p.base_difficulty = MeasureDifficulty(p, src.lexicon);
  p.difficulty = p.base_difficulty;
  return p;
}

int MeasureDifficulty(const Puzzle& p, const Lexicon& lex) {
  const int n = static_cast<int>(p.keyword.size());
  const int words = static_cast<int>(p.board.size());
  double rarity = 0;
  double length = 0;
  for (std::size_t i = 1; i < p.board.size(); ++i) {
    rarity += Rarity(lex.BoardLevel(p.board[i].word));
    length += static_cast<double>(p.board[i].word.size());
  }
  const double others = std::max(1.0, static_cast<double>(words - 1));
  rarity /= others;
  length /= others;
  const double d = 3.0 + 11.0 * (n - 4) + 3.0 * (words - 4) + 6.0 * rarity +
                   3.0 * Rarity(lex.BoardLevel(p.keyword)) + 4.0 * (length - 3.0);
  return std::clamp(static_cast<int>(std::lround(d)), 1, 99);
}

void ApplyLimits(Puzzle& p, const LimitRule& rule, std::uint64_t seed) {
  p.time_limit = 0;
  p.tries = 0;
  p.difficulty = p.base_difficulty;
  if (p.base_difficulty < rule.from_difficulty) return;
  Rng rng = Rng::For(seed, HashText(p.keyword), 7);
  const int words = static_cast<int>(p.board.size());
  if (rng.Below(100) < rule.time_percent) {
    // About 25 seconds a word and a minute to settle in, in whole half minutes.
    const int seconds = 60 + 25 * words;
    p.time_limit = (seconds + 29) / 30 * 30;
    p.difficulty += 6;
  } else if (rng.Below(100) < rule.tries_percent) {
    p.tries = 8 + words;
    p.difficulty += 4;
  }
  p.difficulty = std::min(p.difficulty, 99);
}

std::string EntryCode(const Placement& w, bool keyword) {
  const WordEntry e = AsEntry(w, keyword);
  return CellCodeText(CellCode{e.kind, e.direction});
}

std::vector<std::string> PuzzleBlock(const Puzzle& p) {
  int across = 0;
  int down = 0;
  for (const auto& w : p.board) (w.down ? down : across) += 1;
  std::vector<std::string> lines;
  lines.push_back("{" + p.name + "|" + std::to_string(p.difficulty) + "|0|" +
                  std::to_string(p.time_limit) + "|" + std::to_string(p.tries) + "|0|" +
                  std::to_string(across) + "|" + std::to_string(down) + "|" +
                  std::to_string(p.bag.size()));
  lines.push_back(p.note);
  lines.push_back(std::to_string(p.keyword.size()) + " letters, " + std::to_string(p.board.size()) +
                  " board words (" + std::to_string(across) + " across, " + std::to_string(down) +
                  " down), " + std::to_string(p.bag.size()) + " bag words.");
  lines.push_back(p.theme);
  for (std::size_t i = 0; i < p.board.size(); ++i) {
    lines.push_back(WordLineText(AsEntry(p.board[i], i == 0)));
  }
  for (const auto& w : p.bag) {
    WordEntry e;
    e.text = w;
    e.kind = WordKind::kBag;
    e.direction = Direction::kNone;
    lines.push_back(WordLineText(e));
  }
  lines.push_back("{/" + p.name + "}");
  return lines;
}

}  // namespace tavrix::gen
