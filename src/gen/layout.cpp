// Building crossword layouts by placing words one at a time across the letters
// already on the board.
#include "gen/layout.h"

#include <algorithm>
#include <cstdlib>

#include "data/board_grid.h"

namespace tavrix::gen {

namespace {

// A working grid larger than the board, with the keyword in its middle, so that
// the layout can grow in any direction while its extent stays within the board.
constexpr int kGridRows = 2 * kBoardRows + 3;
constexpr int kGridCols = 2 * kBoardCols + 3;

class Grid {
 public:
  // Cells of the word that already hold its letter (crossings), or -1 when the
  // word cannot go there.
  int Fit(const std::string& w, int r, int c, bool down) const {
    const int dr = down ? 1 : 0;
    const int dc = down ? 0 : 1;
    const int n = static_cast<int>(w.size());
    const int r2 = r + dr * (n - 1);
    const int c2 = c + dc * (n - 1);
    if (!letters_.Holds(r, c, n, down)) return -1;
    if (!words_.empty()) {
      if (std::max(bottom_, r2) - std::min(top_, r) + 1 > kBoardRows) return -1;
      if (std::max(right_, c2) - std::min(left_, c) + 1 > kBoardCols) return -1;
    }
    if (Letter(r - dr, c - dc) != 0 || Letter(r2 + dr, c2 + dc) != 0) return -1;
    int crossings = 0;
    for (int i = 0; i < n; ++i) {
      const int rr = r + dr * i;
      const int cc = c + dc * i;
      const char here = Letter(rr, cc);
      if (here != 0) {
        if (here != w[static_cast<std::size_t>(i)]) return -1;
        if ((down ? letters_.Down(rr, cc) : letters_.Across(rr, cc)) >= 0) return -1;
        ++crossings;
      } else if (Letter(rr - dc, cc - dr) != 0 || Letter(rr + dc, cc + dr) != 0) {
        // A new letter beside another would start a run that is no word.
        return -1;
      }
    }
    return crossings;
  }

  // Places a word where Fit allows it.
  void Place(const std::string& w, int r, int c, bool down) {
    letters_.Place(w, r, c, down);
    const int n = static_cast<int>(w.size());
    const int r2 = down ? r + n - 1 : r;
    const int c2 = down ? c : c + n - 1;
    if (words_.empty()) {
      top_ = r;
      left_ = c;
      bottom_ = r2;
      right_ = c2;
    } else {
      top_ = std::min(top_, r);
      left_ = std::min(left_, c);
      bottom_ = std::max(bottom_, r2);
      right_ = std::max(right_, c2);
    }
    words_.push_back(Placement{w, r, c, down});
  }

  // 0 for an empty cell, also around the edge of the working grid.
  char Letter(int r, int c) const { return letters_.Letter(r, c); }
  const std::vector<Placement>& Words() const { return words_; }
  int Height() const { return bottom_ - top_ + 1; }
  int Width() const { return right_ - left_ + 1; }
  int Top() const { return top_; }
  int Left() const { return left_; }
  int Bottom() const { return bottom_; }
  int Right() const { return right_; }
  // Extent of the layout if a word were added at (r, c).
  int AreaWith(const std::string& w, int r, int c, bool down) const {
    const int n = static_cast<int>(w.size());
    const int r2 = down ? r + n - 1 : r;
    const int c2 = down ? c : c + n - 1;
    return (std::max(bottom_, r2) - std::min(top_, r) + 1) *
           (std::max(right_, c2) - std::min(left_, c) + 1);
  }

