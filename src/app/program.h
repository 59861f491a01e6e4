// The program's state objects and the start-up and main cycle that run on them.
#pragma once

#include "console/io.h"
#include "data/data_dir.h"

namespace tavrix {

// What the whole program keeps between screens. Each subsystem's tables are a
// member object here, owned by main() and passed by reference.
struct ProgramState {
  // 1 = the title screen is already shown, 2 = there is no player database yet,
  // 0 = any later visit of the player select menu.
  int player_menu_mode = 0;
  // Column of the play screen's status panel.
  int status_column = 0;
};

// Runs start-up and the main cycle until the program ends; returns how it ends
// (the message to print once the terminal is given back, and the exit status).
ProgramExit RunGame(Io& io, ProgramState& state, const DataDir& dir);

// The start-up steps up to opening the puzzle catalogue: display check, title
// screen, and the fatal end when the catalogue cannot be opened. Throws
// ProgramExit to end the program.
void StartUp(Io& io, ProgramState& state, const DataDir& dir);

}  // namespace tavrix
