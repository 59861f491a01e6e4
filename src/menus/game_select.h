// The game select menu and the free-play, collection and puzzle lists it opens.
#pragma once

#include "console/screen.h"
#include "menus/game_select_context.h"

namespace tavrix {

// Runs the menu and its lists until a puzzle is chosen (Go::kPlay, with the
// selection naming it) or the player goes back (Go::kPlayerSelect, the selection
// both 0).
ScreenResult GameSelectMenu(GameSelectContext& ctx);

}  // namespace tavrix
