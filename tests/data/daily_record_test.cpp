// Daily puzzle names, days counted back to dates, and the streak worked out from a
// player's puzzle records.
#include "data/daily_record.h"

#include <gtest/gtest.h>

#include <vector>

namespace tavrix {
namespace {

TEST(Calendar, DayNumbersGoBackToTheirDates) {
  const struct {
    long long days;
    const char* date;
  } cases[] = {
      {0, "1970-01-01"},     {-1, "1969-12-31"},      {59, "1970-03-01"},
      {11016, "2000-02-29"}, {11017, "2000-03-01"},   {21243, "2028-02-29"},
      {47481, "2099-12-31"}, {-719162, "0001-01-01"}, {2932896, "9999-12-31"},
      {20818, "2026-12-31"}, {20819, "2027-01-01"},
  };
  for (const auto& c : cases) {
    const CalendarDate d = DateOfDay(c.days);
    EXPECT_EQ(IsoDateText(d), c.date) << c.days;
    EXPECT_TRUE(IsRealDate(d)) << c.days;
    EXPECT_EQ(DaysSinceEpoch(d), c.days) << c.date;
  }
  // Outside the years 1 to 9999 there is no date to give.
  EXPECT_FALSE(IsRealDate(DateOfDay(-719163)));
  EXPECT_FALSE(IsRealDate(DateOfDay(2932897)));
}

TEST(DailyRecord, OnlyTheExactNameOfARealDayIsADailyPuzzle) {
  EXPECT_EQ(DailyPuzzleName(CalendarDate{2026, 2, 5}), "Daily 2026-02-05");
  EXPECT_EQ(DailyDateOf("Daily 2028-02-29"), (CalendarDate{2028, 2, 29}));
  EXPECT_EQ(DailyDateOf("Daily 2026-09-30"), (CalendarDate{2026, 9, 30}));
  EXPECT_EQ(DailyDateOf("Daily 2026-10-31"), (CalendarDate{2026, 10, 31}));
  // 31 September and 31 November do not exist, nor a month 13 or a day 0.
  for (const char* other :
       {"Daily 2026-09-31", "Daily 2026-11-31", "Daily 2026-13-01", "Daily 2026-01-00",
        "Daily 2027-02-29", "Daily 2026-1-01", "daily 2026-01-01", "Daily  2026-01-01",
        "Daily 2026-01-01 ", "Daily", "", "Cat", "Daily 2026-01-01|1"}) {
    EXPECT_EQ(DailyDateOf(other), std::nullopt) << other;
  }
}

CountedList Records(const std::vector<std::string>& lines) {
  CountedList list;
  for (const auto& l : lines) list.Append(l);
  return list;
}

// A completed daily puzzle's record.
std::string Done(const std::string& day) { return "Daily " + day + "|1|010120261200|40|9|5|0|0"; }

TEST(DailyRecord, TheStreakCountsDaysInARowUpToToday) {
  const CalendarDate today{2026, 3, 1};  // after 28 February
  const struct {
    const char* what;
    std::vector<std::string> records;
    long long current, best;
    bool today_done;
  } cases[] = {
      {"no records", {}, 0, 0, false},
      {"only catalogue puzzles", {"Cat|3|x|40|9|5|0|0", "Dog|1|x|9|9|5|0|0"}, 0, 0, false},
      {"today alone", {Done("2026-03-01")}, 1, 1, true},
      {"yesterday, today not yet", {Done("2026-02-28")}, 1, 1, false},
      {"across the month's end",
       {Done("2026-02-27"), Done("2026-02-28"), Done("2026-03-01")},
       3,
       3,
       true},
      {"records in any order",
       {Done("2026-03-01"), "Cat|1|x|1|1|1|1|1", Done("2026-02-28")},
       2,
       2,
       true},
      {"a missed day breaks it",
       {Done("2026-02-26"), Done("2026-02-27"), Done("2026-03-01")},
       1,
       2,
       true},
      {"two days ago is over", {Done("2026-02-26"), Done("2026-02-27")}, 0, 2, false},
      {"a day twice counts once, inside the run",
       {Done("2026-02-27"), Done("2026-02-28"), Done("2026-02-28"), Done("2026-03-01")},
       3,
       3,
       true},
      {"never completed", {"Daily 2026-03-01|0|x|0|0|0|0|0"}, 0, 0, false},
      {"a bare name", {"Daily 2026-03-01"}, 0, 0, false},
      {"odd names",
       {"Daily 2026-02-30|1|x|1|1|1|1|1", "Daily  2026-03-01|1|x|1|1|1|1|1"},
       0,
       0,
       false},
      {"days after today count for the best only",
       {Done("2026-03-02"), Done("2026-03-03"), Done("2026-03-04")},
       0,
       3,
       false},
      {"the best run is older",
       {Done("2025-12-30"), Done("2025-12-31"), Done("2026-01-01"), Done("2026-03-01")},
       1,
       3,
       true},
  };
  for (const auto& c : cases) {
    const DailyStreak s = StreakOf(Records(c.records), today);
    EXPECT_EQ(s.current, c.current) << c.what;
    EXPECT_EQ(s.best, c.best) << c.what;
    EXPECT_EQ(s.today_done, c.today_done) << c.what;
  }
}

// A catalogue puzzle that bears a daily puzzle's name is the catalogue's: its
// record is never a day of the streak.
TEST(DailyRecord, ACatalogueRecordUnderADailyNameIsNoDay) {
  Catalogue cat;
  cat.puzzle_headers.Append("{Daily 2026-02-28|8|0|0|0|0}");
  cat.puzzle_headers.Append("{Rock Path|8|0|0|0|0}");
  const CountedList records = Records(
      {Done("2026-02-27"), Done("2026-02-28"), Done("2026-03-01"), "Rock Path|1|x|1|1|1|1|1"});
  const struct {
    const Catalogue* catalogue;
    long long current, best;
  } cases[] = {{nullptr, 3, 3}, {&cat, 1, 1}};
  for (const auto& c : cases) {
    const DailyStreak s = StreakOf(records, CalendarDate{2026, 3, 1}, c.catalogue);
    EXPECT_EQ(s.current, c.current) << (c.catalogue != nullptr);
    EXPECT_EQ(s.best, c.best) << (c.catalogue != nullptr);
    EXPECT_TRUE(s.today_done);
  }
}

// The streak's text in a given width: the longest form that fits, else the short
// one, else two lines; a number is never cut, up to counts of 32 bits.
TEST(DailyRecord, TheStreakTextFitsItsWidthWithWholeNumbers) {
  const long long most = 4294967295;  // 2^32 - 1
  const struct {
    long long current, best;
    const char* label;
    int width;
    std::vector<std::string> lines;
  } cases[] = {
      {1, 1, "Daily streak", 32, {"Daily streak: 1 day, best 1"}},
      {999, 999, "Daily streak", 32, {"Daily streak: 999 days, best 999"}},
      {1000, 1000, "Daily streak", 32, {"Daily streak: 1000 d, best 1000"}},
      {1000, 10000, "Daily streak", 32, {"Daily streak: 1000 d, best 10000"}},
      {1000, 100000, "Daily streak", 32, {"Daily streak: 1000 days", "best 100000"}},
      {10000, 100000, "Daily streak", 32, {"Daily streak: 10000 days", "best 100000"}},
      {most, most, "Daily streak", 32, {"Daily streak: 4294967295 days", "best 4294967295"}},
      {most, most, "Daily streak", 29, {"Daily streak: 4294967295 days", "best 4294967295"}},
      {1, 1, "Streak", 26, {"Streak: 1 day, best 1"}},
      {100, 100, "Streak", 26, {"Streak: 100 days, best 100"}},
      {1000, 1000, "Streak", 26, {"Streak: 1000 d, best 1000"}},
      {10000, 10000, "Streak", 26, {"Streak: 10000 days", "best 10000"}},
      {1, 1000000, "Streak", 26, {"Streak: 1 d, best 1000000"}},
      {1, 10000000, "Streak", 26, {"Streak: 1 d, best 10000000"}},
      {1, 100000000, "Streak", 26, {"Streak: 1 day", "best 100000000"}},
      {most, 0, "Streak", 26, {"Streak: 4294967295 days", "best 0"}},
      {most, most, "Streak", 23, {"Streak: 4294967295 days", "best 4294967295"}},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> lines =
        StreakLines(DailyStreak{c.current, c.best, false}, c.label, c.width);
    EXPECT_EQ(lines, c.lines) << c.current << " " << c.best << " in " << c.width;
    for (const auto& line : lines) EXPECT_LE(static_cast<int>(line.size()), c.width) << line;
  }
}

TEST(DailyRecord, LeapDaysAndTheEpochKeepTheRun) {
  const CountedList leap = Records({Done("2028-02-28"), Done("2028-02-29"), Done("2028-03-01")});
  EXPECT_EQ(StreakOf(leap, CalendarDate{2028, 3, 1}).current, 3);
  const CountedList epoch = Records({Done("1969-12-31"), Done("1970-01-01")});
  EXPECT_EQ(StreakOf(epoch, CalendarDate{1970, 1, 2}).current, 2);
}

}  // namespace
}  // namespace tavrix
