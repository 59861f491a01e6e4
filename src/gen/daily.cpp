// Making the daily puzzle from the date.
#include "gen/daily.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <set>
#include <vector>

#include "data/daily_record.h"
#include "data/line_reader.h"
#include "gen/plan.h"
#include "gen/puzzle.h"
#include "gen/rng.h"
#include "gen/word_file.h"

namespace tavrix::gen {

namespace {

constexpr std::uint64_t kDailySeed = 0x7461767269786479ULL;
constexpr int kKeywordLevel = 20;  // keywords from the commonest words
constexpr int kAttempts = 12;      // layout tries per keyword

}  // namespace

DailyShape ShapeOfDay(int weekday) {
  // Each day's difficulty lies in its own band, each band above the one before:
  // the week never grows easier from Monday to Sunday.
  static constexpr std::array<DailyShape, 7> kWeek = {{
      {4, 5, 1, 16, 20},    // Monday: four letters, the commonest words only
      {5, 6, 17, 27, 35},   // Tuesday
      {5, 7, 27, 38, 35},   // Wednesday
      {6, 8, 39, 46, 35},   // Thursday
      {6, 9, 47, 54, 35},   // Friday
      {7, 9, 55, 62, 35},   // Saturday
      {7, 10, 63, 99, 35},  // Sunday
  }};
  return kWeek[static_cast<std::size_t>(std::clamp(weekday, 0, 6))];
}

namespace {

// Days of the week whose keywords have n letters.
int DaysOfLength(int n) {
  int days = 0;
  for (int d = 0; d < 7; ++d) days += ShapeOfDay(d).keyword_length == n ? 1 : 0;
  return days;
}

// Weeks since the Monday before 1 January 1970 (a Thursday).
long long WeekOf(long long days) {
  const long long from_monday = days + 3;
  return from_monday >= 0 ? from_monday / 7 : -((-from_monday + 6) / 7);
}

// How many board words there are of each set of letters: sorted letters packed
// five bits each into one number, in an open table, for counting the board words a
// keyword spells without making a text of each set of its letters.
class LetterCounts {
 public:
  void Add(std::string_view word) {
    if (2 * (used_ + 1) > keys_.size()) Grow();
    const std::uint64_t key = Pack(Signature(word));
    std::size_t i = Slot(key);
    while (keys_[i] != 0 && keys_[i] != key) i = (i + 1) & (keys_.size() - 1);
    if (keys_[i] == 0) {
      keys_[i] = key;
      ++used_;
    }
    ++counts_[i];
  }
  // The board words spelled by letters (sorted), each letter used at most as
  // often as letters holds it, of 3 letters or more.
  int Spelled(const std::string& letters) const {
    if (keys_.empty()) return 0;
    int total = 0;
    // Every distinct choice of letters: from each run of one letter, a count.
    std::vector<std::pair<char, int>> runs;
    for (char c : letters) {
      if (runs.empty() || runs.back().first != c) runs.emplace_back(c, 0);
      ++runs.back().second;
    }
    std::vector<int> take(runs.size(), 0);
    while (true) {
      std::size_t r = 0;
      while (r < runs.size() && take[r] == runs[r].second) take[r++] = 0;
      if (r == runs.size()) break;
      ++take[r];
      std::uint64_t key = 0;
      int n = 0;
      for (std::size_t k = 0; k < runs.size(); ++k) {
        for (int t = 0; t < take[k]; ++t, ++n) key = key << 5 | Code(runs[k].first);
      }
      if (n >= kShortestWord) total += Find(key);
    }
    return total;
  }

