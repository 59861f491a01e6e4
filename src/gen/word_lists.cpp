// Reading the SCOWL word lists of every variety, and plain word sets.
#include "gen/word_lists.h"

#include <algorithm>
#include <functional>
#include <system_error>

namespace tavrix::gen {

namespace {

// 3 to 7 plain small letters: capitals mark names, other bytes mark possessives and
// accented words (in whatever encoding the list uses).
bool PlainWord(std::string_view w) {
  if (w.size() < static_cast<std::size_t>(kShortestWord) ||
      w.size() > static_cast<std::size_t>(kLongestWord)) {
    return false;
  }
  return std::all_of(w.begin(), w.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

}  // namespace

std::string Signature(std::string_view word) {
  std::string s(word);
  std::sort(s.begin(), s.end());
  return s;
}

bool SpelledFrom(std::string_view word, std::string_view keyword) {
  std::array<int, 256> count{};
  for (char c : keyword) ++count[static_cast<unsigned char>(c)];
  for (char c : word) {
    if (--count[static_cast<unsigned char>(c)] < 0) return false;
  }
  return true;
}

namespace {

// Each variant spelling of the SCOWL lists up to max_size, with the size of its list.
bool ReadVariants(const std::filesystem::path& dir, int max_size,
                  const std::function<void(std::string_view, int)>& take, std::string& error) {
  for (int size : kScowlSizes) {
    if (size > max_size) break;
    for (const char* variety : kVariantLists) {
      for (int kind = 1; kind <= kVariantKinds; ++kind) {
        const auto path = dir / (std::string(variety) + "variant_" + std::to_string(kind) +
                                 "-words." + std::to_string(size));
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) continue;
        const bool variants_read = ReadTextLines(
            path, kMaxScowlListBytes, [&](std::string_view w) { take(w, size); }, error);
        if (!variants_read) return false;
      }
    }
  }
  return true;
}

}  // namespace

bool Lexicon::LoadScowl(const std::filesystem::path& dir, int max_size, std::string& error) {
  // The smallest size at which each list names a word: the common list first, then
  // every variety's own.
  using Sizes = std::map<std::string, int, std::less<>>;
  Sizes common;
  std::array<Sizes, kVarieties.size()> own;
  auto read = [&](const std::string& variety, int size, Sizes& into) {
    const auto path = dir / (variety + "-words." + std::to_string(size));
    return ReadTextLines(
        path, kMaxScowlListBytes,
        [&](std::string_view w) {
          if (!PlainWord(w)) return;
          auto [it, inserted] = into.emplace(w, size);
          if (!inserted) it->second = std::min(it->second, size);
        },
        error);
  };
  for (int size : kScowlSizes) {
    if (size > max_size) break;
    if (!read("english", size, common)) return false;
    for (std::size_t v = 0; v < kVarieties.size(); ++v) {
      if (!read(kVarieties[v], size, own[v])) return false;
    }
  }
  // A variety spells a word at the smaller of its two lists' sizes; a bag takes the
  // word at the smallest size of any variety, a board at the largest of all.
  Sizes all = common;
  for (const auto& sizes : own) {
    for (const auto& [w, size] : sizes) all.emplace(w, size);
  }
  for (const auto& [w, unused] : all) {
    int level = 0, board = 0;
    for (const auto& sizes : own) {
      int here = 0;
      if (auto c = common.find(w); c != common.end()) here = c->second;
      if (auto o = sizes.find(w); o != sizes.end() && (here == 0 || o->second < here))
        here = o->second;
      if (here == 0) {
        board = -1;
        continue;
      }
      level = level == 0 ? here : std::min(level, here);
      if (board >= 0) board = std::max(board, here);
    }
    Add(w, level, std::max(board, 0));
  }
  // Variant spellings: welcome in a bag at their size, never on a board.
  return ReadVariants(
      dir, max_size, [this](std::string_view w, int size) { Add(w, size, 0); }, error);
}

void Lexicon::KeepOffBoards(std::string_view word) {
  if (auto it = level_.find(std::string(word)); it != level_.end()) it->second.board = 0;
}

void Lexicon::AddList(std::istream& in, int level) {
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    Add(line, level);
  }
}

void Lexicon::Add(std::string_view word, int level, int board_level) {
  if (!PlainWord(word)) return;
  std::string upper;
  for (char c : word) upper += static_cast<char>(c - 'a' + 'A');
  auto [it, inserted] = level_.emplace(upper, Levels{level, board_level});
  if (!inserted) {
    Levels& lv = it->second;
    lv.level = std::min(lv.level, level);
    if (board_level > 0) lv.board = lv.board == 0 ? board_level : std::min(lv.board, board_level);
    return;
  }
  by_sig_[Signature(upper)].push_back(upper);
}

bool Lexicon::AddNew(std::string_view capitals, int level, int board_level) {
  auto [it, inserted] = level_.try_emplace(std::string(capitals), Levels{level, board_level});
  if (inserted) by_sig_[Signature(capitals)].push_back(it->first);
  return inserted;
}

int Lexicon::Level(std::string_view word) const {
  auto it = level_.find(std::string(word));
  return it == level_.end() ? 0 : it->second.level;
}

int Lexicon::BoardLevel(std::string_view word) const {
  auto it = level_.find(std::string(word));
  return it == level_.end() ? 0 : it->second.board;
}

std::vector<std::string> Lexicon::SubWords(std::string_view keyword, int max_level) const {
  // Every sub-multiset of the keyword's letters, as a sorted text, is looked up once.
  const std::string letters = Signature(keyword);
  std::set<std::string> seen;
  std::vector<std::string> out;
  const unsigned n = static_cast<unsigned>(letters.size());
  for (unsigned mask = 1; mask < (1u << n); ++mask) {
    std::string sub;
    for (unsigned i = 0; i < n; ++i) {
      if (mask & (1u << i)) sub += letters[i];
    }
    if (sub.size() < static_cast<std::size_t>(kShortestWord)) continue;
    if (!seen.insert(sub).second) continue;
    auto it = by_sig_.find(sub);
    if (it == by_sig_.end()) continue;
    for (const auto& w : it->second) {
      if (Level(w) <= max_level) out.push_back(w);
    }
  }
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<std::string> Lexicon::WordsOfLength(int n, int max_level) const {
  std::vector<std::string> out;
  for (const auto& [w, lv] : level_) {
    if (static_cast<int>(w.size()) == n && lv.board > 0 && lv.board <= max_level) out.push_back(w);
  }
  std::sort(out.begin(), out.end());
  return out;
}

void WordSet::AddText(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t end = text.find('\n', i);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(i, end - i);
    i = end + 1;
    if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    std::string word;
    auto flush = [&] {
      if (!word.empty()) words_.insert(word);
      word.clear();
    };
    for (char c : line) {
      if (c >= 'a' && c <= 'z') {
        word += static_cast<char>(c - 'a' + 'A');
      } else if (c >= 'A' && c <= 'Z') {
        word += c;
      } else {
        flush();
      }
    }
    flush();
  }
}

bool WordSet::LoadFile(const std::filesystem::path& path, std::string& error) {
  return ReadTextLines(
      path, kMaxWordSetBytes, [&](std::string_view line) { AddText(line); }, error);
}

}  // namespace tavrix::gen
