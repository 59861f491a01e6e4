// Choosing keywords for every puzzle of a plan, measuring and ordering them, and
// giving them names and themes.
#include "gen/catalogue_builder.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "data/word_rules.h"
#include "gen/names.h"

namespace tavrix::gen {

namespace {

// The keywords still free, per length, in an order drawn from the seed, and the
// puzzles already built from them (by keyword and board-word target).
class KeywordPool {
 public:
  KeywordPool(const CataloguePlan& plan, const WordSource& src) : plan_(plan), src_(src) {
    std::set<std::string> avoid(plan.avoid.begin(), plan.avoid.end());
    const WordSet not_keywords = NotKeywords();
    for (int len = kShortestKeyword; len <= kLongestKeyword; ++len) {
      auto& list = free_[len];
      for (auto& w : src.lexicon.WordsOfLength(len, plan.keyword_level)) {
        if (src.deny.Contains(w) || src.noboard.Contains(w) || avoid.count(w) ||
            not_keywords.Contains(w)) {
          continue;
        }
        list.push_back(std::move(w));
      }
      Rng rng = Rng::For(plan.seed, 1000 + static_cast<std::uint64_t>(len));
      rng.Shuffle(list);
      // Plain forms first; plurals and -ed and -ing forms only when those run out.
      std::stable_partition(list.begin(), list.end(),
                            [](const std::string& w) { return !Inflected(w); });
    }
  }

  // The puzzle for keyword with the given target, built once.
  const std::optional<Puzzle>& Get(const std::string& keyword, int target) {
    auto key = std::make_pair(keyword, target);
    auto it = built_.find(key);
    if (it != built_.end()) return it->second;
    Rng rng = Rng::For(plan_.seed, HashText(keyword), static_cast<std::uint64_t>(target));
    auto p = BuildPuzzle(src_, keyword, target, plan_.attempts, rng);
    return built_.emplace(key, std::move(p)).first->second;
  }

  // Up to plan.candidates puzzles of the given length from the front of the pool.
  std::vector<Puzzle> Candidates(int len, int target) {
    std::vector<Puzzle> out;
    auto& list = free_[len];
    for (std::size_t i = 0; i < list.size() && static_cast<int>(out.size()) < plan_.candidates;) {
      const std::string w = list[i];
      if (used_.count(Signature(w))) {
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        continue;
      }
      const auto& p = Get(w, target);
      if (p) out.push_back(*p);
      ++i;
    }
    return out;
  }

  void Use(const std::string& keyword) {
    used_.insert(Signature(keyword));
    auto& list = free_[static_cast<int>(keyword.size())];
    list.erase(std::remove(list.begin(), list.end(), keyword), list.end());
  }
  bool Used(const std::string& keyword) const { return used_.count(Signature(keyword)) > 0; }