 private:
  static std::uint64_t Code(char c) {
    return static_cast<std::uint64_t>(c) - std::uint64_t{'A' - 1};
  }
  static std::uint64_t Pack(const std::string& letters) {
    std::uint64_t v = 0;
    for (char c : letters) v = v << 5 | Code(c);
    return v;
  }
  std::size_t Slot(std::uint64_t key) const {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> 20) & (keys_.size() - 1);
  }
  int Find(std::uint64_t key) const {
    for (std::size_t i = Slot(key); keys_[i] != 0; i = (i + 1) & (keys_.size() - 1)) {
      if (keys_[i] == key) return counts_[i];
    }
    return 0;
  }
  void Grow() {
    std::vector<std::uint64_t> keys(std::max<std::size_t>(keys_.size() * 2, 1 << 12), 0);
    std::vector<int> counts(keys.size(), 0);
    keys.swap(keys_);
    counts.swap(counts_);
    for (std::size_t j = 0; j < keys.size(); ++j) {
      if (keys[j] == 0) continue;
      std::size_t i = Slot(keys[j]);
      while (keys_[i] != 0) i = (i + 1) & (keys_.size() - 1);
      keys_[i] = keys[j];
      counts_[i] = counts[j];
    }
  }
  std::vector<std::uint64_t> keys_;
  std::vector<int> counts_;
  std::size_t used_ = 0;
};

// Whether a word counts among the board words a day's keyword may spell.
bool DayBoardWord(std::string_view w, int board_level, const DailyShape& shape) {
  return static_cast<int>(w.size()) <= shape.keyword_length && board_level > 0 &&
         board_level <= shape.board_level;
}

// A year holds at most 53 weeks of the days whose keywords have n letters.
long long DaysOfLengthInAYear(int n) { return 53LL * DaysOfLength(n); }

// The keywords a word list offers for n letters, as classes of anagrams (READ,
// DARE and DEAR are one class: a class is used once, by one of its words), each
// in the order its words are tried (plain forms first: they make the better
// keywords), sorted. Function words are no keywords; a class that spells too few
// board words of the day's sizes (counts) for a puzzle is left out; classes of
// plurals and verb forms only are kept only when the others would not last two
// years of days.
std::vector<std::vector<std::string>> KeywordClasses(std::vector<std::string> pool,
                                                     const LetterCounts& counts,
                                                     const DailyShape& shape) {
  const WordSet not_keywords = NotKeywords();
  pool.erase(std::remove_if(pool.begin(), pool.end(),
                            [&](const std::string& w) { return not_keywords.Contains(w); }),
             pool.end());
  std::sort(pool.begin(), pool.end(), [](const std::string& a, const std::string& b) {
    return Inflected(a) != Inflected(b) ? !Inflected(a) : a < b;
  });
  std::map<std::string, std::vector<std::string>> by_letters;
  for (auto& w : pool) by_letters[Signature(w)].push_back(std::move(w));
  std::vector<std::vector<std::string>> plain, inflected;
  for (auto& [letters, words] : by_letters) {
    if (counts.Spelled(letters) < MinBoardWords(shape.keyword_length)) continue;
    (Inflected(words.front()) ? inflected : plain).push_back(std::move(words));
  }
  if (static_cast<long long>(plain.size()) < 2 * DaysOfLengthInAYear(shape.keyword_length)) {
    for (auto& c : inflected) plain.push_back(std::move(c));
    std::sort(plain.begin(), plain.end(),
              [](const auto& a, const auto& b) { return Signature(a[0]) < Signature(b[0]); });
  }
  return plain;
}

// The classes a day may use, in the order tried. The classes of each keyword
// length stand in a fixed shuffle, walked one step each day of that length, so
// no two days within a year share a class while the shuffle holds more than a
// year of such days. When its class makes no puzzle of the day's difficulty, a
// day may take the class half the walk away instead: the furthest from the days
// that have it as their own (more than a year, with two years of days in the
// shuffle); failing that, the classes a quarter of the walk either side of that.
std::vector<std::vector<std::string>> DayClasses(std::vector<std::vector<std::string>> classes,
                                                 int length, long long days) {
  std::vector<std::vector<std::string>> out;
  if (classes.empty()) return out;
  Rng shuffle = Rng::For(kDailySeed, 100 + static_cast<std::uint64_t>(length));
  shuffle.Shuffle(classes);
  // The place of the day among the days of its length.
  int index = 0;
  for (int d = 0; d < Weekday(DateOfDay(days)); ++d) {
    index += ShapeOfDay(d).keyword_length == length ? 1 : 0;
  }
  const long long n = static_cast<long long>(classes.size());
  const long long step = WeekOf(days) * DaysOfLength(length) + index;
  for (const long long at : {step, step + n / 2, step + n / 4, step + 3 * n / 4}) {
    const long long i = ((at % n) + n) % n;
    const auto& c = classes[static_cast<std::size_t>(i)];
    if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
  }
  return out;
}

// The board words of words a day's keyword may spell, counted by their letters.
LetterCounts DayCounts(const Lexicon& words, const DailyShape& shape) {
  LetterCounts counts;
  words.ForEachUnsorted([&](const std::string& w, int, int board_level) {
    if (DayBoardWord(w, board_level, shape)) counts.Add(w);
  });
  return counts;
}

// How far a difficulty lies outside the day's band.
int Outside(int difficulty, const DailyShape& shape) {
  return std::max({0, shape.min_difficulty - difficulty, difficulty - shape.max_difficulty});
}

// The first puzzle of the classes' keywords, in order, whose difficulty lies in
// the shape's band; when none does, the one nearest it.
std::optional<Puzzle> BuildFromClasses(const Lexicon& words,
                                       const std::vector<std::vector<std::string>>& classes,
                                       const DailyShape& shape, std::uint64_t seed,
                                       std::uint64_t part) {
  const WordSet none;
  const WordSource src{words, none, none};
  std::optional<Puzzle> best;
  const int n = shape.keyword_length;
  for (const auto& keywords : classes) {
    for (const std::string& keyword : keywords) {
      // Fewer board words make an easier puzzle, more a harder one: a puzzle
      // outside the band is tried again with a board word less or more.
      int target = shape.target_words;
      for (int tries = 0; tries < 3; ++tries) {
        Rng layout = Rng::For(seed, part, HashText(keyword) + static_cast<std::uint64_t>(tries));
        auto p = BuildPuzzle(src, keyword, target, kAttempts, layout, shape.board_level);
        if (!p) break;
        const int difficulty = p->base_difficulty;
        const int outside = Outside(difficulty, shape);
        if (outside == 0) return p;
        if (!best || outside < Outside(best->base_difficulty, shape)) best = std::move(p);
        const int next = target + (difficulty > shape.max_difficulty ? -1 : 1);
        if (next < MinBoardWords(n) || next > MaxBoardWords(n)) break;
        target = next;
      }
    }
  }
  return best;
}

}  // namespace

