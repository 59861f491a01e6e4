// The player select menu and its create, edit and delete screens.
#pragma once

#include <optional>
#include <string>

#include "console/io.h"
#include "console/screen.h"
#include "data/data_dir.h"
#include "data/player_db.h"
#include "data/safe_file.h"

namespace tavrix {

// What the player select menu reads and changes besides the screen.
struct PlayerMenuContext {
  Io& io;
  const DataDir& dir;
  FileOps& files;
  PlayerDb& players;
  int& player_menu_mode;  // 1 title shown, 2 no database yet, 0 any later visit
};

// Runs the menu until it leads elsewhere: Go::kPlayerChosen with the player's
// index (1 to 9) in players.current_player; Go::kPlayerSelect after the first-run
// form (start-up opens the new database, or shows the form again); Go::kHelp or
// Go::kStatistics for F10 and F5 (the menu is redrawn whole when it comes back);
// Go::kExit when Escape leaves the program.
ScreenResult PlayerSelectMenu(PlayerMenuContext& ctx);

}  // namespace tavrix
