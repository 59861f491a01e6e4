// The calendar of the days played.
#include "data/daily_calendar.h"

#include <algorithm>
#include <cmath>

#include "data/records.h"

namespace tavrix {

namespace {

// One day played, from its records.
struct PlayedDay {
  long long day = 0;  // days since 1970-01-01
  long long seconds = 0;
  long long tries = 0;
};

std::vector<PlayedDay> PlayedDays(const CountedList& records, long long today) {
  std::vector<PlayedDay> days;
  for (int k = 1; k <= records.Count(); ++k) {
    const PuzzleRecord record(records[k]);
    const auto date = DailyDateOf(record.Text(RecordField::kPuzzle));
    if (!date || record.Number(RecordField::kTimes) <= 0) continue;
    const long long day = DaysSinceEpoch(*date);
    if (day > today) continue;
    days.push_back({day, std::max<long long>(0, record.Number(RecordField::kBest)),
                    std::max<long long>(0, record.Number(RecordField::kFewest))});
  }
  std::sort(days.begin(), days.end(), [](const PlayedDay& a, const PlayedDay& b) {
    return a.day < b.day || (a.day == b.day && a.seconds < b.seconds);
  });
  // A day twice: the faster time (first after sorting) and the fewer tries.
  std::vector<PlayedDay> once;
  for (const PlayedDay& d : days) {
    if (!once.empty() && once.back().day == d.day) {
      once.back().tries = std::min(once.back().tries, d.tries);
    } else {
      once.push_back(d);
    }
  }
  return once;
}

void Figures(const std::vector<PlayedDay>& days, DailyCalendar& c) {
  c.days_played = static_cast<long long>(days.size());
  std::array<long long, 7> sum{};
  std::array<long long, 7> count{};
  for (const PlayedDay& d : days) {
    if (!c.fastest_seconds || d.seconds < *c.fastest_seconds) {
      c.fastest_seconds = d.seconds;
      c.fastest_day = DateOfDay(d.day);
    }
    const auto w = static_cast<std::size_t>(Weekday(DateOfDay(d.day)));
    sum[w] += d.seconds;
    count[w] += 1;
  }
  for (std::size_t w = 0; w < 7; ++w) {
    if (count[w] == 0) continue;
    c.average_seconds[w] = static_cast<long long>(
        std::nearbyint(static_cast<double>(sum[w]) / static_cast<double>(count[w])));
  }
}

}  // namespace

DailyCalendar CalendarOf(const CountedList& records, const CalendarDate& today) {
  DailyCalendar c;
  const long long now = DaysSinceEpoch(today);
  const std::vector<PlayedDay> days = PlayedDays(records, now);
  c.streak = StreakOf(records, today);
  Figures(days, c);

  const long long first = now - Weekday(today) - 7LL * (DailyCalendar::kWeeks - 1);
  auto played = std::lower_bound(days.begin(), days.end(), first,
                                 [](const PlayedDay& d, long long day) { return d.day < day; });
  c.weeks.resize(DailyCalendar::kWeeks);
  for (int w = 0; w < DailyCalendar::kWeeks; ++w) {
    for (int k = 0; k < 7; ++k) {
      const long long day = first + 7LL * w + k;
      CalendarDay& cell = c.weeks[static_cast<std::size_t>(w)][static_cast<std::size_t>(k)];
      cell.date = DateOfDay(day);
      cell.today = day == now;
      if (day > now) {
        cell.mark = DayMark::kLater;
        continue;
      }
      while (played != days.end() && played->day < day) ++played;
      if (played != days.end() && played->day == day) {
        cell.mark = played->tries == 0 ? DayMark::kClean : DayMark::kWithTries;
      }
    }
  }
  return c;
}

}  // namespace tavrix