std::optional<Puzzle> PuzzleFromSeed(const Lexicon& words, std::uint64_t seed, int keyword_length) {
  DailyShape shape;
  for (int d = 6; d >= 0; --d) {
    if (ShapeOfDay(d).keyword_length == keyword_length) shape = ShapeOfDay(d);
  }
  if (shape.keyword_length == 0) return std::nullopt;
  auto classes = KeywordClasses(words.WordsOfLength(keyword_length, kKeywordLevel),
                                DayCounts(words, shape), shape);
  if (classes.empty()) return std::nullopt;
  Rng pick(seed);
  const auto first = static_cast<std::size_t>(pick.Below(static_cast<int>(classes.size())));
  std::rotate(classes.begin(), classes.begin() + static_cast<std::ptrdiff_t>(first), classes.end());
  // A few classes from the drawn one on, not the whole pool.
  constexpr std::size_t kTried = 8;
  if (classes.size() > kTried) classes.resize(kTried);
  return BuildFromClasses(words, classes, shape, seed, 0);
}

namespace {

// The day's puzzle as a block, rated as measured.
void WriteBlock(Puzzle& p, const CalendarDate& date, DailyPuzzle& out) {
  const long long days = DaysSinceEpoch(date);
  p.name = out.name;
  p.note = "The daily puzzle of " + IsoDateText(date) + ".";
  const auto& themes = DefaultThemes();
  const long long t = days % static_cast<long long>(themes.size());
  p.theme = themes[static_cast<std::size_t>(t < 0 ? t + static_cast<long long>(themes.size()) : t)];
  p.time_limit = 0;
  p.tries = 0;
  p.difficulty = p.base_difficulty;
  for (const auto& line : PuzzleBlock(p)) {
    out.block += line;
    out.block += "\r\n";
  }
}

// The puzzle of date from the day's classes, with words holding at least every
// word their keywords spell.
DailyPuzzle BuildDaily(const Lexicon& words, const std::vector<std::vector<std::string>>& classes,
                       const CalendarDate& date) {
  DailyPuzzle out;
  out.name = DailyPuzzleName(date);
  const DailyShape shape = ShapeOfDay(Weekday(date));
  if (classes.empty()) {
    out.error =
        "the word file has no keywords of " + std::to_string(shape.keyword_length) + " letters";
    return out;
  }
  const long long days = DaysSinceEpoch(date);
  auto p = BuildFromClasses(words, classes, shape, kDailySeed, static_cast<std::uint64_t>(days));
  if (!p) {
    std::size_t tried = 0;
    for (const auto& c : classes) tried += c.size();
    out.error = "no puzzle could be made for " + IsoDateText(date) + " from these words (" +
                std::to_string(tried) + " keywords of " + std::to_string(shape.keyword_length) +
                " letters tried)";
    return out;
  }
  WriteBlock(*p, date, out);
  return out;
}

// Words seen once each, packed five bits a letter into one number, in an open
// table: a few bytes a word, for telling a word given twice.
class SeenWords {
 public:
  // False when word was seen before.
  bool Insert(std::string_view word) {
    if (2 * (count_ + 1) > slots_.size()) Grow();
    if (!Place(Pack(word))) return false;
    ++count_;
    return true;
  }

