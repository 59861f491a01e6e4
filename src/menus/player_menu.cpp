// The player select menu, and the create, edit and delete screens it opens.
#include "menus/player_menu.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/draw.h"
#include "console/glyphs.h"
#include "console/input.h"
#include "console/keys.h"
#include "console/layouts/backdrop_layout.h"
#include "console/layouts/player_menu_layout.h"
#include "console/screen_loop.h"
#include "console/screen_parts.h"
#include "data/art.h"
#include "data/date_text.h"
#include "data/fields.h"

namespace tavrix {

namespace {

namespace pl = player_menu_layout;

constexpr std::size_t kMaxNameLength = 10;

// Where a screen of the menu goes next.
enum class Next { kFullRedraw, kMenuDrawing };
// How the create screen was left.
enum class Created { kYes, kNo, kQuit };

constexpr std::string_view kThanks = "Thank you for playing Tavrix Text-Mode Edition";
constexpr std::string_view kMustCreate = "Quitting - you need to create a player to use Tavrix";

// The characters a name may hold: digits, letters, "{", the blank, a few picture
// characters (1-6, 14, 19; Ctrl+A to Ctrl+F, Ctrl+N and Ctrl+S type them, Ctrl+C
// the heart) and codes 168 to 254.
bool AcceptedInName(std::string_view key) {
  if (key.empty()) return false;
  const int c = static_cast<unsigned char>(key[0]);
  return (c >= 48 && c <= 57) || (c >= 65 && c <= 90) || (c >= 97 && c <= 123) || c == 32 ||
         (c >= 1 && c <= 6) || c == 14 || c == 19 || (c >= 168 && c <= 254);
}

// The name being typed, in black on light grey, padded to ten cells. A longer
// name (only from a file changed by hand) shows its last ten characters, so that
// Backspace is seen to work.
void DrawNameField(Console& con, Place at, const std::string& name) {
  const std::string shown =
      name.size() > kMaxNameLength ? name.substr(name.size() - kMaxNameLength) : name;
  con.SetColour(colour::kKeyName);
  con.MoveTo(at.row, at.col);
  con.Write(shown + std::string(kMaxNameLength - shown.size(), ' '));
  con.SetColour(colour::kResting);
}

// Applies Backspace or an accepted character to the name; true when it changed.
bool EditName(std::string& name, const std::string& key) {
  if (key == Key::kBackspace) {
    if (name.empty()) return false;
    name.pop_back();
    return true;
  }
  if (!AcceptedInName(key) || name.size() >= kMaxNameLength) return false;
  name += key[0];
  return true;
}

// What ends a name field: Escape, Enter, or F3 (delete) where the field offers it.
enum class NameEnd { kCancel, kSave, kDelete };

const KeyTable<NameEnd>& NameKeys() {
  static const KeyTable<NameEnd> keys{{Key::kEscape, NameEnd::kCancel},
                                      {Key::kEnter, NameEnd::kSave},
                                      {Key::kF3, NameEnd::kDelete}};
  return keys;
}

// A name field at `at`: every other key edits the name (Backspace, or a character
// it accepts) until a key of NameKeys ends it.
class NameField : public LoopScreen {
 public:
  NameField(Console& con, Place at, std::string& name, bool can_delete)
      : con_(con), at_(at), name_(name), can_delete_(can_delete) {}
  Step Handle(const Event& e, std::optional<int>) override {
    if (!e.IsKey()) return Step::kStay;
    const std::optional<NameEnd> end = NameKeys().Find(e.key);
    if (end && (*end != NameEnd::kDelete || can_delete_)) {
      ended = *end;
      return Step::kDone;
    }
    if (EditName(name_, e.key)) DrawNameField(con_, at_, name_);
    return Step::kStay;
  }
  NameEnd ended = NameEnd::kCancel;

