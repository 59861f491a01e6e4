// The shape every screen has: it draws into the console, handles its keys and
// returns a ScreenResult naming the next step; the main cycle dispatches on it, so
// the flow between the game's steps reads in one place. A screen runs only the
// screens that belong to it (the play screen its end screens, the game select menu
// its lists, the player menu its create, edit and delete screens, help and the
// statistics screen the text viewer), never another step of the cycle.
#pragma once

#include <string>

#include "console/io.h"

namespace tavrix {

// The steps of the game a screen can lead to.
enum class Go {
  kPlayerSelect,  // the player select menu
  kPlayerChosen,  // a player was chosen (PlayerDb::current_player): load them, then game select
  kGameSelect,    // the game select menu of the current player
  kPlay,          // the selected puzzle, after the loading box
  kPlayNow,       // the selected puzzle at once (the screen before drew what goes first)
  kHelp,          // the help viewer
  kStatistics,    // the records and statistics screen
  kCalendar,      // the calendar of the current player's daily puzzles, then game select
  kExit,          // the program ends with ScreenResult::exit
};

struct ScreenResult {
  Go go = Go::kPlayerSelect;
  ProgramExit exit;  // for Go::kExit: the closing message and exit status
  bool operator==(const ScreenResult& other) const {
    return go == other.go && exit.message == other.exit.message && exit.status == other.exit.status;
  }
};

inline ScreenResult GoTo(Go go) { return ScreenResult{go, {}}; }

// Ends the program with a message: clears the screen, writes the message on its
// first row (so it shows while the terminal is still the game's) and returns the
// result that carries it to main(), which prints it again once the terminal is
// given back.
ScreenResult EndProgram(Console& con, const std::string& message, int status = 0);

}  // namespace tavrix
