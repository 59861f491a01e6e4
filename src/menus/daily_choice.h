// Today's puzzle in the game select menu: the key that starts it and the player's
// streak on the box's free rows, and the choice itself, made from the word file of
// the data folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/daily_record.h"
#include "menus/game_select_context.h"

namespace tavrix {

// The box's rows: "Press D for today's puzzle" (to replay it, once done today)
// and the current player's streak on the clock's day; the keys of a practice
// puzzle (P) and of the calendar (C).
void DrawDailyRows(GameSelectContext& ctx);

// A practice puzzle of seed, or of a fresh seed drawn from random when seed is 0,
// made from the word file of dir; nothing, and why in *why, when it cannot be made.
std::optional<DailyBlock> MakePractice(const DataDir& dir, Random& random, std::string& why,
                                       long long seed = 0);

// P: a practice puzzle (of the seed the selection asks for, once, else a fresh
// one), chosen as D chooses today's; otherwise the box says why not (false).
bool ChoosePractice(GameSelectContext& ctx);

// D: makes today's puzzle. Made, the selection holds it and the result is true;
// otherwise the box says plainly that it cannot be made and why, and the menu goes
// on as it was (false).
bool ChooseDaily(GameSelectContext& ctx);

}  // namespace tavrix