 private:
  const CataloguePlan& plan_;
  const WordSource& src_;
  std::map<int, std::vector<std::string>> free_;
  std::map<std::pair<std::string, int>, std::optional<Puzzle>> built_;
  std::set<std::string> used_;  // signatures: no two puzzles share their letters
};

struct Slot {
  int length = 0;
  int target_difficulty = 0;
  int target_words = 0;
  std::optional<Puzzle> puzzle;
};

// Aims for every puzzle of a section: difficulty rising evenly from first to last,
// and within a run of one keyword length, board words rising from the fewest to
// the most that length allows.
std::vector<Slot> MakeSlots(const SectionPlan& s) {
  std::vector<Slot> slots(s.lengths.size());
  const int n = static_cast<int>(slots.size());
  for (int i = 0; i < n; ++i) {
    Slot& slot = slots[static_cast<std::size_t>(i)];
    slot.length = s.lengths[static_cast<std::size_t>(i)];
    const double f = n > 1 ? static_cast<double>(i) / (n - 1) : 0.0;
    slot.target_difficulty = static_cast<int>(
        std::lround(s.first_difficulty + f * (s.last_difficulty - s.first_difficulty)));
  }
  for (int i = 0; i < n;) {
    int j = i;
    while (j < n &&
           slots[static_cast<std::size_t>(j)].length == slots[static_cast<std::size_t>(i)].length)
      ++j;
    const int len = slots[static_cast<std::size_t>(i)].length;
    const int lo = MinBoardWords(len);
    const int hi = MaxBoardWords(len);
    for (int k = i; k < j; ++k) {
      const double f = j - i > 1 ? static_cast<double>(k - i) / (j - i - 1) : 0.5;
      // Leave the most crowded boards to the longest runs.
      slots[static_cast<std::size_t>(k)].target_words =
          lo + static_cast<int>(std::lround(f * (hi - lo) * 0.85));
    }
    i = j;
  }
  return slots;
}

// The keywords the plan asks for, each in the slot of its length that suits it best.
bool PlaceAskedKeywords(const SectionPlan& s, const std::string& what, std::vector<Slot>& slots,
                        KeywordPool& pool, std::string& error) {
  for (std::size_t k = 0; k < s.keywords.size(); ++k) {
    const std::string& w = s.keywords[k];
    const std::string where =
        s.keyword_lines.size() > k ? "line " + std::to_string(s.keyword_lines[k]) + ": " : "";
    if (pool.Used(w)) {
      error = where + "keyword " + w + " (or an anagram of it) is used twice";
      return false;
    }
    Slot* best = nullptr;
    std::optional<Puzzle> best_p;
    for (auto& slot : slots) {
      if (slot.puzzle || slot.length != static_cast<int>(w.size())) continue;
      const auto& p = pool.Get(w, slot.target_words);
      if (!p) continue;
      if (!best || std::abs(p->base_difficulty - slot.target_difficulty) <
                       std::abs(best_p->base_difficulty - best->target_difficulty)) {
        best = &slot;
        best_p = p;
      }
    }
    if (!best) {
      error = where + "keyword " + w + " makes no puzzle for " + what +
              " (no slot of its length, a denied word, too few board words or over " +
              std::to_string(kMaxEntries) + " words)";
      return false;
    }
    best->puzzle = best_p;
    pool.Use(w);
  }
  return true;
}

// Every slot still empty gets the candidate nearest its difficulty.
bool FillSlots(const std::string& what, std::vector<Slot>& slots, KeywordPool& pool,
               std::string& error) {
  for (auto& slot : slots) {
    if (slot.puzzle) continue;
    auto cands = pool.Candidates(slot.length, slot.target_words);
    if (cands.empty()) {
      error = what + ": no keyword of " + std::to_string(slot.length) + " letters is left";
      return false;
    }
    const Puzzle* best = &cands.front();
    for (const auto& c : cands) {
      if (std::abs(c.base_difficulty - slot.target_difficulty) <
          std::abs(best->base_difficulty - slot.target_difficulty)) {
        best = &c;
      }
    }
    slot.puzzle = *best;
    pool.Use(best->keyword);
  }
  return true;
}

bool FillSection(const SectionPlan& s, std::size_t index, const CataloguePlan& plan,
                 KeywordPool& pool, const WordSource& src, NameRegister& names, BuiltSection& out,
                 std::string& error) {
  const std::string what = s.free_play ? "the free-play list" : "collection " + s.name;
  auto slots = MakeSlots(s);
  if (!PlaceAskedKeywords(s, what, slots, pool, error) || !FillSlots(what, slots, pool, error)) {
    return false;
  }
  out.free_play = s.free_play;
  out.name = s.name;
  out.puzzles.clear();
  for (auto& slot : slots) {
    ApplyLimits(*slot.puzzle, plan.limits, plan.seed);
    out.puzzles.push_back(std::move(*slot.puzzle));
  }
  // Rising difficulty within every run of one keyword length.
  for (std::size_t i = 0; i < out.puzzles.size();) {
    std::size_t j = i;
    while (j < out.puzzles.size() && out.puzzles[j].keyword.size() == out.puzzles[i].keyword.size())
      ++j;
    std::stable_sort(
        out.puzzles.begin() + static_cast<std::ptrdiff_t>(i),
        out.puzzles.begin() + static_cast<std::ptrdiff_t>(j), [](const Puzzle& a, const Puzzle& b) {
          return a.difficulty != b.difficulty ? a.difficulty < b.difficulty : a.keyword < b.keyword;
        });
    i = j;
  }
  const auto& themes = s.themes.empty() ? DefaultThemes() : s.themes;
  for (std::size_t i = 0; i < out.puzzles.size(); ++i) {
    Puzzle& p = out.puzzles[i];
    p.theme = themes[(i + (s.themes.empty() ? index : 0)) % themes.size()];
    p.name = PickName(s.names, names, p, src.deny);
    if (p.name.empty()) {
      error =
          what + ": the names run out at puzzle " + std::to_string(i + 1) + " of " +
          std::to_string(out.puzzles.size()) +
          " (every name must be new, not the beginning of another and not give its keyword away)";
      return false;
    }
    names.Take(p.name);
  }
  return true;
}

}  // namespace

bool BuildCatalogue(const CataloguePlan& plan, const WordSource& src, BuiltCatalogue& out,
                    std::string& error) {
  WordSet deny = src.deny;
  WordSet noboard = src.noboard;
  AddPlanWords(plan, deny, noboard);
  const WordSource words{src.lexicon, deny, noboard};
  KeywordPool pool(plan, words);
  NameRegister names;
  out = BuiltCatalogue{};
  out.seed = plan.seed;
  std::size_t total = 0;
  for (std::size_t i = 0; i < plan.sections.size(); ++i) {
    BuiltSection section;
    if (!FillSection(plan.sections[i], i, plan, pool, words, names, section, error)) return false;
    total += section.puzzles.size();
    out.sections.push_back(std::move(section));
  }
  if (total > 128) {
    error = "the catalogue would hold " + std::to_string(total) + " puzzles; the game reads 128";
    return false;
  }
  return true;
}

std::vector<std::string> CatalogueLines(const BuiltCatalogue& cat) {
  std::vector<std::string> lines;
  lines.push_back("Tavrix puzzle catalogue, made by tavrix-gen with seed " +
                  std::to_string(cat.seed) + ". Change the builder's input, not this file.");
  lines.push_back("[FREEPLAY]");
  std::size_t total = 0;
  for (const auto& s : cat.sections) {
    total += s.puzzles.size();
    if (!s.free_play) continue;
    for (const auto& p : s.puzzles) lines.push_back(p.name);
  }
  lines.push_back("[/FREEPLAY]");
  lines.push_back("[COLLECTIONS]");
  for (const auto& s : cat.sections) {
    if (s.free_play) continue;
    lines.push_back("{" + s.name + "|" + std::to_string(s.puzzles.size()) + "}");
    for (std::size_t i = 0; i < s.puzzles.size(); ++i) {
      lines.push_back(s.puzzles[i].name + "|" + std::to_string(i + 1));
    }
    lines.push_back("{/" + s.name + "}");
  }
  lines.push_back("[/COLLECTIONS]");
  lines.push_back("[PUZZLES]");
  lines.push_back("#" + std::to_string(total));
  // The free-play puzzles come first: entry k of [FREEPLAY] is the k-th block.
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& s : cat.sections) {
      if (s.free_play != (pass == 0)) continue;
      for (const auto& p : s.puzzles) {
        for (auto& l : PuzzleBlock(p)) lines.push_back(std::move(l));
      }
    }
  }
  lines.push_back("[/PUZZLES]");
  return lines;
}

std::string CatalogueText(const BuiltCatalogue& cat) {
  std::string text;
  for (const auto& l : CatalogueLines(cat)) {
    text += l;
    text += "\r\n";
  }
  return text;
}

}  // namespace tavrix::gen
