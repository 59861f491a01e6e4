// The main cycle: which screen each step runs, and what happens between screens.
// Player select leads to game select (or help and statistics, which lead back);
// game select leads to play or back to player select; play and its end screens
// lead to the next puzzle, a retry or game select.

#include "app/program.h"
#include "app/words_view.h"
#include "console/screen_parts.h"
#include "menus/daily_choice.h"
#include "menus/game_select.h"
#include "menus/player_menu.h"
#include "play/play_screen.h"
#include "viewer/calendar_screen.h"
#include "viewer/help.h"
#include "viewer/statistics.h"
#include "words/wordnet.h"

namespace tavrix {

namespace {

// The selected puzzle, with what its end screens can show: the puzzle's words, a
// new practice puzzle and the calendar.
ScreenResult Play(const Platform& platform, ProgramState& state) {
  Io& io = platform.io;
  PlayContext play{
      io,
      platform.dir,
      platform.files,
      state.catalogue,
      state.players,
      state.selection,
      state.tunes,
      state.status_column,
      state.display,
      [&io](const std::vector<PuzzleWord>& words) { ShowPuzzleWords(io, words, kWordNetFolder); },
      [&io, &platform](std::string& why) { return MakePractice(platform.dir, io.random, why); },
      [&io, &state] { ShowCalendar(io, state.players); }};
  return PlayPuzzle(play);
}

}  // namespace

ScreenResult RunStep(const ScreenResult& from, const Platform& platform, ProgramState& state) {
  Io& io = platform.io;
  switch (from.go) {
    case Go::kPlayerSelect: {
      PlayerMenuContext menu{io, platform.dir, platform.files, state.players,
                             state.player_menu_mode};
      return PlayerSelectMenu(menu);
    }
    case Go::kPlayerChosen:
      // The chosen player's block is read (again) every time the menu gives a player.
      DrawBackdrop(io.screen);
      if (auto failure = LoadPlayer(state.players, platform.dir, state.players.current_player)) {
        // Nothing is played (and so nothing saved) with tables that are not the player's.
        ShowSaveError(io, *failure);
        return GoTo(Go::kPlayerSelect);
      }
      return GoTo(Go::kGameSelect);
    case Go::kGameSelect: {
      GameSelectContext game{io, platform.dir, state.catalogue, state.players, state.selection};
      ScreenResult chosen = GameSelectMenu(game);
      if (chosen.go == Go::kPlay && state.selection.Empty()) return GoTo(Go::kPlayerSelect);
      return chosen;
    }
    case Go::kPlay:
      state.player_menu_mode = PlayerMenuMode::kLaterVisit;
      DrawLoadingBox(io.screen);
      io.display.Show();
      [[fallthrough]];
    case Go::kPlayNow:
      return Play(platform, state);
    case Go::kCalendar:
      ShowCalendar(io, state.players);
      DrawBackdrop(io.screen);
      return GoTo(Go::kGameSelect);
    case Go::kHelp:
      return HelpScreen(io, platform.dir);
    case Go::kStatistics: {
      StatisticsContext stats{
          io, platform.dir, platform.files, state.catalogue, state.players, AvailableMemoryKb};
      return StatisticsScreen(stats);
    }
    case Go::kExit:
      break;
  }
  return from;
}

}  // namespace tavrix