 private:
  Console& con_;
  Place at_;
  std::string& name_;
  bool can_delete_;
};

// Runs the name field until Escape, Enter or (where it is offered) F3.
NameEnd EnterName(Io& io, Place at, std::string& name, bool can_delete) {
  NameField field(io.screen, at, name, can_delete);
  RunTextScreen(io, field);
  return field.ended;
}

int PlayerCount(const PlayerDb& db) { return FileNumber(db.player_index[0]); }

std::string Today(Io& io) { return MakeDateStamp(io.clock); }

// Saves the current player's block, telling the player when it cannot be written.
void SaveOrTell(PlayerMenuContext& ctx) {
  if (auto error = SavePlayer(ctx.players, ctx.dir, ctx.files))
    ShowSaveError(ctx.io, error->Message());
}

// Saves the changed tables and takes them over; when the save fails the player is
// told and the tables stay as the file still holds them.
void SaveOrKeep(PlayerMenuContext& ctx, PlayerDb& changed) {
  if (auto error = SavePlayer(changed, ctx.dir, ctx.files)) {
    ShowSaveError(ctx.io, error->Message());
    return;
  }
  ctx.players = std::move(changed);
}

// How a key ended a wait in the menu's selection loop.
enum class Choice { kRedraw, kIgnored, kLeave };

// What the menu's keys do. Letters stand in for the function keys that some
// terminals keep for themselves: N for F1, E for F2, R for F5, H and ? for F10.
enum class PlayerAction { kUp, kDown, kQuit, kChoose, kCreate, kEdit, kStatistics, kHelp };

const KeyTable<PlayerAction>& PlayerKeys() {
  static const KeyTable<PlayerAction> keys = [] {
    KeyTable<PlayerAction> k{{Key::kEscape, PlayerAction::kQuit},
                             {Key::kEnter, PlayerAction::kChoose},
                             {Key::kF1, PlayerAction::kCreate},
                             {"N", PlayerAction::kCreate},
                             {"n", PlayerAction::kCreate},
                             {Key::kF2, PlayerAction::kEdit},
                             {"E", PlayerAction::kEdit},
                             {"e", PlayerAction::kEdit},
                             {Key::kF5, PlayerAction::kStatistics},
                             {"R", PlayerAction::kStatistics},
                             {"r", PlayerAction::kStatistics},
                             {Key::kF10, PlayerAction::kHelp},
                             {"H", PlayerAction::kHelp},
                             {"h", PlayerAction::kHelp},
                             {"?", PlayerAction::kHelp}};
    k.With(kMenuUpKeys, PlayerAction::kUp).With(kMenuDownKeys, PlayerAction::kDown);
    return k;
  }();
  return keys;
}

// The marker over the listed players, which wraps round; a click on a player moves
// it there, a click on the marked one is Enter; the mouse wheel is Up and Down.
// Every other action goes to act, which says whether the menu is done.
class PlayerList : public LoopScreen {
 public:
  PlayerList(Console& con, int n, std::function<Choice(PlayerAction, int)> act)
      : con_(con), n_(n), act_(std::move(act)) {}
  void Draw() override { Mark(); }
  Step Handle(const Event& e, std::optional<int> region) override {
    std::optional<PlayerAction> action;
    if (e.IsKey()) action = PlayerKeys().Find(e.key);
    if (e.IsMouse() && e.action == MouseAction::kWheelUp) action = PlayerAction::kUp;
    if (e.IsMouse() && e.action == MouseAction::kWheelDown) action = PlayerAction::kDown;
    if (e.IsClick() && region) {
      if (*region == s_) {
        action = PlayerAction::kChoose;
      } else {
        p_ = s_;
        s_ = *region;
      }
    }
    if (action == PlayerAction::kUp || action == PlayerAction::kDown) {
      p_ = s_;
      s_ += action == PlayerAction::kUp ? -1 : 1;
    } else if (action) {
      choice = act_(*action, s_);
      if (choice != Choice::kIgnored) return Step::kDone;
    }
    Mark();
    return Step::kStay;
  }
  std::vector<Region> Regions() const override {
    std::vector<Region> regions;
    for (int i = 1; i <= n_; ++i) {
      regions.push_back(
          {pl::kListRow + i, pl::kListColumn, pl::kListRow + i, pl::kListLastColumn, i});
    }
    return regions;
  }
  Choice choice = Choice::kIgnored;

