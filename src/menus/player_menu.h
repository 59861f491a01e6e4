// The player select menu and its create, edit and delete screens.
#pragma once

#include <optional>
#include <string>

#include "console/io.h"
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

// Runs the menu until a player is chosen (returns its index, 1 to 9) or a first
// player has been created (returns 0). Escape throws ProgramExit.
int PlayerSelectMenu(PlayerMenuContext& ctx);

// Clears the screen and draws the banner and the double frame.
void DrawBackdrop(Console& con);

// Shows why PLAYER.DAT could not be written and waits for a key; the game goes on
// with what it has in memory.
void ShowSaveError(Io& io, const std::string& message);

}  // namespace tavrix
