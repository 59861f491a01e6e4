// Making a practice puzzle from its seed.
#include "gen/practice.h"

#include <cctype>

namespace tavrix::gen {

namespace {

// The builder makes a puzzle from a day: seed n is the day n days after this one,
// far beyond any day a daily puzzle is played on, and the weekday of that day
// gives its keyword's length as it does for the daily puzzle.
constexpr CalendarDate kPracticeDays{5000, 1, 1};

std::string RangeText() {
  return "a practice seed is a number from " + std::to_string(kFirstPracticeSeed) + " to " +
         std::to_string(kLastPracticeSeed);
}

// The block's own name and note replaced by the practice puzzle's: the header
// line begins "{" name "|", the closer is "{/" name "}", the note is line 2.
bool Rename(DailyPuzzle& p, long long seed) {
  const std::string practice(kPracticeName);
  std::string& b = p.block;
  const std::string opener = "{" + p.name + "|";
  const std::string closer = "{/" + p.name + "}";
  const std::size_t note = b.find("\r\n");
  const std::size_t end = b.rfind(closer);
  if (!b.starts_with(opener) || note == std::string::npos || end == std::string::npos) {
    return false;
  }
  const std::size_t note_end = b.find("\r\n", note + 2);
  b.replace(end, closer.size(), "{/" + practice + "}");
  b.replace(note + 2, note_end - note - 2, "A practice puzzle, seed " + std::to_string(seed) + ".");
  b.replace(0, opener.size(), "{" + practice + "|");
  p.name = practice;
  return true;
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
  if (why != nullptr) *why = RangeText() + ", not \"" + std::string(text.substr(0, 12)) + "\"";
  return std::nullopt;
}

DailyPuzzle MakePracticePuzzleFromFile(const std::filesystem::path& path,
                                       std::string_view shown_name, long long seed) {
  if (seed < kFirstPracticeSeed || seed > kLastPracticeSeed) {
    return DailyPuzzle{"", "", RangeText() + ", not " + std::to_string(seed)};
  }
  const CalendarDate day = DateOfDay(DaysSinceEpoch(kPracticeDays) + seed);
  DailyPuzzle p = MakeDailyPuzzleFromFile(path, shown_name, day);
  const std::string seed_text = "seed " + std::to_string(seed);
  if (p.Made() && !Rename(p, seed)) p.error = "the puzzle of " + seed_text + " was not made whole";
  if (!p.Made()) {
    // The reason speaks of the seed, not of the day behind it.
    const std::string date = IsoDateText(day);
    for (std::size_t at = p.error.find(date); at != std::string::npos; at = p.error.find(date)) {
      p.error.replace(at, date.size(), seed_text);
    }
    p.block.clear();
  }
  return p;
}

}  // namespace tavrix::gen
