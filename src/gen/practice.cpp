// Making a practice puzzle from its seed.
#include "gen/practice.h"

#include <cctype>
#include <cstdint>

#include "gen/plan.h"
#include "gen/puzzle.h"
#include "gen/word_file.h"

namespace tavrix::gen {

namespace {

// Mixed into the seed, so that practice draws are not the daily puzzle's.
constexpr std::uint64_t kPracticeSalt = 0x7072616374696365ULL;

std::string RangeText() {
  return "a practice seed is a number from " + std::to_string(kFirstPracticeSeed) + " to " +
         std::to_string(kLastPracticeSeed);
}

}  // namespace

std::optional<long long> ParsePracticeSeed(std::string_view text, std::string* why) {
  long long n = 0;
  bool digits = !text.empty() && text.size() <= 7;
  for (char c : text) {
    if (!digits) break;
    digits = std::isdigit(static_cast<unsigned char>(c)) != 0;
    n = n * 10 + (c - '0');
  }
  if (digits && n >= kFirstPracticeSeed && n <= kLastPracticeSeed) return n;
  if (why != nullptr) *why = RangeText();
  return std::nullopt;
}

int PracticeKeywordLength(long long seed) {
  // Seed n takes the shape of weekday n mod 7: four letters once a week, seven twice.
  return ShapeOfDay(static_cast<int>(seed % 7)).keyword_length;
}

DailyPuzzle MakePracticePuzzleFromFile(const std::filesystem::path& path,
                                       std::string_view shown_name, long long seed) {
  DailyPuzzle out;
  if (seed < kFirstPracticeSeed || seed > kLastPracticeSeed) {
    out.error = RangeText() + ", not " + std::to_string(seed);
    return out;
  }
  Lexicon words;
  std::string error;
  if (!ReadWordFile(path, words, error)) {
    out.error = WordFileReason(error, path, shown_name);
    return out;
  }
  const int length = PracticeKeywordLength(seed);
  std::optional<Puzzle> p =
      PuzzleFromSeed(words, kPracticeSalt ^ static_cast<std::uint64_t>(seed), length);
  if (!p) {
    out.error = "no practice puzzle of seed " + std::to_string(seed) + " with " +
                std::to_string(length) + " letters could be made from these words";
    return out;
  }
  out.name = std::string(kPracticeName);
  p->name = out.name;
  p->note = "A practice puzzle, seed " + std::to_string(seed) + ".";
  const auto& themes = DefaultThemes();
  p->theme = themes[static_cast<std::size_t>(seed) % themes.size()];
  p->time_limit = 0;
  p->tries = 0;
  p->difficulty = p->base_difficulty;
  for (const auto& line : PuzzleBlock(*p)) {
    out.block += line;
    out.block += "\r\n";
  }
  return out;
}

}  // namespace tavrix::gen
