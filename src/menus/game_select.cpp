// The game select menu: the player's name and totals and the three choices (free
// play, a collection, back to player select), under the banner.
#include "menus/game_select.h"

#include <string>
#include <vector>

#include "console/console.h"
#include "console/draw.h"
#include "console/glyphs.h"
#include "console/input.h"
#include "console/keys.h"
#include "data/date_text.h"
#include "data/records.h"
#include "menus/daily_choice.h"
#include "menus/list_layout.h"
#include "menus/puzzle_lists.h"

namespace tavrix {

namespace {

namespace ll = list_layout;
namespace ml = menu_layout;

constexpr int kChoiceRow = ml::kChoiceRow;
constexpr int kChoiceColumn = ml::kColumn;
constexpr int kChoices = 3;

// A label in light blue and its value in light grey after it.
void WriteLabelled(Console& con, int row, std::string_view label, std::string_view value) {
  WriteAt(con, row, kChoiceColumn, label, colour::kLabel);
  con.SetColour(colour::kResting);
  con.Write(value);
}

// The menu drawn afresh: the box the lists use, the help lines, the choices and
// the player's summary, with the totals read again from the header line.
void DrawMenu(GameSelectContext& ctx) {
  Console& con = ctx.io.screen;
  PlayerDb& db = ctx.players;
  con.SetColour(colour::kResting);
  ClearRegion(con, ml::kAreaLeft, ml::kAreaTop, ml::kAreaRight, ml::kAreaBottom);
  DrawBox(con, ll::kBoxLeft, ll::kBoxTop, ll::kBoxRight, ll::kBoxBottom, BoxStyle::kDouble);
  con.MoveTo(ml::kNavigateRow, ml::kHelpColumn);
  con.WriteLine("Use Arrow Keys to navigate");
  con.MoveTo(ml::kSelectRow, ml::kHelpColumn);
  con.WriteLine("Use Enter key to select");

  const std::string& header = db.player_index[db.current_player];
  // A name longer than the game lets a player type (a hand-edited file) stops
  // short of the box.
  const std::string name = FieldText(header, PlayerField::kName);
  constexpr int kNameColumn = kChoiceColumn + 13;  // after "Game Select: "
  WriteLabelled(con, ml::kTitleRow, "Game Select",
                ": " + name.substr(0, ll::kBoxLeft - kNameColumn));
  WriteAt(con, kChoiceRow + 1, kChoiceColumn, "[ ] Free Play a Puzzle", colour::kResting);
  WriteAt(con, kChoiceRow + 2, kChoiceColumn, "[ ] Play a Puzzle Collection", colour::kResting);
  WriteAt(con, kChoiceRow + 3, kChoiceColumn, "[ ] Back to Player Select", colour::kResting);

  ReadPlayerTotals(db);
  WriteLabelled(con, ml::kCreatedRow, "Created on",
                ": " + DateText(FieldText(header, PlayerField::kCreated)));
  WriteLabelled(con, ml::kLastPlayedRow, "Last played",
                ": " + DateText(FieldText(header, PlayerField::kLastPlayed)));
  WriteLabelled(con, ml::kPlayTimeRow, "Play time", ": " + DurationText(db.player_totals[1]));
  WriteLabelled(con, ml::kWordsRow, "Found a word", ":");
  con.WriteNumber(db.player_totals[2]);
  WriteLabelled(con, ml::kCompletedRow, "Completed a Puzzle", ":");
  con.WriteNumber(db.player_totals[3]);
  DrawDailyRows(ctx);
}

void WriteChoiceMarker(Console& con, int c, bool on) {
  WriteAt(con, kChoiceRow + c, kChoiceColumn + 1, on ? GlyphText(glyph::kPointer) : " ",
          colour::kResting);
}

}  // namespace

ScreenResult GameSelectMenu(GameSelectContext& ctx) {
  Console& con = ctx.io.screen;
  const std::vector<int> free_play_map = BuildFreePlayMap(ctx.catalogue);
  ctx.selection.daily.reset();  // until D chooses it again
  for (;;) {
    DrawMenu(ctx);
    int c = 1;
    int p = 1;
    ListEnd end = ListEnd::kBack;
    for (bool in_menu = true; in_menu;) {
      if (c < 1) c = kChoices;
      if (c > kChoices) c = 1;
      WriteChoiceMarker(con, c, true);
      if (p != c) WriteChoiceMarker(con, p, false);
      // Any other key leaves everything as it is.
      const std::string key = WaitKey(ctx.io);
      if (key == Key::kUp || key == "W" || key == "w" || key == "8") {
        p = c;
        --c;
      } else if (key == Key::kDown || key == "S" || key == "s" || key == "2") {
        p = c;
        ++c;
      } else if (key == Key::kEscape || (key == Key::kEnter && c == 3)) {
        ctx.selection.selected_collection = 0;
        ctx.selection.selected_puzzle = 0;
        return GoTo(Go::kPlayerSelect);
      } else if (key == Key::kEnter) {
        end = c == 1 ? FreePlayList(ctx, free_play_map) : CollectionList(ctx);
        in_menu = false;
      } else if ((key == "D" || key == "d") && ChooseDaily(ctx)) {
        return GoTo(Go::kPlay);
      } else if ((key == "P" || key == "p") && ChoosePractice(ctx)) {
        return GoTo(Go::kPlay);
      } else if (key == "C" || key == "c") {
        return GoTo(Go::kCalendar);
      }
    }
    // Esc from a list draws the menu afresh, the marker on the first choice.
    if (end == ListEnd::kChosen) return GoTo(Go::kPlay);
  }
}

}  // namespace tavrix
