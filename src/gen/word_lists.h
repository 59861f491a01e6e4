// The words the builder may use: the SCOWL lists by size and English variety, and
// plain word sets such as the denylist.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <istream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/word_rules.h"
#include "gen/text_file.h"

namespace tavrix::gen {

// SCOWL sizes in increasing order; a word's level is the smallest size that lists it.
inline constexpr std::array<int, 7> kScowlSizes = {10, 20, 35, 40, 50, 55, 60};
// The words a puzzle is built of: kShortestWord to kLongestKeyword letters.
inline constexpr int kLongestWord = kLongestKeyword;
// The English varieties whose spellings a puzzle accepts. SCOWL lists the spellings
// they share as english-words.N and each variety's own as VARIETY-words.N.
inline constexpr std::array<const char*, 5> kVarieties = {"american", "british", "british_z",
                                                          "canadian", "australian"};
// SCOWL's lists of variant spellings, from the commonest (1) to the rarest (3):
// VARIETY_variant_N-words.S, and variant_N-words.S for American English.
inline constexpr std::array<const char*, 4> kVariantLists = {"", "british_", "canadian_",
                                                             "australian_"};
inline constexpr int kVariantKinds = 3;
// A SCOWL list is far smaller than this; a larger file is not one.
inline constexpr std::uint64_t kMaxScowlListBytes = 16 * kMiB;
// The denylist and other word sets an author gives.
inline constexpr std::uint64_t kMaxWordSetBytes = kMiB;

// Words of 3 to 7 plain letters (a to z, no capitals in the list, no apostrophes,
// no accented letters), each with two levels, indexed by their sorted letters: its
// level, the smallest SCOWL size at which some variety spells it so (what a word
// bag accepts), and its board level, the smallest size at which every variety
// spells it so (0 when some variety spells it otherwise: COLOR and COLOUR stay off
// boards, and a board shows only spellings common to all).
class Lexicon {
 public:
  // Reads english-words.N and VARIETY-words.N for every variety and every size N up
  // to max_size from dir, and the variant spellings of those sizes as bag words
  // (DONUT, GAOL, LEANT: a player may type them, a board never shows them).
  // Returns false and sets error when a list cannot be read (a variant list that
  // SCOWL does not make at some size is not looked for).
  bool LoadScowl(const std::filesystem::path& dir, int max_size, std::string& error);
  // Adds the words of one list (one word a line) at the given level, as spellings
  // common to every variety.
  void AddList(std::istream& in, int level);
  // Adds one word as written in a list; words that are not 3 to 7 small letters a
  // to z are skipped. board_level 0 marks a spelling of some varieties only. A word
  // already known keeps its smaller levels.
  void Add(std::string_view word, int level, int board_level);
  // A spelling common to every variety.
  void Add(std::string_view word, int level) { Add(word, level, level); }
  // Adds a word of 3 to 7 capital letters A to Z (as the word file holds them; the
  // caller has checked them), or returns false when the word is already known.
  bool AddNew(std::string_view capitals, int level, int board_level);

  // A known word becomes a bag word only (its board level 0).
  void KeepOffBoards(std::string_view word);

  // Room for n words without rehashing.
  void Reserve(std::size_t n) {
    level_.reserve(n);
    by_sig_.reserve(n);
  }

  // 0 when the word is not known.
  int Level(std::string_view word) const;
  // 0 when the word is not known or not spelled so by every variety.
  int BoardLevel(std::string_view word) const;
  std::size_t Size() const { return level_.size(); }
  // Every known word (3 letters or more) up to max_level that the letters of
  // keyword spell, each letter used at most as often as keyword holds it; sorted.
  std::vector<std::string> SubWords(std::string_view keyword, int max_level) const;
  // Every word of length n whose board level is 1 to max_level, sorted.
  std::vector<std::string> WordsOfLength(int n, int max_level) const;
  // Every word with its levels, in no particular order.
  template <class F>
  void ForEachUnsorted(F f) const {
    for (const auto& [w, lv] : level_) f(w, lv.level, lv.board);
  }
  // Every word with its levels, in alphabetical order.
  template <class F>
  void ForEach(F f) const {
    std::vector<const std::pair<const std::string, Levels>*> all;
    all.reserve(level_.size());
    for (const auto& entry : level_) all.push_back(&entry);
    std::sort(all.begin(), all.end(), [](auto* a, auto* b) { return a->first < b->first; });
    for (const auto* e : all) f(e->first, e->second.level, e->second.board);
  }

 private:
  struct Levels {
    int level = 0;
    int board = 0;
  };
  // Hashed for speed (the game reads its word file at once); whatever comes out of
  // them in order is sorted first, so the builder stays deterministic.
  std::unordered_map<std::string, Levels> level_;                     // word -> levels
  std::unordered_map<std::string, std::vector<std::string>> by_sig_;  // sorted letters -> words
};

// A set of capitalised words read from a text file: one or more words a line,
// "#" starts a comment. Used for the denylist and the list of words kept off boards.
class WordSet {
 public:
  void AddText(std::string_view text);
  bool LoadFile(const std::filesystem::path& path, std::string& error);
  bool Contains(std::string_view word) const { return words_.count(std::string(word)) > 0; }
  std::size_t Size() const { return words_.size(); }

 private:
  std::set<std::string, std::less<>> words_;
};

// The letters of word sorted, the key under which its anagrams are found.
std::string Signature(std::string_view word);
// True when every letter of word occurs in keyword at least as often as in word.
bool SpelledFrom(std::string_view word, std::string_view keyword);

}  // namespace tavrix::gen
