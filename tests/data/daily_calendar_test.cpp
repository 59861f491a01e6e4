// The calendar of the days played, from a small set of records: each day's mark in
// its weekday column, today, a gap, a day recorded twice, the turn of a year, days
// that are not to be shown, and the figures under it.
#include "data/daily_calendar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavrix {
namespace {

CountedList Records(const std::vector<std::string>& lines) {
  CountedList list;
  for (const auto& l : lines) list.Append(l);
  return list;
}

// A completed daily puzzle's record: its best time and fewest tries.
std::string Done(const std::string& day, int seconds, int tries) {
  return "Daily " + day + "|1|x|" + std::to_string(seconds) + "|9|5|" + std::to_string(tries) +
         "|0";
}

// The mark of date in the calendar; kLater when the date is not shown.
DayMark MarkOn(const DailyCalendar& c, const CalendarDate& date) {
  for (const auto& week : c.weeks) {
    for (const CalendarDay& d : week) {
      if (d.date == date) return d.mark;
    }
  }
  return DayMark::kLater;
}

// Today is Saturday 2027-01-02: the last week runs from Monday 2026-12-28 to
// Sunday 2027-01-03, the first from Monday 2026-09-14.
TEST(DailyCalendar, EachDayShowsWhatItCameToAcrossAGapADoubledDayAndTheYearsEnd) {
  const CalendarDate today{2027, 1, 2};
  const CountedList records = Records({
      Done("2026-12-30", 80, 0),
      Done("2026-12-31", 60, 2),
      Done("2027-01-01", 50, 0),
      Done("2027-01-02", 70, 1),
      Done("2027-01-02", 90, 0),         // twice: the faster time, the fewer tries
      Done("2026-12-28", 40, 0),         // the gap on the 29th breaks the run
      Done("2026-09-14", 100, 3),        // the first day shown
      Done("2026-09-13", 30, 0),         // before it: counted, not shown
      Done("2027-01-03", 10, 0),         // tomorrow: neither shown nor counted
      "Daily 2026-12-27|0|x|0|0|0|0|0",  // never completed
      "Daily 2026-02-30|1|x|5|9|5|0|0",  // no such day
      "Free Play One|3|x|20|9|5|0|0",
  });
  const DailyCalendar c = CalendarOf(records, today);
  ASSERT_EQ(c.weeks.size(), 16U);
  EXPECT_EQ(c.weeks.front()[0].date, (CalendarDate{2026, 9, 14}));
  EXPECT_EQ(c.weeks.back()[0].date, (CalendarDate{2026, 12, 28}));
  EXPECT_EQ(c.weeks.back()[6].date, (CalendarDate{2027, 1, 3}));
  EXPECT_TRUE(c.weeks.back()[5].today);
  int todays = 0;
  for (const auto& week : c.weeks) {
    for (const CalendarDay& d : week) todays += d.today ? 1 : 0;
  }
  EXPECT_EQ(todays, 1);

  const struct {
    CalendarDate date;
    DayMark mark;
  } days[] = {
      {{2026, 9, 14}, DayMark::kWithTries},  {{2026, 9, 15}, DayMark::kNotPlayed},
      {{2026, 12, 27}, DayMark::kNotPlayed}, {{2026, 12, 28}, DayMark::kClean},
      {{2026, 12, 29}, DayMark::kNotPlayed}, {{2026, 12, 30}, DayMark::kClean},
      {{2026, 12, 31}, DayMark::kWithTries}, {{2027, 1, 1}, DayMark::kClean},
      {{2027, 1, 2}, DayMark::kClean},       {{2027, 1, 3}, DayMark::kLater},
  };
  for (const auto& d : days) EXPECT_EQ(MarkOn(c, d.date), d.mark) << IsoDateText(d.date);

  EXPECT_EQ(c.streak.current, 4);
  EXPECT_TRUE(c.streak.today_done);
  EXPECT_EQ(c.days_played, 7) << "the doubled day once, tomorrow not at all";
  EXPECT_EQ(c.fastest_seconds, 30);
  EXPECT_EQ(c.fastest_day, (CalendarDate{2026, 9, 13}));
  // Mondays 40 and 100, Wednesday 80, Thursday 60, Friday 50, Saturday 70, Sunday 30.
  const std::array<std::optional<long long>, 7> averages = {70, std::nullopt, 80, 60, 50, 70, 30};
  EXPECT_EQ(c.average_seconds, averages);
}

// One try is no clean day; of two days as fast, the earlier is the fastest.
TEST(DailyCalendar, OneTryIsNotCleanAndTheFirstOfEqualTimesIsTheFastest) {
  const DailyCalendar c =
      CalendarOf(Records({Done("2026-12-22", 45, 0), Done("2026-12-21", 45, 1)}), {2026, 12, 23});
  EXPECT_EQ(MarkOn(c, {2026, 12, 21}), DayMark::kWithTries);
  EXPECT_EQ(MarkOn(c, {2026, 12, 22}), DayMark::kClean);
  EXPECT_EQ(c.fastest_seconds, 45);
  EXPECT_EQ(c.fastest_day, (CalendarDate{2026, 12, 21}));
}

TEST(DailyCalendar, WithoutDailyRecordsEveryDayUpToTodayIsNotPlayed) {
  const DailyCalendar c = CalendarOf(Records({"Cat|1|x|9|9|5|0|0"}), {2026, 12, 21});  // a Monday
  EXPECT_EQ(c.days_played, 0);
  EXPECT_FALSE(c.fastest_seconds);
  EXPECT_EQ(c.average_seconds, (std::array<std::optional<long long>, 7>{}));
  EXPECT_EQ(c.weeks.back()[0].mark, DayMark::kNotPlayed);
  EXPECT_TRUE(c.weeks.back()[0].today);
  for (int k = 1; k < 7; ++k)
    EXPECT_EQ(c.weeks.back()[static_cast<std::size_t>(k)].mark, DayMark::kLater);
  EXPECT_EQ(c.weeks.front()[0].date, (CalendarDate{2026, 9, 7}));
}

TEST(DailyCalendar, ThousandsOfRecordsOutOfOrderAndOddFiguresStayWithinTheirDays) {
  CountedList records;
  for (long long d = 0; d < 4000; ++d) {
    const long long day = DaysSinceEpoch({2026, 12, 21}) - (d * 7919) % 4000;  // every day once
    records.Append(Done(IsoDateText(DateOfDay(day)), static_cast<int>(d % 200), 0));
  }
  records.Append("Daily 2026-12-20|1|x|-40|9|5|-3|0");  // a hand-edited file: below zero
  const DailyCalendar c = CalendarOf(records, {2026, 12, 21});
  EXPECT_EQ(c.days_played, 4000);
  EXPECT_EQ(c.streak.current, 4000);
  EXPECT_EQ(c.fastest_seconds, 0);
  for (const auto& week : c.weeks) {
    for (const CalendarDay& d : week) {
      EXPECT_EQ(d.mark, d.today || DaysSinceEpoch(d.date) < DaysSinceEpoch({2026, 12, 21})
                            ? DayMark::kClean
                            : DayMark::kLater)
          << IsoDateText(d.date);
    }
  }
}

}  // namespace
}  // namespace tavrix
