// Daily puzzle names and the streak.
#include "data/daily_record.h"

#include <algorithm>
#include <vector>

#include "data/records.h"

namespace tavrix {

namespace {
constexpr std::string_view kDailyPrefix = "Daily ";
}  // namespace

std::string DailyPuzzleName(const CalendarDate& d) {
  return std::string(kDailyPrefix) + IsoDateText(d);
}

std::optional<CalendarDate> DailyDateOf(std::string_view name) {
  if (!name.starts_with(kDailyPrefix)) return std::nullopt;
  return ParseIsoDate(name.substr(kDailyPrefix.size()));
}

DailyStreak StreakOf(const CountedList& records, const CalendarDate& today,
                     const Catalogue* catalogue) {
  std::vector<long long> days;
  for (int k = 1; k <= records.Count(); ++k) {
    const PuzzleRecord record(records[k]);
    const std::string& name = record.Text(RecordField::kPuzzle);
    // A record of a catalogue puzzle that bears a daily puzzle's name is the
    // catalogue's: never a day of the streak.
    if (catalogue != nullptr && FindPuzzle(*catalogue, name) != 0) continue;
    const auto date = DailyDateOf(name);
    if (date && record.Number(RecordField::kTimes) > 0) days.push_back(DaysSinceEpoch(*date));
  }
  std::sort(days.begin(), days.end());
  days.erase(std::unique(days.begin(), days.end()), days.end());

  DailyStreak streak;
  const long long now = DaysSinceEpoch(today);
  long long run = 0;
  for (std::size_t i = 0; i < days.size(); ++i) {
    run = i > 0 && days[i] == days[i - 1] + 1 ? run + 1 : 1;
    streak.best = std::max(streak.best, run);
    // The run that ends today, or yesterday while today's is not done.
    if (days[i] == now) {
      streak.today_done = true;
      streak.current = run;
    } else if (days[i] == now - 1) {
      streak.current = run;
    }
  }
  return streak;
}

std::vector<std::string> StreakLines(const DailyStreak& streak, std::string_view label, int width) {
  const std::string current = std::to_string(streak.current);
  const std::string days = current + (streak.current == 1 ? " day" : " days");
  const std::string best = "best " + std::to_string(streak.best);
  const std::string head = std::string(label) + ": ";
  const auto fits = [width](const std::string& line) {
    return static_cast<long long>(line.size()) <= width;
  };
  for (const std::string& line : {head + days + ", " + best, head + current + " d, " + best}) {
    if (fits(line)) return {line};
  }
  return {head + days, best};
}

}  // namespace tavrix