 private:
  // Words stand in rows 1 to kGridRows - 2 and columns 1 to kGridCols - 2, so that
  // the cells around them always read as empty.
  BoardGrid letters_{kGridRows - 2, kGridCols - 2};
  std::vector<Placement> words_;
  int top_ = 0, left_ = 0, bottom_ = 0, right_ = 0;
};

struct Candidate {
  int r = 0, c = 0;
  bool down = false;
  double score = 0;
};

// The best place for w on the grid, crossing at least one letter, or nothing.
std::optional<Candidate> BestSpot(const Grid& g, const std::string& w, Rng& rng) {
  std::optional<Candidate> best;
  const int n = static_cast<int>(w.size());
  const double centre_r = kGridRows / 2.0;
  const double centre_c = kGridCols / 2.0;
  // Every letter lies within the layout's extent, so the cells around it can be
  // left out; the letters are still visited row by row.
  for (int r = g.Top(); r <= g.Bottom(); ++r) {
    for (int c = g.Left(); c <= g.Right(); ++c) {
      const char here = g.Letter(r, c);
      if (here == 0) continue;
      for (int i = 0; i < n; ++i) {
        if (w[static_cast<std::size_t>(i)] != here) continue;
        for (bool down : {false, true}) {
          const int r0 = down ? r - i : r;
          const int c0 = down ? c : c - i;
          const int crossings = g.Fit(w, r0, c0, down);
          if (crossings < 1) continue;
          // Prefer many crossings, a small extent and a layout near the middle;
          // a little noise varies the tries.
          const double mid_r = down ? r0 + (n - 1) / 2.0 : r0;
          const double mid_c = down ? c0 : c0 + (n - 1) / 2.0;
          const double score =
              12.0 * crossings - 0.15 * g.AreaWith(w, r0, c0, down) -
              0.3 * (std::abs(mid_r - centre_r) + 0.5 * std::abs(mid_c - centre_c)) +
              3.0 * rng.Unit();
          if (!best || score > best->score) best = Candidate{r0, c0, down, score};
        }
      }
    }
  }
  return best;
}

// How much a finished layout pleases: the wanted number of words first, then
// crossings, a compact board and a balance of across and down.
double LayoutScore(const Layout& l, int target) {
  int down = 0;
  for (const auto& p : l.words) down += p.down ? 1 : 0;
  const int across = static_cast<int>(l.words.size()) - down;
  const int n = static_cast<int>(l.words.size());
  return -40.0 * std::abs(n - target) + 6.0 * l.crossings - 0.08 * l.height * l.width -
         2.0 * std::abs(across - down) - 0.5 * std::abs(l.width - 2 * l.height);
}

// The words of the grid centred on the board, with their crossings counted.
Layout OnBoard(const Grid& g) {
  Layout out;
  out.height = g.Height();
  out.width = g.Width();
  // Centre the layout on the board.
  const int top = 1 + (kBoardRows - out.height) / 2;
  const int left = 1 + (kBoardCols - out.width) / 2;
  for (auto p : g.Words()) {
    p.row = p.row - g.Top() + top;
    p.col = p.col - g.Left() + left;
    out.words.push_back(p);
  }
  int letters = 0;
  for (const auto& p : out.words) letters += static_cast<int>(p.word.size());
  int cells = 0;
  for (int r = 0; r < kGridRows; ++r) {
    for (int c = 0; c < kGridCols; ++c) cells += g.Letter(r, c) != 0 ? 1 : 0;
  }
  out.crossings = letters - cells;
  return out;
}

std::optional<Layout> OneTry(const LayoutGoal& goal, Rng& rng) {
  Grid g;
  const bool key_down = rng.Below(10) < 3 && goal.keyword.size() <= kBoardRows;
  const int n = static_cast<int>(goal.keyword.size());
  if (key_down) {
    g.Place(goal.keyword, kGridRows / 2 - n / 2, kGridCols / 2, true);
  } else {
    g.Place(goal.keyword, kGridRows / 2, kGridCols / 2 - n / 2, false);
  }
  // Longer and commoner words first, with enough noise that the tries differ.
  struct Item {
    double priority;
    std::string word;
    int rarity;
  };
  std::vector<Item> order;
  for (std::size_t i = 0; i < goal.words.size(); ++i) {
    const int rarity = i < goal.rarity.size() ? goal.rarity[i] : 0;
    order.push_back(
        Item{static_cast<double>(goal.words[i].size()) + 2.5 * rng.Unit() - 1.2 * rarity,
             goal.words[i], rarity});
  }
  std::sort(order.begin(), order.end(), [](const Item& a, const Item& b) {
    return a.priority > b.priority || (a.priority == b.priority && a.word < b.word);
  });
  std::vector<bool> used(order.size(), false);
  int rare = 0;
  bool progress = true;
  while (progress && static_cast<int>(g.Words().size()) < goal.target_words) {
    progress = false;
    for (std::size_t k = 0; k < order.size(); ++k) {
      if (used[k] || static_cast<int>(g.Words().size()) >= goal.target_words) continue;
      if (order[k].rarity >= 2 && rare >= goal.max_rare) continue;
      auto spot = BestSpot(g, order[k].word, rng);
      if (!spot) continue;
      g.Place(order[k].word, spot->r, spot->c, spot->down);
      used[k] = true;
      rare += order[k].rarity >= 2 ? 1 : 0;
      progress = true;
    }
  }
  if (static_cast<int>(g.Words().size()) < goal.min_words) return std::nullopt;
  return OnBoard(g);
}

}  // namespace

std::optional<Layout> BuildLayout(const LayoutGoal& goal, Rng& rng) {
  std::optional<Layout> best;
  double best_score = 0;
  for (int t = 0; t < goal.attempts; ++t) {
    auto l = OneTry(goal, rng);
    if (!l) continue;
    const double s = LayoutScore(*l, goal.target_words);
    if (!best || s > best_score) {
      best = std::move(l);
      best_score = s;
    }
  }
  return best;
}

std::string LayoutProblem(const std::vector<Placement>& words) {
  if (words.empty()) return "no words";
  BoardGrid grid;
  for (const auto& p : words) {
    if (!grid.Holds(p.row, p.col, static_cast<int>(p.word.size()), p.down)) {
      return p.word + " runs off the board";
    }
    const auto clashes = grid.Place(p.word, p.row, p.col, p.down);
    if (!clashes.empty()) {
      return p.word + (clashes.front().kind == GridClash::Kind::kSameWay
                           ? " overlaps another word running the same way"
                           : " disagrees with a crossing word");
    }
  }
  // Every run of two letters or more must be exactly one word.
  for (const LetterRun& run : grid.Runs()) {
    if (run.word < 0) return "a run of letters is not exactly one word";
  }
  // Connected, and every word crosses another.
  const std::vector<bool> joined = grid.JoinedTo(0);
  const std::vector<int> crossings = grid.Crossings();
  for (std::size_t k = 0; k < words.size(); ++k) {
    if (!joined[k]) return words[k].word + " is not joined to the rest of the board";
    if (crossings[k] == 0 && words.size() > 1) return words[k].word + " crosses no other word";
  }
  return "";
}

}  // namespace tavrix::gen
