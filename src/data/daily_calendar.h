// The days played of the daily puzzle, as a wall calendar of the last weeks: what
// each day came to, the streak, the days played in all, the fastest time and the
// average time per weekday. Made from the daily puzzles' records alone.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "data/calendar.h"
#include "data/daily_record.h"
#include "data/text_table.h"

namespace tavrix {

// What a day of the calendar shows.
enum class DayMark {
  kLater,      // after today: nothing yet
  kNotPlayed,  // no completed daily puzzle that day
  kClean,      // completed without an invalid attempt or a hint that cost one
  kWithTries,  // completed, with invalid attempts or hints that cost a try
};

struct CalendarDay {
  CalendarDate date;
  DayMark mark = DayMark::kNotPlayed;
  bool today = false;
};

struct DailyCalendar {
  static constexpr int kWeeks = 16;
  // Monday to Sunday, oldest week first; the last week holds today.
  std::vector<std::array<CalendarDay, 7>> weeks;
  DailyStreak streak;
  long long days_played = 0;  // every day up to today with a completed daily puzzle
  std::optional<long long> fastest_seconds;
  CalendarDate fastest_day;  // the first day of that time
  // By weekday, Monday first: the days' best times averaged, rounded half to even.
  std::array<std::optional<long long>, 7> average_seconds{};
};

// The calendar of the records (entries 1 to count of a player's PlayerPuzzles) on
// today. A record counts when its name is a daily puzzle's of a real day up to
// today and it was completed; a day recorded twice counts once, with the better
// of its figures. Other records, odd names and later days change nothing.
DailyCalendar CalendarOf(const CountedList& records, const CalendarDate& today);

}  // namespace tavrix