 private:
  static std::uint64_t Pack(std::string_view word) {
    std::uint64_t v = 0;
    for (char c : word) v = v << 5 | static_cast<std::uint64_t>(c - 'A' + 1);
    return v;
  }
  bool Place(std::uint64_t v) {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = (v * 0x9E3779B97F4A7C15ULL) >> 20 & mask;; i = (i + 1) & mask) {
      if (slots_[i] == v) return false;
      if (slots_[i] == 0) {
        slots_[i] = v;
        return true;
      }
    }
  }
  void Grow() {
    std::vector<std::uint64_t> old(std::max<std::size_t>(slots_.size() * 2, 1 << 16), 0);
    old.swap(slots_);
    for (std::uint64_t v : old) {
      if (v != 0) Place(v);
    }
  }
  std::vector<std::uint64_t> slots_;
  std::size_t count_ = 0;
};

}  // namespace

DailyPuzzle MakeDailyPuzzle(const Lexicon& words, const CalendarDate& date) {
  if (!IsRealDate(date)) return DailyPuzzle{"", "", "not a date of the years 1 to 9999"};
  const DailyShape shape = ShapeOfDay(Weekday(date));
  const int length = shape.keyword_length;
  return BuildDaily(words,
                    DayClasses(KeywordClasses(words.WordsOfLength(length, kKeywordLevel),
                                              DayCounts(words, shape), shape),
                               length, DaysSinceEpoch(date)),
                    date);
}

namespace {

// The puzzle of date from the word file open in file (at path): read twice through
// that one open file, so that a file put in place of it between the readings is
// never mixed in; between runs after the first reading.
DailyPuzzle PuzzleFromOpenFile(LineReader& file, const std::filesystem::path& path,
                               std::string_view shown_name, const CalendarDate& date,
                               const std::function<void()>& between) {
  const DailyShape shape = ShapeOfDay(Weekday(date));
  const int length = shape.keyword_length;
  std::string error;
  // The first reading holds the file to its rules and keeps the day's possible
  // keywords, as WordsOfLength would give them, and the board words they may
  // spell.
  std::vector<std::string> pool;
  LetterCounts counts;
  {
    SeenWords seen;
    const WordTaker keywords = [&](std::string_view w, int, int board_level) {
      if (!seen.Insert(w)) return false;
      if (static_cast<int>(w.size()) == length && board_level > 0 && board_level <= kKeywordLevel) {
        pool.emplace_back(w);
      }
      if (DayBoardWord(w, board_level, shape)) counts.Add(w);
      return true;
    };
    if (!ReadWordFileWith(file, path, keywords, error)) {
      return DailyPuzzle{"", "", WordFileReason(error, path, shown_name)};
    }
  }
  if (between) between();
  file.Seek(0);
  std::sort(pool.begin(), pool.end());
  const auto classes =
      DayClasses(KeywordClasses(std::move(pool), counts, shape), length, DaysSinceEpoch(date));
  // The second keeps only the words the day's keywords spell: all a puzzle of
  // theirs can use, and far fewer than the file holds.
  Lexicon spelled;
  const WordTaker some = [&](std::string_view w, int level, int board_level) {
    for (const auto& c : classes) {
      if (SpelledFrom(w, c.front())) return spelled.AddNew(w, level, board_level);
    }
    return true;
  };
  if (!ReadWordFileWith(file, path, some, error)) {
    return DailyPuzzle{"", "", WordFileReason(error, path, shown_name)};
  }
  return BuildDaily(spelled, classes, date);
}

// A file written over while it is read (an update in place) is read again from
// its start, up to this many times in all.
constexpr int kReadings = 3;

}  // namespace

DailyPuzzle MakeDailyPuzzleFromFile(const std::filesystem::path& path, std::string_view shown_name,
                                    const CalendarDate& date,
                                    const std::function<void()>& between) {
  if (!IsRealDate(date)) return DailyPuzzle{"", "", "not a date of the years 1 to 9999"};
  for (int reading = 0; reading < kReadings; ++reading) {
    LineReader file(path);
    const LineReader::Version before = file.FileVersion();
    DailyPuzzle made = PuzzleFromOpenFile(file, path, shown_name, date, between);
    if (file.FileVersion() == before) return made;
  }
  return DailyPuzzle{"", "",
                     std::string(shown_name) + " kept changing while it was read; try again"};
}

}  // namespace tavrix::gen