 private:
  void Mark() {
    for (;;) {
      if (s_ != p_) {
        con_.MoveTo(pl::kListRow + p_, pl::kMarkerColumn);
        con_.Write(" ");
      }
      if (s_ >= 1 && s_ <= n_) break;
      if (s_ > n_) s_ = 1;
      if (s_ < 1) s_ = n_;
    }
    con_.SetColour(colour::kResting);
    con_.MoveTo(pl::kListRow + s_, pl::kMarkerColumn);
    con_.WriteChar(glyph::kPointer);
  }

  Console& con_;
  int n_;
  std::function<Choice(PlayerAction, int)> act_;
  int s_ = 1;
  int p_ = 1;
};

class PlayerScreens {
 public:
  explicit PlayerScreens(PlayerMenuContext& ctx) : ctx_(ctx), con_(ctx.io.screen) {}

  ScreenResult Run();

 private:
  // The create screen: kYes after a first player was written, kQuit when Escape
  // leaves the program.
  Created Create(bool first_run, bool quit_on_escape);
  void DrawCreateForm(bool quit_on_escape);
  // Saves a new player named name; kYes after the first run's player was written.
  Created SaveNewPlayer(bool first_run, int count, const std::string& name);
  Next Edit(int s);
  void DrawEditScreen(const FieldList& fields);
  // True when another player has the name: it was said so, and the key that ended
  // the message is still waiting.
  bool TellIfTaken(const std::string& name);
  // Delete part of the edit screen; true when the player was deleted.
  bool ConfirmDelete(int s);
  void BlankDeleteRows(int rows, int blanks);
  void DrawMenu();
  void DrawMenuPanel();
  // The selection loop over n listed players: kLeave with result set, or kRedraw
  // with next set when the menu must be drawn again.
  Choice Select(int n, ScreenResult& result, Next& next);
  // Acts on what is not a move; kLeave when the menu returns result.
  Choice Act(PlayerAction action, int s, ScreenResult& result, Next& next);

