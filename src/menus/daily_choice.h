// Today's puzzle in the game select menu: the key that starts it and the player's
// streak on the box's free rows, and the choice itself, made from the word file of
// the data folder.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/daily_record.h"
#include "menus/game_select_context.h"

namespace tavrix {

// The box's two rows: "Press D for today's puzzle" (to replay it, once done
// today) and the current player's streak on the clock's day.
void DrawDailyRows(GameSelectContext& ctx);

// D: makes today's puzzle. Made, the selection holds it and the result is true;
// otherwise the box says plainly that it cannot be made and why, and the menu goes
// on as it was (false).
bool ChooseDaily(GameSelectContext& ctx);

}  // namespace tavrix
