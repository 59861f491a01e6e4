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
#include "console/screen_loop.h"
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
  WriteLabelled(con, ml::kPlayTimeRow, "Play time",
                ": " + DurationText(db.player_totals[total::kPlaySeconds]));
  WriteLabelled(con, ml::kWordsRow, "Found a word", ":");
  con.WriteNumber(db.player_totals[total::kWordsFound]);
  WriteLabelled(con, ml::kCompletedRow, "Completed a Puzzle", ":");
  con.WriteNumber(db.player_totals[total::kPuzzlesCompleted]);
  DrawDailyRows(ctx);
}

void WriteChoiceMarker(Console& con, int c, bool on) {
  WriteAt(con, kChoiceRow + c, kChoiceColumn + 1, on ? GlyphText(glyph::kPointer) : " ",
          colour::kResting);
}

// What the menu's keys do.
enum class MenuAction { kUp, kDown, kBack, kEnter, kDaily };

const KeyTable<MenuAction>& MenuKeys() {
  static const KeyTable<MenuAction> keys = [] {
    KeyTable<MenuAction> k{{Key::kEscape, MenuAction::kBack},
                           {Key::kEnter, MenuAction::kEnter},
                           {"D", MenuAction::kDaily},
                           {"d", MenuAction::kDaily}};
    k.With(kMenuUpKeys, MenuAction::kUp).With(kMenuDownKeys, MenuAction::kDown);
    return k;
  }();
  return keys;
}

// The three choices under their marker, which wraps round; any other key leaves
// everything as it is. A click on a choice moves the marker there, a click on the
// marked one is Enter; the mouse wheel is Up and Down.
class ChoiceMenu : public LoopScreen {
 public:
  enum class End { kBack, kList, kDaily };

  explicit ChoiceMenu(GameSelectContext& ctx) : ctx_(ctx) {}
  void Draw() override { Mark(); }
  Step Handle(const Event& e, std::optional<int> region) override {
    std::optional<MenuAction> action;
    if (e.IsKey()) action = MenuKeys().Find(e.key);
    if (e.action == MouseAction::kWheelUp && e.IsMouse()) action = MenuAction::kUp;
    if (e.action == MouseAction::kWheelDown && e.IsMouse()) action = MenuAction::kDown;
    if (e.IsClick() && region) {
      if (*region == c_) {
        action = MenuAction::kEnter;
      } else {
        p_ = c_;
        c_ = *region;
      }
    }
    if (action && Act(*action)) return Step::kDone;
    Mark();
    return Step::kStay;
  }
  std::vector<Region> Regions() const override {
    std::vector<Region> regions;
    for (int c = 1; c <= kChoices; ++c) {
      regions.push_back({kChoiceRow + c, kChoiceColumn, kChoiceRow + c, ml::kHelpColumn - 1, c});
    }
    return regions;
  }
  End Ended() const { return end_; }
  int Choice() const { return c_; }

 private:
  void Mark() {
    if (c_ < 1) c_ = kChoices;
    if (c_ > kChoices) c_ = 1;
    WriteChoiceMarker(ctx_.io.screen, c_, true);
    if (p_ != c_) WriteChoiceMarker(ctx_.io.screen, p_, false);
  }
  // True when the menu is done.
  bool Act(MenuAction action) {
    switch (action) {
      case MenuAction::kUp:
        p_ = c_;
        --c_;
        return false;
      case MenuAction::kDown:
        p_ = c_;
        ++c_;
        return false;
      case MenuAction::kBack:
        end_ = End::kBack;
        return true;
      case MenuAction::kEnter:
        end_ = c_ == 3 ? End::kBack : End::kList;
        return true;
      case MenuAction::kDaily:
        end_ = End::kDaily;
        return ChooseDaily(ctx_);
    }
    return false;
  }

  GameSelectContext& ctx_;
  int c_ = 1;
  int p_ = 1;
  End end_ = End::kBack;
};

}  // namespace

ScreenResult GameSelectMenu(GameSelectContext& ctx) {
  const std::vector<int> free_play_map = BuildFreePlayMap(ctx.catalogue);
  ctx.selection.daily.reset();  // until D chooses it again
  for (;;) {
    DrawMenu(ctx);
    ChoiceMenu menu(ctx);
    RunScreen(ctx.io, menu);
    if (menu.Ended() == ChoiceMenu::End::kDaily) return GoTo(Go::kPlay);
    if (menu.Ended() == ChoiceMenu::End::kBack) {
      ctx.selection.selected_collection = 0;
      ctx.selection.selected_puzzle = 0;
      return GoTo(Go::kPlayerSelect);
    }
    const ListEnd end = menu.Choice() == 1 ? FreePlayList(ctx, free_play_map) : CollectionList(ctx);
    // Esc from a list draws the menu afresh, the marker on the first choice.
    if (end == ListEnd::kChosen) return GoTo(Go::kPlay);
  }
}

}  // namespace tavrix
