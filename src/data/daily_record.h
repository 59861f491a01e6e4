// The daily puzzle in the player's records: an ordinary puzzle record whose name
// carries the day ("Daily 2026-12-25"), one record a day, and the streak of days
// in a row with a completed daily puzzle, worked out from those records alone.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/calendar.h"
#include "data/catalogue.h"
#include "data/text_table.h"

namespace tavrix {

// "Daily 2026-12-25": the daily puzzle's name and the key of its record.
std::string DailyPuzzleName(const CalendarDate& d);
// The day of a daily puzzle's name: exactly "Daily " and a real date; nothing for
// any other name.
std::optional<CalendarDate> DailyDateOf(std::string_view name);

struct DailyStreak {
  // Days in a row, up to today, with a completed daily puzzle. While today's is not
  // done yet, a run that reached yesterday still counts (it can still go on).
  long long current = 0;
  long long best = 0;  // the longest run in the records, on any days
  bool today_done = false;
};

// The streak of the puzzle records (entries 1 to count of a player's
// PlayerPuzzles) on today: a record counts when its key is a daily puzzle's name
// and it was completed at least once. Records of other puzzles, odd names and a
// day recorded twice change nothing.
// With catalogue, a record whose name is one of its puzzles is that puzzle's and
// not counted, whatever the name.
DailyStreak StreakOf(const CountedList& records, const CalendarDate& today,
                     const Catalogue* catalogue = nullptr);

// The streak as the screens show it after label, in width cells, its numbers never
// cut: "Daily streak: 3 days, best 5" when it fits, else "Daily streak: 1000 d,
// best 1000", else two lines ("Daily streak: 1000 days" and "best 1000"). Both
// lines fit any counts below 2^32 once width holds the label and 17 more cells.
std::vector<std::string> StreakLines(const DailyStreak& streak, std::string_view label, int width);

}  // namespace tavrix
