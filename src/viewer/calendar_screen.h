// The calendar screen: the last sixteen weeks of the current player's daily
// puzzles, a cell a day in weekday columns, with the streak, the days played, the
// fastest time and the average time per weekday. Esc closes it.
#pragma once

#include "console/io.h"
#include "data/daily_calendar.h"
#include "data/player_db.h"

namespace tavrix {

// Draws the calendar of c for the player named name; unicode chooses the marks
// (code page 437 pictures, or ASCII for a display that shows nothing else).
void DrawCalendar(Console& con, const DailyCalendar& c, std::string_view name, bool unicode);

// Shows the current player's calendar on the clock's day until Esc (or a click on
// the text that names it). The screen is left as drawn: the caller draws what
// comes next.
void ShowCalendar(Io& io, const PlayerDb& players);

}  // namespace tavrix