  PlayerMenuContext& ctx_;
  Console& con_;
};

void PlayerScreens::DrawMenuPanel() {
  con_.SetColour(colour::kResting);
  DrawBox(con_, pl::kPanelBox, BoxStyle::kDouble);
  const int col = pl::kPanelColumn;
  WriteKeyLabel(con_, pl::kSelectRow, col,
                GlyphText(glyph::kArrowUp) + GlyphText(glyph::kArrowDown), "] Select Player");
  WriteKeyLabel(con_, pl::kStartRow, col, "ENTER", "] Start Playing!");
  WriteKeyLabel(con_, pl::kCreateRow, col, "F1", "] Create New Player");
  WriteKeyLabel(con_, pl::kEditRow, col, "F2", "] Edit Selected Player");
  WriteKeyLabel(con_, pl::kStatisticsRow, col, "F5", "] View Stats & Records");
  WriteKeyLabel(con_, pl::kHelpRow, col, "F10", "] View Help & Info");
  WriteKeyLabel(con_, pl::kExitRow, col, "ESC", "] Exit to DOS");
}

void PlayerScreens::DrawMenu() {
  con_.SetColour(colour::kResting);
  ClearRegion(con_, backdrop_layout::kMenuArea);
  DrawMenuPanel();
  WriteAt(con_, pl::kTitle, "Player Select Menu", colour::kLabel);
  con_.SetColour(colour::kResting);
  const int n = std::min(PlayerCount(ctx_.players), kMaxPlayers);
  for (int i = 1; i <= n; ++i) {
    // A name longer than ten characters (from a file changed by hand) stops one
    // column short of the key panel instead of running over it and the rows below.
    WriteClipped(con_, pl::kListRow + i, pl::kListColumn,
                 "[ ] " + SplitField(2, '|', ctx_.players.player_index[i]), pl::kListLastColumn);
  }
}

ScreenResult PlayerScreens::Run() {
  Next next = Next::kMenuDrawing;
  if (ctx_.player_menu_mode == PlayerMenuMode::kNoDatabase) {
    // The first-run form; start-up opens the new database (or, when it could not
    // be written, shows the form again).
    if (Create(true, true) == Created::kQuit) return EndProgram(con_, std::string(kMustCreate));
    return GoTo(Go::kPlayerSelect);
  }
  if (ctx_.player_menu_mode != PlayerMenuMode::kTitleShown) {
    next = Next::kFullRedraw;
  }
  for (;;) {
    if (next == Next::kFullRedraw) DrawBackdrop(con_);
    // Only the first nine players are listed, even when the file holds more.
    const int n = std::min(PlayerCount(ctx_.players), kMaxPlayers);
    if (n < 1) {
      // A database without any player: a player must be created before anything else.
      DrawMenu();
      if (Create(false, true) == Created::kQuit) return EndProgram(con_, std::string(kMustCreate));
      next = Next::kFullRedraw;
      continue;
    }
    DrawMenu();
    ScreenResult result;
    if (Select(n, result, next) == Choice::kLeave) return result;
  }
}

Choice PlayerScreens::Select(int n, ScreenResult& result, Next& next) {
  PlayerList list(con_, n,
                  [&](PlayerAction action, int s) { return Act(action, s, result, next); });
  RunScreen(ctx_.io, list);
  return list.choice;
}

Choice PlayerScreens::Act(PlayerAction action, int s, ScreenResult& result, Next& next) {
  switch (action) {
    case PlayerAction::kQuit:
      result = EndProgram(con_, std::string(kThanks));
      return Choice::kLeave;
    case PlayerAction::kChoose:
      ClearRegion(con_, backdrop_layout::kMenuArea);
      WriteAt(con_, pl::kPleaseWait, "Please Wait..", colour::kKeyName);
      con_.SetColour(colour::kResting);
      ctx_.io.display.Show();  // seen while the player's block loads
      ctx_.players.current_player = s;
      result = GoTo(Go::kPlayerChosen);
      return Choice::kLeave;
    case PlayerAction::kCreate:
      Create(false, false);
      next = Next::kFullRedraw;
      return Choice::kRedraw;
    case PlayerAction::kEdit:
      if (auto failure = LoadPlayer(ctx_.players, ctx_.dir, s)) {
        // A rename would save tables that are not the player's.
        ShowSaveError(ctx_.io, *failure);
        next = Next::kFullRedraw;
        return Choice::kRedraw;
      }
      DrawBackdrop(con_);
      next = Edit(s);
      return Choice::kRedraw;
    case PlayerAction::kStatistics:
    case PlayerAction::kHelp:
      // Both screens leave the whole screen to be redrawn when the menu comes back.
      ctx_.player_menu_mode = PlayerMenuMode::kLaterVisit;
      result = GoTo(action == PlayerAction::kStatistics ? Go::kStatistics : Go::kHelp);
      return Choice::kLeave;
    case PlayerAction::kUp:
    case PlayerAction::kDown:
      break;
  }
  return Choice::kIgnored;
}

void PlayerScreens::DrawCreateForm(bool quit_on_escape) {
  con_.MoveTo(pl::kNamePrompt.row, pl::kNamePrompt.col);
  con_.Write("Enter a Name");
  con_.SetColour(colour::kResting);
  con_.Write(":");
  con_.SetColour(colour::kKeyName);
  con_.Write(" ");
  con_.SetColour(colour::kResting);
  WriteAt(con_, pl::kKeyboardHint, "Use the keyboard to enter a name", colour::kResting);
  WriteAt(con_, pl::kAllowedHint, "A-Z, 0-9 and Space is allowed", colour::kResting);
  con_.MoveTo(pl::kKeyCodesHint.row, pl::kKeyCodesHint.col);
  con_.WriteLine("Some KeyCodes are supported too " + GlyphText(glyph::kHeart));
  WriteAt(con_, pl::kSaveHint, "[ENTER] Save Player", colour::kResting);
  WriteAt(con_, pl::kQuitHint, quit_on_escape ? "[ESC] Quit" : "[ESC] Quit without Save",
          colour::kResting);
  DrawBox(con_, pl::kFormBox, BoxStyle::kSingle);
  // A picture larger than its place (a file changed by hand) is cut there instead
  // of wrapping onto the form.
  const ArtLines picture = LoadArtSection(ctx_.dir, "[TAVRIX=NEWPLAYER]");
  con_.SetColour(colour::kWarning);
  const int rows = std::min(picture.Count(), pl::kPictureLastRow - pl::kPicture.row + 1);
  for (int i = 1; i <= rows; ++i) {
    WriteClipped(con_, pl::kPicture.row + i - 1, pl::kPicture.col, picture[i],
                 pl::kPictureLastColumn);
  }
  con_.SetColour(colour::kResting);
}

Created PlayerScreens::Create(bool first_run, bool quit_on_escape) {
  Io& io = ctx_.io;
  con_.SetColour(colour::kResting);
  ClearRegion(con_, backdrop_layout::kMenuArea);
  WriteAt(con_, pl::kCreateTitle, "Create Player!", colour::kLabel);
  const int c = first_run ? 0 : PlayerCount(ctx_.players);
  if (c >= kMaxPlayers) {
    WriteAt(con_, pl::kRefusal, "ERROR: You cannot create more than 9 players!", colour::kWarning);
    WriteAt(con_, pl::kRefusalKey, "Press any key to exit", colour::kWarning);
    con_.SetColour(colour::kResting);
    WaitKey(io);
    return Created::kNo;
  }
  DrawCreateForm(quit_on_escape);
  std::string name;
  DrawNameField(con_, pl::kNewName, name);
  for (;;) {
    if (EnterName(io, pl::kNewName, name, false) == NameEnd::kCancel) {
      if (quit_on_escape) return Created::kQuit;
      con_.SetColour(colour::kResting);
      return Created::kNo;
    }
    const std::string trimmed(TrimBlanks(name));
    if (!trimmed.empty()) return SaveNewPlayer(first_run, c, trimmed);
  }
}

Created PlayerScreens::SaveNewPlayer(bool first_run, int count, const std::string& name) {
  const std::string today = Today(ctx_.io);
  if (first_run) {
    const std::string header = NewPlayerHeader(1, name, today);
    if (auto error = WriteFirstPlayerFile(ctx_.dir, ctx_.files, header)) {
      ShowSaveError(ctx_.io, error->Message());
      return Created::kNo;
    }
    ctx_.players.player_index.Clear();
    ctx_.players.player_index.Append(header);
    ctx_.players.current_player = 1;
    SaveOrTell(ctx_);
    ctx_.player_menu_mode = PlayerMenuMode::kLaterVisit;
    return Created::kYes;
  }
  // The tables change only once the file holds the new player.
  PlayerDb changed = ctx_.players;
  changed.player_index.Set(count + 1, NewPlayerHeader(FreePlayerId(changed), name, today));
  changed.player_index.SetCount(count + 1);
  changed.current_player = count + 1;
  changed.player_collections.Clear();
  changed.player_puzzles.Clear();
  SaveOrKeep(ctx_, changed);
  return Created::kNo;
}

void PlayerScreens::DrawEditScreen(const FieldList& fields) {
  con_.SetColour(colour::kResting);
  ClearRegion(con_, backdrop_layout::kMenuArea);
  WriteAt(con_, pl::kEditTitle, "Edit Player", colour::kLabel);
  con_.SetColour(colour::kResting);
  const int col = pl::kEditPanelColumn;
  WriteAt(con_, pl::kEditHintRow, col, "Enter up to 10 characters", colour::kResting);
  WriteKeyLabel(con_, pl::kEditSaveRow, col, "<" + GlyphText(glyph::kSingleBottomRight), "] Save");
  WriteKeyLabel(con_, pl::kEditDeleteRow, col, "F3", "] Delete Player");
  WriteKeyLabel(con_, pl::kEditQuitRow, col, "ESC", "] Quit back to Select");
  const long long play_seconds = FileNumber(fields[5]);
  con_.SetColour(colour::kKeyName);
  DrawBox(con_, pl::kDetailsBox, BoxStyle::kSingle);
  con_.SetColour(colour::kResting);
  // A longer name from the file would run over the box; the field shows its end.
  WriteAt(con_, pl::kNameRow, pl::kDetailsColumn,
          "Player name: " + fields[2].substr(0, kMaxNameLength), colour::kResting);
  // The details lie inside the box; a play time of years is cut at its border.
  const auto detail = [this](int row, const std::string& text) {
    WriteClipped(con_, row, pl::kDetailsColumn, text, pl::kDetailsLastColumn);
  };
  detail(pl::kCreatedRow, "Created on: " + DateText(fields[3]));
  detail(pl::kLastPlayedRow, "Last played: " + DateText(fields[4]));
  detail(pl::kPlayTimeRow, "Play time: " + DurationText(play_seconds));
  con_.SetColour(colour::kResting);
}

bool PlayerScreens::TellIfTaken(const std::string& name) {
  bool taken = false;
  const int count = PlayerCount(ctx_.players);
  for (int i = 1; i <= count && !taken; ++i) {
    taken = SplitField(2, '|', ctx_.players.player_index[i]) == name;
  }
  if (!taken) return false;
  WriteAt(con_, pl::kTaken, name, colour::kKeyName);
  con_.WriteLine(" Name already exists! (key..)");
  con_.SetColour(colour::kResting);
  WaitKeyPressed(ctx_.io);  // the key stays waiting; the next WaitKey drops it
  con_.MoveTo(pl::kTaken.row, pl::kTaken.col);
  con_.Write(std::string(pl::kTakenBlanks, ' '));
  return true;
}

Next PlayerScreens::Edit(int s) {
  FieldList fields;
  SplitField(1, '|', ctx_.players.player_index[s], fields);
  DrawEditScreen(fields);
  const std::string current = fields[2];
  std::string name = current;
  DrawNameField(con_, pl::kEditName, name);
  for (;;) {
    const NameEnd end = EnterName(ctx_.io, pl::kEditName, name, true);
    if (end == NameEnd::kCancel) return Next::kMenuDrawing;
    if (end == NameEnd::kDelete) {
      if (ConfirmDelete(s)) return Next::kFullRedraw;
      continue;
    }
    const std::string trimmed(TrimBlanks(name));
    if (trimmed.empty() || trimmed == current) return Next::kMenuDrawing;
    if (TellIfTaken(trimmed)) {
      name = current;
      DrawNameField(con_, pl::kEditName, name);
      continue;
    }
    PlayerDb changed = ctx_.players;
    changed.player_index.Set(s, RenamedHeader(changed.player_index[s], trimmed));
    changed.current_player = s;
    SaveOrKeep(ctx_, changed);
    return Next::kMenuDrawing;
  }
}

void PlayerScreens::BlankDeleteRows(int rows, int blanks) {
  for (int row = pl::kDeleteRow; row < pl::kDeleteRow + rows; ++row) {
    con_.MoveTo(row, pl::kDeleteColumn);
    con_.Write(std::string(static_cast<std::size_t>(blanks), ' '));
  }
}

bool PlayerScreens::ConfirmDelete(int s) {
  Io& io = ctx_.io;
  const auto line = [this](int k, std::string_view text) {
    WriteAt(con_, pl::kDeleteRow + k, pl::kDeleteColumn, text, colour::kWarning);
  };
  if (PlayerCount(ctx_.players) == 1) {
    line(0, "Cannot delete the only player!");
    line(1, "Any key to continue");
    con_.SetColour(colour::kResting);
    WaitKey(io);
    BlankDeleteRows(2, pl::kRefusalBlanks);
    return false;
  }
  line(0, "Are you sure you want to DELETE this player?");
  line(1, "!ALL STATS AND RECORDS FOR THIS PLAYER WILL BE LOST!");
  line(2, "Press 'K' to DELETE - any other key cancels");
  const std::string key = WaitKey(io);
  if (key == "K" || key == "k") {
    ctx_.players.current_player = s;
    if (auto error = DeletePlayer(ctx_.players, ctx_.dir, ctx_.files)) {
      ShowSaveError(io, error->Message());
    }
    return true;
  }
  con_.SetColour(colour::kResting);
  BlankDeleteRows(3, pl::kConfirmBlanks);
  return false;
}

}  // namespace

ScreenResult PlayerSelectMenu(PlayerMenuContext& ctx) { return PlayerScreens(ctx).Run(); }

}  // namespace tavrix
