// Start-up (display check, title screen, catalogue, player database) and the main cycle.

#include "app/program.h"
#include "console/console.h"
#include "console/draw.h"
#include "console/input.h"
#include "data/line_reader.h"
#include "menus/player_menu.h"

namespace tavrix {

namespace {

// A terminal smaller than the 80x25 grid gets the question; only a capital Y goes on.
// It names what is missing: the columns, or else the rows.
void CheckDisplay(Io& io) {
  const TerminalSize size = io.display.Size();
  if (size.cols >= kCols && size.rows >= kRows) return;
  Console& con = io.screen;
  if (size.cols < kCols) {
    con.WriteNumber(size.cols);
    con.WriteLine("Tavrix requires 80 column text mode");
  } else {
    con.WriteNumber(size.rows);
    con.WriteLine("Tavrix requires 25 rows of text");
  }
  con.WriteLine("Y to Continue, other key to exit");
  if (WaitKey(io) != "Y") throw ProgramExit{};
  con.ClearScreen();
}

[[noreturn]] void ClearAndEnd(Console& con, const std::string& message) {
  con.ClearScreen();
  con.WriteLine(message);
  throw ProgramExit{message, 1};
}

void DrawTitleScreen(Console& con) {
  con.SetColour(7, 0);
  DrawBox(con, 1, 1, 80, 25, 2);
  DrawLogo(con, 2, 19);
  con.MoveTo(12, 18);
  con.WriteLine("cross-word anagrams puzzle for DOS compatibles");
  con.MoveTo(13, 18);
  con.WriteLine("   with MDA or Text-Only display adapters");
  DrawBox(con, 26, 16, 54, 18, 1);
  con.MoveTo(17, 1);  // the row the catalogue loader writes its progress on
}

}  // namespace

void StartUp(Io& io, ProgramState& state, const DataDir& dir, FileOps& files) {
  Console& con = io.screen;
  con.SetColour(7, 0);
  con.ClearScreen();
  CheckDisplay(io);
  InitTunes(state.tunes);
  state.status_column = 48;
  state.player_menu_mode = 1;
  DrawTitleScreen(con);

  const auto path = dir.Find("txpuz.dat");
  LineReader catalogue(path);
  if (!catalogue.IsOpen()) ClearAndEnd(con, "FATAL ERROR: Cannot load TXPUZ.DAT");
  LoadCatalogue(state.catalogue, catalogue, con, true);

  PlayerMenuContext menu{io, dir, files, state.players, state.player_menu_mode};
  for (;;) {
    con.MoveTo(17, 31);
    con.Write("Player Database   ");
    LineReader players(dir.Find("player.dat"));
    if (players.IsOpen()) LoadPlayerIndex(state.players, players);
    // Only a missing file leads to the first-player form, whose save would replace
    // any file that is there but cannot be read.
    if (auto failure = PlayerFileFailure(players)) ClearAndEnd(con, "FATAL ERROR: " + *failure);
    if (players.IsOpen()) break;
    state.player_menu_mode = 2;
    PlayerSelectMenu(menu);
  }
}

void MainCycle(Io& io, ProgramState& state, const DataDir& dir, FileOps& files) {
  PlayerMenuContext menu{io, dir, files, state.players, state.player_menu_mode};
  for (;;) {
    int chosen = 0;
    while (chosen == 0) chosen = PlayerSelectMenu(menu);
    state.players.current_player = chosen;
    DrawBackdrop(io.screen);
    if (auto failure = LoadPlayer(state.players, dir, chosen)) {
      // Nothing is played (and so nothing saved) with tables that are not the player's.
      ShowSaveError(io, *failure);
      continue;
    }
    // Game select and play follow here; until they exist the way leads back to
    // the player select menu, as "Back to Player Select" does.
  }
}

ProgramExit RunGame(Io& io, ProgramState& state, const DataDir& dir, FileOps& files) {
  try {
    StartUp(io, state, dir, files);
    MainCycle(io, state, dir, files);
  } catch (const ProgramExit& end) {
    return end;
  }
}

}  // namespace tavrix
