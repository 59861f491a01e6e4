// Start-up: the display check, the title screen and opening the catalogue.
#include <fstream>
#include <system_error>

#include "app/program.h"
#include "console/console.h"
#include "console/draw.h"
#include "console/input.h"

namespace tavrix {

namespace {

// A terminal smaller than the 80x25 grid gets the question; only a capital Y goes on.
void CheckDisplay(Io& io) {
  const TerminalSize size = io.display.Size();
  if (size.cols >= kCols && size.rows >= kRows) return;
  Console& con = io.screen;
  con.WriteNumber(size.cols);
  con.WriteLine("Tavrix requires 80 column text mode");
  con.WriteLine("Y to Continue, other key to exit");
  if (WaitKey(io) != "Y") throw ProgramExit{};
  con.ClearScreen();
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

void StartUp(Io& io, ProgramState& state, const DataDir& dir) {
  Console& con = io.screen;
  con.SetColour(7, 0);
  con.ClearScreen();
  CheckDisplay(io);
  state.player_menu_mode = 1;
  state.status_column = 48;
  DrawTitleScreen(con);

  const auto path = dir.Find("txpuz.dat");
  std::error_code ec;
  std::ifstream file;
  if (!std::filesystem::is_directory(path, ec)) file.open(path, std::ios::binary);
  if (!file.is_open()) {
    con.ClearScreen();
    con.WriteLine("FATAL ERROR: Cannot load TXPUZ.DAT");
    throw ProgramExit{"FATAL ERROR: Cannot load TXPUZ.DAT", 1};
  }
}

ProgramExit RunGame(Io& io, ProgramState& state, const DataDir& dir) {
  try {
    StartUp(io, state, dir);
    // The catalogue, the player database and the menus continue from here.
    return ProgramExit{};
  } catch (const ProgramExit& end) {
    return end;
  }
}

}  // namespace tavrix
