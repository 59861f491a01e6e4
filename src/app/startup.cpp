// Start-up: the display check, the title screen, the catalogue and the player database.

#include "app/program.h"
#include "console/console.h"
#include "console/draw.h"
#include "console/input.h"
#include "console/layouts/play_layout.h"
#include "console/layouts/title_layout.h"
#include "console/screen_parts.h"
#include "console/tunes/tunes.h"
#include "data/catalogue.h"
#include "data/line_reader.h"
#include "data/player_db.h"
#include "menus/player_menu.h"

namespace tavrix {

namespace {

namespace tl = title_layout;

// A terminal narrower than 80 columns, or with fewer rows than the game needs
// (one short of the grid plays), gets the question; only a capital Y goes on. It
// names what is missing: the columns, or else the rows. False when the program
// ends there (without a message).
bool CheckDisplay(Io& io) {
  const TerminalSize size = io.display.Size();
  if (size.cols >= kCols && size.rows >= kFewestRows) return true;
  Console& con = io.screen;
  if (size.cols < kCols) {
    con.WriteNumber(size.cols);
    con.WriteLine("Tavrix requires 80 column text mode");
  } else {
    con.WriteNumber(size.rows);
    con.WriteLine("Tavrix requires 25 rows of text");
  }
  con.WriteLine("Y to Continue, other key to exit");
  if (WaitKey(io) != "Y") return false;
  con.ClearScreen();
  return true;
}

void DrawTitleScreen(Console& con) {
  DrawFrameAndLogo(con);
  con.MoveTo(tl::kTagline.row, tl::kTagline.col);
  con.WriteLine("cross-word anagrams puzzle for DOS compatibles");
  con.MoveTo(tl::kAdapters.row, tl::kAdapters.col);
  con.WriteLine("   with MDA or Text-Only display adapters");
  DrawBox(con, tl::kLoadingBox, BoxStyle::kSingle);
  con.MoveTo(tl::kProgressRow, 1);  // the row the catalogue loader writes its progress on
}

}  // namespace

ScreenResult StartUp(Io& io, ProgramState& state, const DataDir& dir, FileOps& files) {
  Console& con = io.screen;
  con.SetColour(colour::kResting);
  con.ClearScreen();
  if (!CheckDisplay(io)) return GoTo(Go::kExit);
  InitTunes(state.tunes);
  state.status_column = play_layout::kStatusColumn;
  state.player_menu_mode = PlayerMenuMode::kTitleShown;
  DrawTitleScreen(con);

  const auto path = dir.Find(kCatalogueFile);
  LineReader catalogue(path);
  if (!catalogue.IsOpen()) return EndProgram(con, "FATAL ERROR: Cannot load TXPUZ.DAT", 1);
  // The progress texts go on the row the title screen left the cursor on.
  const int progress_row = con.CursorRow();
  LoadCatalogue(
      state.catalogue, catalogue, [&con, progress_row](CatalogueStep step, std::string_view text) {
        con.MoveTo(progress_row, step == CatalogueStep::kSection ? tl::kSectionMarkColumn
                                                                 : tl::kPuzzleCountColumn);
        con.Write(text);
      });
  // A catalogue the reader stopped in (a line beyond its cap, a read error) is not
  // played in part.
  if (catalogue.Error() != 0) {
    return EndProgram(con,
                      "FATAL ERROR: Cannot load TXPUZ.DAT: " + ReadErrorText(catalogue.Error()), 1);
  }
  io.display.Show();  // the title screen with the catalogue's progress

  PlayerMenuContext menu{io, dir, files, state.players, state.player_menu_mode};
  for (;;) {
    con.MoveTo(tl::kPlayerDatabase.row, tl::kPlayerDatabase.col);
    con.Write("Player Database   ");
    io.display.Show();  // seen while the player database is read
    LineReader players(dir.Find("player.dat"));
    if (players.IsOpen()) LoadPlayerIndex(state.players, players);
    // Only a missing file leads to the first-player form, whose save would replace
    // any file that is there but cannot be read.
    if (auto failure = PlayerFileFailure(players)) {
      return EndProgram(con, "FATAL ERROR: " + *failure, 1);
    }
    if (players.IsOpen()) return GoTo(Go::kPlayerSelect);
    state.player_menu_mode = PlayerMenuMode::kNoDatabase;
    ScreenResult form = PlayerSelectMenu(menu);
    if (form.go == Go::kExit) return form;
  }
}

ProgramExit RunGame(Io& io, ProgramState& state, const DataDir& dir, FileOps& files) {
  const Platform platform{io, dir, files};
  try {
    ScreenResult step = StartUp(io, state, dir, files);
    while (step.go != Go::kExit) step = RunStep(step, platform, state);
    return step.exit;
  } catch (const ProgramExit& end) {
    // The terminal went away while a screen waited.
    return end;
  }
}

}  // namespace tavrix
