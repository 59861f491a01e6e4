// The game select menu's own places: the area under the banner, its title, choices,
// summary and help lines. The lists' box it draws is kept with the other screens'
// layouts (console/layouts/list_layout.h, included here for the menu), where the
// catalogue checker reads it too.
#pragma once

#include "console/layouts/list_layout.h"

namespace tavrix {

// The game select menu around the lists' box: its area under the banner, the
// help lines inside the box, the title, the three choices and the summary.
namespace menu_layout {
inline constexpr int kAreaLeft = 2, kAreaTop = 11, kAreaRight = 79, kAreaBottom = 24;
inline constexpr int kHelpColumn = 44;
inline constexpr int kNavigateRow = 15, kSelectRow = 16;
inline constexpr int kColumn = 5;  // the title, the choices and the summary
inline constexpr int kTitleRow = 11;
inline constexpr int kChoiceRow = 12;  // choice c stands on row kChoiceRow + c
inline constexpr int kCreatedRow = 19, kLastPlayedRow = 20, kPlayTimeRow = 21;
inline constexpr int kWordsRow = 22, kCompletedRow = 23;
// Today's puzzle on the box's free rows, from the help lines' column: the key that
// starts it, the streak, and why it cannot be made when it cannot.
inline constexpr int kDailyRow = 18, kStreakRow = 19;
inline constexpr int kReasonTop = 20, kReasonBottom = 23;
// The keys of a practice puzzle and of the calendar, on the box's first free rows.
inline constexpr int kPracticeRow = 12, kCalendarRow = 13;
// The last column of these rows: the lists clear up to it when they open.
inline constexpr int kBoxTextRight = 75;
}  // namespace menu_layout

}  // namespace tavrix
