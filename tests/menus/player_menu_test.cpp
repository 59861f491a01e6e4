// The player select menu and its create, edit and delete screens, driven by
// scripted keys against a temporary folder.
#include "menus/player_menu.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>

#include "console/draw.h"
#include "console/keys.h"
#include "data/fields.h"
#include "data/line_reader.h"
#include "support/failing_ops.h"
#include "support/testkit.h"

namespace tavrix {
namespace {

using testing::Cells;
using testing::ScreenDump;

// Builds one player block as the file stores it: the header fields are tag, name, created, last
// played and play time, with dates as day, month, year and time in seconds. The edit screen test
// reads 02012026 back as 2 Jan 2026 and 65 as 1m 5s, so changing these values changes what other
// tests expect.
std::string Block(int id, const std::string& name) {
  const std::string n = std::to_string(id);
  return "[P" + n + "|" + name + "|01012026|02012026|65|3|1|2]\r\n{COLLECTIONS}\r\n" +
         "{/COLLECTIONS}\r\n{PUZZLES}\r\n{/PUZZLES}\r\n[/P" + n + "]\r\n";
}

using testing::FailingOps;
using Step = testing::FailingOps::Step;

// Gives each test its own folder, scripted keys and player list. Members are built in declaration
// order, so the context comes last, after everything it is built from. Tests assign mode after
// that and the menu still sees the new value, and its own changes to mode can be read back.
struct PlayerMenuTest : ::testing::Test {
  testing::TestIo t;
  testing::TempDir dir;
  DataDir data{dir.Path()};
  FailingOps files;
  PlayerDb db;
  PlayerMenuMode mode = PlayerMenuMode::kLaterVisit;
  PlayerMenuContext ctx{t.io, data, files, db, mode};

  // The fixed date is 5 February 2026, which is why players created in these tests carry 05022026
  // in both date fields.
  void SetUp() override { t.clock.Set(2026, 2, 5, 10 * 3600); }
  // A database file with the given players, loaded as start-up would.
  void Players(const std::vector<std::pair<int, std::string>>& players) {
    std::string file;
    for (const auto& [id, name] : players) file += Block(id, name);
    // Replaces the whole file, so a test may call this again to start over with other players.
    dir.Write("PLAYER.DAT", file);
    LineReader reader(dir.Path() / "PLAYER.DAT");
    LoadPlayerIndex(db, reader);
  }
  // Runs the menu: the chosen player's index, 0 when it comes back for another
  // call (after the first-run form), -1 when the script ran out first, -2 when it
  // leads anywhere else.
  int Run() {
    // The script throws when the menu asks for a key and none is left. The screen then stands as
    // it was while waiting, so most screen checks follow a result of -1. The next call enters the
    // menu from its start, not at the place where the last one stopped.
    try {
      const ScreenResult r = PlayerSelectMenu(ctx);
      // This is the position in the list, not the id in the file: the create test gets 4 for the
      // player whose tag is P3.
      if (r.go == Go::kPlayerChosen) return db.current_player;
      return r.go == Go::kPlayerSelect ? 0 : -2;
    } catch (const testing::ScriptEnded&) {
      return -1;
    }
  }
  // The closing message when the menu ends the program.
  std::string Exit() {
    // A script that runs out falls through to the same text as a wrong destination, so a caller
    // comparing messages fails in both cases.
    try {
      const ScreenResult r = PlayerSelectMenu(ctx);
      if (r.go == Go::kExit) return r.exit.message;
    } catch (const testing::ScriptEnded&) {
    }
    return "(no exit)";
  }
  const Console& con() const { return t.screen; }
};

TEST_F(PlayerMenuTest, FirstRunFormWritesTheSixLineDatabase) {
  dir.Write("GRAPHICS.DAT", "[TAVRIX=NEWPLAYER]\r\n(o o)\r\n [_]\r\n[/TAVRIX=NEWPLAYER]\r\n");
  // The test draws the banner itself, so the check further down can tell whether the form leaves
  // those rows alone.
  DrawLogo(t.screen, 2, 19);
  mode = PlayerMenuMode::kNoDatabase;
  // The blanks around the name are part of the test: the field shows them as typed, while the
  // saved header holds the trimmed name.
  t.keys.Type(" Ann ").Keys({Key::kEnter});
  EXPECT_EQ(Run(), 0);
  // The menu moves the mode on itself once the database exists, so the next call lists players
  // instead of showing the form again.
  EXPECT_EQ(mode, PlayerMenuMode::kLaterVisit);
  EXPECT_EQ(dir.Read("PLAYER.DAT"),
            "[P1|Ann|05022026|05022026|0|0|0|0]\r\n{COLLECTIONS}\r\n{/COLLECTIONS}\r\n"
            "{PUZZLES}\r\n{/PUZZLES}\r\n[/P1]\r\n");
  // A save goes through PLAYER.TMP and ends by renaming it to PLAYER.DAT, so a finished save
  // leaves no temporary file.
  EXPECT_FALSE(dir.Exists("PLAYER.TMP"));
  // The form stands under the banner, which stays visible.
  EXPECT_EQ(Cells(con(), 2, 19, 61), LogoLine(1)) << ScreenDump(con());
  EXPECT_EQ(Cells(con(), 11, 5, 18), "Create Player!");
  EXPECT_EQ(con().At(11, 5).fg, 9);
  EXPECT_EQ(Cells(con(), 13, 5, 17), "Enter a Name:");
  // The inverted field starts one column before the name, at 18, and ends at 28, which leaves
  // exactly ten columns, 19 to 28, for the ten characters a name may have.
  EXPECT_EQ(con().At(13, 18), (Cell{' ', 0, 7}));
  EXPECT_EQ(Cells(con(), 13, 19, 28), " Ann      ");
  EXPECT_EQ(con().At(13, 28), (Cell{' ', 0, 7}));
  EXPECT_EQ(Cells(con(), 19, 5, 37), "Some KeyCodes are supported too ♥");
  EXPECT_EQ(Cells(con(), 22, 5, 14), "[ESC] Quit");
  EXPECT_EQ(Cells(con(), 22, 15, 20), "      ");
  EXPECT_EQ(Cells(con(), 15, 3, 3), "┌");
  EXPECT_EQ(Cells(con(), 24, 40, 40), "┘");
  EXPECT_EQ(Cells(con(), 9, 62, 66), "(o o)");
  EXPECT_EQ(con().At(9, 62).fg, 10);
  // The leading blank of the picture's second line is kept, otherwise its parts would no longer
  // line up.
  EXPECT_EQ(Cells(con(), 10, 62, 65), " [_]");
}

TEST_F(PlayerMenuTest, EscapeOnTheFirstRunFormQuitsAndWritesNothing) {
  mode = PlayerMenuMode::kNoDatabase;
  // Letters are typed before Escape so that the test covers leaving a half-filled form, not just
  // an empty one.
  t.keys.Type("Bo").Keys({Key::kEscape});
  EXPECT_EQ(Exit(), "Quitting - you need to create a player to use Tavrix");
  EXPECT_FALSE(dir.Exists("PLAYER.DAT"));
  EXPECT_FALSE(dir.Exists("PLAYER.TMP"));
}

TEST_F(PlayerMenuTest, NameRulesOnTheForm) {
  mode = PlayerMenuMode::kNoDatabase;
  // Eleven characters: the last is ignored; "|", "[", "]" and extended keys never
  // enter; "{" and a heart (Ctrl+C) do; Backspace on an empty name does nothing.
  t.keys.Keys({Key::kBackspace, "|", "[", "]", Key::kUp, Key::kF3, "\x03", "{"})
      .Type("abcdefghij")
      .Keys({Key::kBackspace, Key::kBackspace, "Z", Key::kEnter});
  EXPECT_EQ(Run(), 0);
  // The heart, the brace and a to h fill the ten places, so i and j are dropped. Two Backspaces
  // then take h and g, and Z follows f, giving nine characters. Had i and j been kept, Backspace
  // would have removed those instead.
  EXPECT_EQ(SplitField(2, '|', db.player_index[1]), "\x03{abcdefZ");

  // The second half needs its own screen, folder, list and mode, because the first half has
  // already created a player in the shared ones.
  testing::TestIo blank;
  PlayerDb db2;
  PlayerMenuMode mode2 = PlayerMenuMode::kNoDatabase;
  testing::TempDir dir2;
  DataDir data2{dir2.Path()};
  PlayerMenuContext ctx2{blank.io, data2, files, db2, mode2};
  blank.keys.Type("   ").Keys({Key::kEnter});  // blanks only: nothing saved, still waiting
  // The menu is called directly here because Run() is tied to the fixture's own context.
  EXPECT_THROW(PlayerSelectMenu(ctx2), testing::ScriptEnded);
  EXPECT_FALSE(dir2.Exists("PLAYER.DAT"));
}

// The terminal's interrupt key as the terminal layer gives it: character 3 while
// a name field reads keys, Escape everywhere else.
class InterruptKeyboard : public Keyboard {
 public:
  static inline const std::string kCtrlC = "(Ctrl+C)";  // in the script
  explicit InterruptKeyboard(testing::ScriptedKeyboard& keys) : keys_(keys) {}
  std::string ReadKey() override { return Typed(keys_.ReadKey()); }
  Event ReadEvent() override {
    Event e = keys_.ReadEvent();
    if (e.IsKey()) e.key = Typed(e.key);
    return e;
  }
  bool WaitForInput(double timeout) override { return keys_.WaitForInput(timeout); }
  bool DropStaleKey(double age) override { return keys_.DropStaleKey(age); }
  void SetTextEntry(bool on) override { text_entry_ = on; }

 private:
  std::string Typed(const std::string& key) const {
    if (key != kCtrlC) return key;
    return text_entry_ ? "\x03" : Key::kEscape;
  }
  testing::ScriptedKeyboard& keys_;
  bool text_entry_ = false;
};

// Ctrl+C types the heart into the name on the first-run form, the create form and
// the edit form; in the menu it is Escape.
TEST_F(PlayerMenuTest, CtrlCTypesTheHeartInNameFields) {
  InterruptKeyboard keys(t.keys);
  Io io{t.screen, keys, t.clock, t.random, t.sound, t.display};
  PlayerMenuContext menu{io, data, files, db, mode};
  const std::string ctrl_c = InterruptKeyboard::kCtrlC;
  const std::string heart =
      "Cy\x03"
      "0123456";
  struct Case {
    const char* what;
    bool first_run;
    std::vector<std::string> keys;  // up to the name field
    std::string stored;             // the header line of the player made or renamed
  } cases[] = {
      {"the first-run form", true, {}, "[P1|" + heart + "|05022026|05022026|0|0|0|0]"},
      {"the create form", false, {Key::kF1}, "[P2|" + heart + "|05022026|05022026|0|0|0|0]"},
      {"the edit form",
       false,
       {Key::kF2, Key::kBackspace, Key::kBackspace, Key::kBackspace},
       "[P1|" + heart + "|01012026|02012026|65|3|1|2]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.first_run) {
      std::filesystem::remove(dir.Path() / "PLAYER.DAT");
      db = PlayerDb{};
      mode = PlayerMenuMode::kNoDatabase;
    } else {
      Players({{1, "Ann"}});
      mode = PlayerMenuMode::kLaterVisit;
    }
    for (const std::string& k : c.keys) t.keys.Keys({k});
    t.keys.Type("Cy").Keys({ctrl_c}).Type("0123456789X").Keys({Key::kEnter});
    try {
      PlayerSelectMenu(menu);
    } catch (const testing::ScriptEnded&) {
    }
    const std::string file = dir.Read("PLAYER.DAT");
    EXPECT_NE(file.find(c.stored + "\r\n"), std::string::npos) << file;
  }
  // In the menu itself Ctrl+C is Escape: the program ends.
  Players({{1, "Ann"}});
  mode = PlayerMenuMode::kLaterVisit;
  t.keys.Keys({ctrl_c});
  EXPECT_EQ(PlayerSelectMenu(menu).go, Go::kExit);
}

TEST_F(PlayerMenuTest, MenuListsPlayersAndMovesTheMarkerWithWrap) {
  // The ids skip 3 on purpose: rows follow the order in the file, so id 4 stands on the third row.
  Players({{1, "Ann"}, {2, "Bob"}, {4, "Cy"}});
  mode = PlayerMenuMode::kTitleShown;
  t.keys.Keys({Key::kUp});  // from the first to the last
  EXPECT_EQ(Run(), -1);
  EXPECT_EQ(Cells(con(), 11, 10, 27), "Player Select Menu") << ScreenDump(con());
  EXPECT_EQ(con().At(11, 10).fg, 9);
  EXPECT_EQ(Cells(con(), 13, 10, 16), "[ ] Ann");
  EXPECT_EQ(Cells(con(), 14, 10, 16), "[ ] Bob");
  EXPECT_EQ(Cells(con(), 15, 10, 15), "[►] Cy");
  EXPECT_EQ(Cells(con(), 13, 48, 65), "[↑↓] Select Player");
  // The arrows between the brackets are inverted while the bracket after them has normal colours,
  // so the highlight covers the key name alone. Code 24 is the up arrow.
  EXPECT_EQ(con().At(13, 49), (Cell{24, 0, 7}));
  EXPECT_EQ(con().At(13, 51), (Cell{']', 7, 0}));
  EXPECT_EQ(Cells(con(), 21, 48, 64), "[ESC] Exit to DOS");
  EXPECT_EQ(Cells(con(), 11, 46, 46), "╔");
  EXPECT_EQ(Cells(con(), 23, 77, 77), "╝");

  // Every case starts with the marker on row 13. Two downs reach 15, "2" then "w" goes down and
  // back to 13, "8" wraps up to 15, and keys without a meaning in the list leave the marker at 13.
  for (auto [keys, row] :
       std::vector<std::pair<std::vector<std::string>, int>>{{{Key::kDown}, 14},
                                                             {{"s", "S"}, 15},
                                                             {{"2", "w"}, 13},
                                                             {{"8"}, 15},
                                                             {{"x", Key::kF3}, 13}}) {
    testing::TestIo other;
    PlayerMenuContext c{other.io, data, files, db, mode};
    for (const auto& k : keys) other.keys.Keys({k});
    EXPECT_THROW(PlayerSelectMenu(c), testing::ScriptEnded);
    for (int r = 13; r <= 15; ++r) {
      // Code 16 is the marker glyph. Checking all three rows also catches an old marker that was
      // not wiped when it moved.
      EXPECT_EQ(other.screen.CharAt(r, 11), r == row ? 16 : ' ') << keys[0] << " row " << r;
    }
  }
}

// Names longer than ten characters come only from a file changed by hand: in the
// list they stop short of the key panel and never run on into the next rows.
TEST_F(PlayerMenuTest, AnOverlongNameInTheListStopsBeforeTheKeyPanel) {
  Players({{1, std::string(40, 'L')}, {2, std::string(60000, 'M')}, {3, "Cy"}});
  mode = PlayerMenuMode::kTitleShown;
  EXPECT_EQ(Run(), -1);
  EXPECT_EQ(Cells(con(), 13, 14, 44), std::string(31, 'L')) << ScreenDump(con());
  EXPECT_EQ(Cells(con(), 14, 14, 44), std::string(31, 'M'));
  for (int row = 13; row <= 14; ++row) {
    EXPECT_EQ(con().CharAt(row, 45), ' ') << row;
    EXPECT_EQ(Cells(con(), row, 46, 46), "║") << row;
  }
  EXPECT_EQ(Cells(con(), 15, 10, 17), "[ ] Cy  ");
  EXPECT_EQ(Cells(con(), 13, 48, 65), "[↑↓] Select Player");
  EXPECT_EQ(Cells(con(), 16, 2, 45), std::string(44, ' '));
}

TEST_F(PlayerMenuTest, EnterChoosesThePlayerAndShowsPleaseWait) {
  Players({{1, "Ann"}, {2, "Bob"}});
  mode = PlayerMenuMode::kTitleShown;
  t.keys.Keys({Key::kDown, Key::kEnter});
  EXPECT_EQ(Run(), 2);
  EXPECT_EQ(Cells(con(), 11, 2, 14), "Please Wait..");
  EXPECT_EQ(con().At(11, 2), (Cell{'P', 0, 7}));
  // The list rows must be wiped from border to border, columns 2 to 79, so that no player names
  // remain beside the waiting message.
  EXPECT_EQ(Cells(con(), 14, 2, 79), std::string(78, ' '));
  // The message is drawn in inverted colours, and the normal foreground has to be back for
  // whatever is printed next.
  EXPECT_EQ(con().Foreground(), 7);
}

TEST_F(PlayerMenuTest, OnlyNinePlayersAreListed) {
  std::vector<std::pair<int, std::string>> ten;
  for (int i = 1; i <= 10; ++i) ten.emplace_back(i, "N" + std::to_string(i));
  Players(ten);
  mode = PlayerMenuMode::kTitleShown;
  // Up from the first row wraps to the last row listed. Landing on 9 instead of 10 shows that the
  // tenth player in the file cannot be reached.
  t.keys.Keys({Key::kUp, Key::kEnter});
  EXPECT_EQ(Run(), 9);
}

TEST_F(PlayerMenuTest, EscapeSaysGoodbye) {
  Players({{1, "Ann"}});
  t.keys.Keys({Key::kEscape});
  EXPECT_EQ(Exit(), "Thank you for playing Tavrix Text-Mode Edition");
}

TEST_F(PlayerMenuTest, CreateTakesTheSmallestFreeIdAndAppendsTheBlock) {
  Players({{1, "Ann"}, {2, "Bob"}, {4, "Cy"}});
  // Ids 1, 2 and 4 are taken, so the new player gets 3, yet its block goes to the end and it is
  // fourth in the list. The marker is back on the first row after the save, hence three downs. The
  // name Ann is already in use, which creating allows, unlike renaming.
  t.keys.Keys({Key::kF1})
      .Type("Ann")
      .Keys({Key::kEnter, Key::kDown, Key::kDown, Key::kDown, Key::kEnter});
  EXPECT_EQ(Run(), 4);
  // Entry 0 of the index holds the number of players as text, and the header lines follow from
  // entry 1.
  EXPECT_EQ(db.player_index[0], "4");
  EXPECT_EQ(db.player_index[4], "[P3|Ann|05022026|05022026|0|0|0|0]");
  EXPECT_EQ(dir.Read("PLAYER.DAT"), Block(1, "Ann") + Block(2, "Bob") + Block(4, "Cy") +
                                        "[P3|Ann|05022026|05022026|0|0|0|0]\r\n{COLLECTIONS}\r\n"
                                        "{/COLLECTIONS}\r\n{PUZZLES}\r\n{/PUZZLES}\r\n[/P3]\r\n");
  // A full redraw came first: the banner is back above the menu.
  EXPECT_EQ(Cells(con(), 2, 19, 61), LogoLine(1));
}

TEST_F(PlayerMenuTest, CreateRefusesATenthPlayer) {
  std::vector<std::pair<int, std::string>> nine;
  for (int i = 1; i <= 9; ++i) nine.emplace_back(i, "N" + std::to_string(i));
  Players(nine);
  const std::string before = dir.Read("PLAYER.DAT");
  t.keys.Keys({Key::kF1});
  EXPECT_EQ(Run(), -1);
  EXPECT_EQ(Cells(con(), 17, 5, 49), "ERROR: You cannot create more than 9 players!");
  EXPECT_EQ(con().At(17, 5).fg, 10);
  EXPECT_EQ(Cells(con(), 18, 5, 25), "Press any key to exit");
  // This call opens the list afresh, where "q" does nothing and Enter picks the first player. It
  // shows that the refusal left the menu usable.
  t.keys.Keys({"q", Key::kEnter});
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(dir.Read("PLAYER.DAT"), before);
}

TEST_F(PlayerMenuTest, EditScreenShowsThePlayer) {
  Players({{1, "Ann"}, {2, "Bob"}});
  t.keys.Keys({Key::kDown, Key::kF2});
  EXPECT_EQ(Run(), -1);
  EXPECT_EQ(Cells(con(), 11, 9, 19), "Edit Player") << ScreenDump(con());
  // The name is padded to the full ten columns, 22 to 31, so the inverted field keeps its width
  // whatever the name's length.
  EXPECT_EQ(Cells(con(), 15, 9, 31), "Player name: Bob       ");
  EXPECT_EQ(con().At(15, 22), (Cell{'B', 0, 7}));
  EXPECT_EQ(Cells(con(), 16, 9, 30), "Created on: 1 Jan 2026");
  EXPECT_EQ(Cells(con(), 17, 9, 31), "Last played: 2 Jan 2026");
  EXPECT_EQ(Cells(con(), 18, 9, 24), "Play time: 1m 5s");
  EXPECT_EQ(con().At(13, 7), (Cell{218, 0, 7}));
  EXPECT_EQ(Cells(con(), 17, 50, 58), "[<┘] Save");
  EXPECT_EQ(Cells(con(), 19, 50, 74), "[ESC] Quit back to Select");
  EXPECT_EQ(Cells(con(), 2, 19, 61), LogoLine(1));
}

TEST_F(PlayerMenuTest, AnOverlongNameFromTheFileStaysInsideTheField) {
  Players({{1, "Bartholomew Jones"}});
  t.keys.Keys({Key::kF2, Key::kBackspace});
  EXPECT_EQ(Run(), -1);
  // Backspace leaves "Bartholomew Jone", 16 characters, and the field shows the last ten of them.
  // Showing the tail keeps the place where the user is typing in view.
  EXPECT_EQ(Cells(con(), 15, 22, 31), "lomew Jone") << ScreenDump(con());
  EXPECT_EQ(con().At(15, 31).bg, 7);
}

TEST_F(PlayerMenuTest, RenameRefusesAnotherPlayersNameThenSaves) {
  Players({{1, "Ann"}, {2, "Bob"}});
  const std::vector<std::string> to_bob = {
      Key::kF2, Key::kBackspace, Key::kBackspace, Key::kBackspace, "B", "o", "b", Key::kEnter};
  for (const auto& k : to_bob) t.keys.Keys({k});
  EXPECT_EQ(Run(), -1);  // stopped while the message waits for a key
  EXPECT_EQ(Cells(con(), 23, 10, 41), "Bob Name already exists! (key..)") << ScreenDump(con());
  EXPECT_EQ(con().At(23, 10).bg, 7);

  // The key that ends the message is not typed into the name; the field shows the
  // current name again, and the next try is judged against it.
  for (const auto& k : to_bob) t.keys.Keys({k});
  // The "z" only dismisses the message. Backspace then turns Ann into An, and "na" makes Anna. Had
  // the "z" gone into the field, the result would have been Annna.
  t.keys.Keys({"z", Key::kBackspace}).Type("na").Keys({Key::kEnter});
  EXPECT_EQ(Run(), -1);
  // A rename changes the second field alone: dates, play time and the counters after it are
  // carried over.
  EXPECT_EQ(db.player_index[1], "[P1|Anna|01012026|02012026|65|3|1|2]");
  EXPECT_EQ(dir.Read("PLAYER.DAT"),
            "[P1|Anna|01012026|02012026|65|3|1|2]\r\n{COLLECTIONS}\r\n{/COLLECTIONS}\r\n"
            "{PUZZLES}\r\n{/PUZZLES}\r\n[/P1]\r\n" +
                Block(2, "Bob"));
  // The row of the message must be blank again, since the box around it is not the message's to
  // keep.
  EXPECT_EQ(Cells(con(), 23, 10, 45), std::string(36, ' '));
}

TEST_F(PlayerMenuTest, RenameToTheSameNameOrOnlyBlanksSavesNothing) {
  Players({{1, "Ann"}, {2, "Bob"}});
  const std::string before = dir.Read("PLAYER.DAT");
  // The name becomes "Ann " with a trailing blank, which trims back to the current name, so there
  // is nothing to save.
  t.keys.Keys({Key::kF2, " ", Key::kEnter});
  t.keys.Keys({Key::kF2}).Keys({Key::kBackspace, Key::kBackspace, Key::kBackspace, Key::kEnter});
  t.keys.Keys({Key::kF2}).Keys({Key::kBackspace, Key::kBackspace, Key::kBackspace}).Type("ANN");
  // The first Enter saves ANN and returns to the list, the second chooses the player there, which
  // is why the run ends with 1.
  t.keys.Keys({Key::kEnter, Key::kEnter});
  EXPECT_EQ(Run(), 1);
  EXPECT_NE(dir.Read("PLAYER.DAT"), before);  // a change of case is a new name
  EXPECT_EQ(SplitField(2, '|', db.player_index[1]), "ANN");
}

TEST_F(PlayerMenuTest, EachStepOfTheEditScreenSavesOnlyWhenItShould) {
  // The rows below run in order on this one database, each starting from what the row before left.
  // After ANN is saved, the two deletes each take the second player: first Bob, then Cy, so ANN
  // and Di remain. Reordering rows changes the final file.
  Players({{1, "Ann"}, {2, "Bob"}, {3, "Cy"}, {4, "Di"}});
  const std::string bs = Key::kBackspace;
  struct Row {
    const char* what;
    std::vector<std::string> keys;
    bool saves;
  } rows[] = {
      {"a blank added", {Key::kF2, " ", Key::kEnter}, false},
      {"the name between blanks",
       {Key::kF2, bs, bs, bs, " ", "A", "n", "n", " ", Key::kEnter},
       false},
      {"the name emptied", {Key::kF2, bs, bs, bs, Key::kEnter}, false},
      {"blanks only", {Key::kF2, bs, bs, bs, " ", " ", " ", Key::kEnter}, false},
      {"the same name typed again", {Key::kF2, bs, "n", Key::kEnter}, false},
      {"a new name left with Escape", {Key::kF2, bs, bs, bs, "Z", "o", "e", Key::kEscape}, false},
      {"another player's name",
       {Key::kF2, bs, bs, bs, "B", "o", "b", Key::kEnter, "x", Key::kEscape},
       false},
      {"delete cancelled", {Key::kF2, Key::kF3, "n", Key::kEscape}, false},
      {"another case", {Key::kF2, bs, bs, bs, "A", "N", "N", Key::kEnter}, true},
      {"delete with capital K", {Key::kDown, Key::kF2, Key::kF3, "K"}, true},
      {"delete with small k", {Key::kDown, Key::kF2, Key::kF3, "k"}, true},
  };
  for (const auto& row : rows) {
    const std::string before = dir.Read("PLAYER.DAT");
    // Each save ends in one rename, so counting renames also catches a save that writes identical
    // contents, which comparing the file alone would miss.
    const int saves_before = files.Renames();
    for (const auto& k : row.keys) t.keys.Keys({k});
    Run();
    // Seeing the list title proves that the row's keys led back to the menu. A script that stopped
    // inside the edit screen would otherwise pass as one that saved nothing.
    EXPECT_EQ(Cells(con(), 11, 10, 27), "Player Select Menu") << row.what << ScreenDump(con());
    EXPECT_EQ(files.Renames() - saves_before, row.saves ? 1 : 0) << row.what;
    EXPECT_EQ(dir.Read("PLAYER.DAT") != before, row.saves) << row.what;
  }
  EXPECT_EQ(dir.Read("PLAYER.DAT"),
            "[P1|ANN|01012026|02012026|65|3|1|2]\r\n{COLLECTIONS}\r\n{/COLLECTIONS}\r\n"
            "{PUZZLES}\r\n{/PUZZLES}\r\n[/P1]\r\n" +
                Block(4, "Di"));
}

TEST_F(PlayerMenuTest, DeleteAfterKButNeverTheOnlyPlayer) {
  Players({{1, "Ann"}, {2, "Bob"}, {3, "Cy"}});
  // Any key but K cancels, and the edit screen stays open, so the run stops there waiting for the
  // next key.
  t.keys.Keys({Key::kDown, Key::kF2, Key::kF3, "n"});
  EXPECT_EQ(Run(), -1);
  EXPECT_EQ(Cells(con(), 24, 5, 47), std::string(43, ' '));  // cancelled: message gone
  t.keys.Keys({Key::kDown, Key::kF2, Key::kF3, "k", Key::kDown, Key::kEnter});
  // Deleting Bob leaves Ann and Cy with the marker back on Ann, so one Down reaches Cy at 2. Had
  // the marker stayed on the second row, Down would have wrapped to 1.
  EXPECT_EQ(Run(), 2);
  EXPECT_EQ(db.player_index[0], "2");
  // The remaining players keep their ids: Cy moves up to the second place but is still P3 in the
  // file.
  EXPECT_EQ(SplitField(1, '|', db.player_index[2]), "[P3");
  EXPECT_EQ(dir.Read("PLAYER.DAT"), Block(1, "Ann") + Block(3, "Cy"));

  Players({{5, "Solo"}});
  t.keys.Keys({Key::kF2, Key::kF3});
  EXPECT_EQ(Run(), -1);
  EXPECT_EQ(Cells(con(), 22, 5, 34), "Cannot delete the only player!");
  EXPECT_EQ(Cells(con(), 23, 5, 23), "Any key to continue");
  // The "x" ends the message, Escape leaves the edit screen and Enter picks the player, who is
  // still there.
  t.keys.Keys({Key::kF2, Key::kF3, "x", Key::kEscape, Key::kEnter});
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(dir.Read("PLAYER.DAT"), Block(5, "Solo"));
}

TEST_F(PlayerMenuTest, AFailedSaveIsShownAndTheOldFileKept) {
  // One case for each step of a save. The first three steps work on the temporary file and name it
  // in the message, while a failed rename names PLAYER.DAT, the file that could not be replaced.
  struct Case {
    Step step;
    int error;
    const char* message;
  } cases[] = {
      {Step::kOpen, EROFS, "Cannot save PLAYER.TMP: Read-only file system"},
      {Step::kWrite, ENOSPC, "Cannot save PLAYER.TMP: No space left on device"},
      {Step::kSync, EIO, "Cannot save PLAYER.TMP: Input/output error"},
      {Step::kRename, ENOSPC, "Cannot save PLAYER.DAT: No space left on device"},
  };
  for (const auto& c : cases) {
    Players({{1, "Ann"}});
    const std::string before = dir.Read("PLAYER.DAT");
    // Only the next such step fails, so it must be set right before the run whose save it is meant
    // to hit.
    files.FailNext(c.step, c.error);
    t.keys.Keys({Key::kF1}).Type("Bea").Keys({Key::kEnter});
    EXPECT_EQ(Run(), -1);
    // The message starts at column 3, so its last column is 2 plus its length. Counting bytes
    // works because these messages are plain ASCII.
    EXPECT_EQ(Cells(con(), 24, 3, 2 + static_cast<int>(std::string(c.message).size())), c.message)
        << ScreenDump(con());
    EXPECT_EQ(con().At(24, 3).bg, 4);
    EXPECT_EQ(dir.Read("PLAYER.DAT"), before) << c.message;
    // A failed save must clear away its temporary file, whether it failed before, during or after
    // writing.
    EXPECT_FALSE(dir.Exists("PLAYER.TMP")) << c.message;
    // The menu shows what the file holds: no new player.
    t.keys.Keys({" "});
    EXPECT_EQ(Run(), -1);
    EXPECT_EQ(Cells(con(), 13, 10, 16), "[►] Ann");
    EXPECT_EQ(Cells(con(), 14, 10, 16), "       ") << ScreenDump(con());
    // With one player, Down wraps onto the same row, so Enter gives 1. A leftover Bea in memory
    // would make it 2.
    t.keys.Keys({Key::kDown, Key::kEnter});
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(db.player_index.Count(), 1);
  }
}

TEST_F(PlayerMenuTest, AFailedRenameLeavesTheOldNameInTheMenu) {
  Players({{1, "Ann"}, {2, "Bob"}});
  const std::string before = dir.Read("PLAYER.DAT");
  files.FailNext(Step::kWrite, ENOSPC);
  t.keys.Keys({Key::kF2, Key::kBackspace, Key::kBackspace, Key::kBackspace}).Type("Eve");
  t.keys.Keys({Key::kEnter});
  EXPECT_EQ(Run(), -1);
  EXPECT_EQ(Cells(con(), 24, 3, 49), "Cannot save PLAYER.TMP: No space left on device")
      << ScreenDump(con());
  t.keys.Keys({" "});
  EXPECT_EQ(Run(), -1);
  EXPECT_EQ(Cells(con(), 13, 10, 16), "[►] Ann") << ScreenDump(con());
  // The index in memory must still hold the old header too. Otherwise the list would show a name
  // that the file does not have, and a later save could write it.
  EXPECT_EQ(db.player_index[1], "[P1|Ann|01012026|02012026|65|3|1|2]");
  EXPECT_EQ(dir.Read("PLAYER.DAT"), before);
}

// The edit screen of a player whose block cannot be read is not opened: a rename
// there would save the player without its records.
TEST_F(PlayerMenuTest, APlayerThatCannotBeReadIsNotEdited) {
  Players({{1, "Ann"}});
  std::filesystem::remove(dir.Path() / "PLAYER.DAT");
  // The index is already loaded, so the list still shows Ann, but reading her block now fails
  // because a directory stands in the file's place.
  std::filesystem::create_directory(dir.Path() / "PLAYER.DAT");
  t.keys.Keys({Key::kF2});
  EXPECT_EQ(Run(), -1);
  EXPECT_EQ(Cells(con(), 24, 3, 40), "Cannot read PLAYER.DAT: Is a directory") << ScreenDump(con());
  EXPECT_NE(Cells(con(), 11, 9, 19), "Edit Player");
  // After the error the menu goes on working: the blank and "x" do nothing and Enter still chooses
  // the player.
  t.keys.Keys({" "}).Type("x").Keys({Key::kEnter});
  EXPECT_EQ(Run(), 1);
  EXPECT_NE(Cells(con(), 11, 9, 19), "Edit Player");
}

TEST_F(PlayerMenuTest, AnOverlongNameLeavesTheEditBoxBorderWhole) {
  Players({{1, "Bartholomew Jones"}});
  t.keys.Keys({Key::kF2});
  EXPECT_EQ(Run(), -1);
  // The name field ends at column 31 and the box border stands at 35. No Backspace is pressed
  // here, so this covers the first drawing of the name, before any editing.
  EXPECT_EQ(Cells(con(), 15, 32, 34), "   ") << ScreenDump(con());
  EXPECT_EQ(con().At(15, 35), (Cell{179, 0, 7}));
  EXPECT_EQ(Cells(con(), 15, 36, 49), std::string(14, ' '));
}

TEST_F(PlayerMenuTest, LettersStandInForTheFunctionKeys) {
  // Terminals that keep F1, F2, F5 or F10 for themselves: N, E, R, and H or ?
  // (capital and small) do the same in the player select menu.
  Players({{1, "Ann"}, {2, "Bob"}});
  struct Opens {
    std::string key, title;  // the screen it opens (waiting there for a key)
    int col;
  } screens[] = {{"N", "Create Player!", 5},
                 {"n", "Create Player!", 5},
                 {"E", "Edit Player", 9},
                 {"e", "Edit Player", 9}};
  for (const auto& c : screens) {
    testing::TestIo other;
    // The menu sets the mode to a later visit as it runs, so it has to be put back before every
    // case.
    mode = PlayerMenuMode::kTitleShown;
    PlayerMenuContext c2{other.io, data, files, db, mode};
    // Down moves the marker to Bob first, so the edit cases can tell the marked player from the
    // first one.
    other.keys.Keys({Key::kDown, c.key});
    EXPECT_THROW(PlayerSelectMenu(c2), testing::ScriptEnded) << c.key;
    EXPECT_EQ(Cells(other.screen, 11, c.col, c.col + static_cast<int>(c.title.size()) - 1), c.title)
        << c.key << "\n"
        << ScreenDump(other.screen);
    if (c.title == "Edit Player") {  // the player the marker is on
      EXPECT_EQ(Cells(other.screen, 15, 9, 24), "Player name: Bob") << c.key;
    }
  }
  struct Leads {
    std::string key;
    Go go;
  } leads[] = {{"R", Go::kStatistics},
               {"r", Go::kStatistics},
               {"H", Go::kHelp},
               {"h", Go::kHelp},
               {"?", Go::kHelp}};
  for (const auto& c : leads) {
    testing::TestIo other;
    mode = PlayerMenuMode::kTitleShown;
    PlayerMenuContext c2{other.io, data, files, db, mode};
    other.keys.Keys({Key::kDown, c.key});
    // These keys return from the menu at once, so no exception is expected, unlike the screens
    // above that wait for a key inside the call.
    EXPECT_EQ(PlayerSelectMenu(c2).go, c.go) << c.key;
    EXPECT_EQ(mode, PlayerMenuMode::kLaterVisit) << c.key;
  }
}

// A play time of years (or a huge number typed into the file) is cut at the box's
// right border instead of overwriting it.
TEST_F(PlayerMenuTest, AHugePlayTimeLeavesTheEditBoxBorderWhole) {
  // The first value is the largest signed 32-bit number, about 68 years in seconds. The second has
  // twenty digits and does not fit in 64 bits, so it also covers a number that overflows while it
  // is read.
  for (const std::string seconds : {"2147483647", "99999999999999999999"}) {
    testing::TestIo other;
    PlayerMenuContext c{other.io, data, files, db, mode};
    dir.Write("PLAYER.DAT", "[P1|Ann|01012026|01012026|" + seconds +
                                "|0|0|0]\r\n{COLLECTIONS}\r\n{/COLLECTIONS}\r\n"
                                "{PUZZLES}\r\n{/PUZZLES}\r\n[/P1]\r\n");
    LineReader reader(dir.Path() / "PLAYER.DAT");
    LoadPlayerIndex(db, reader);
    other.keys.Keys({Key::kF2});
    EXPECT_THROW(PlayerSelectMenu(c), testing::ScriptEnded);
    // Only the label is compared, since what follows depends on how the time is worded and where
    // it is cut.
    EXPECT_EQ(Cells(other.screen, 18, 9, 19), "Play time: ") << ScreenDump(other.screen);
    EXPECT_EQ(other.screen.At(18, 35), (Cell{179, 0, 7})) << seconds;
    EXPECT_EQ(Cells(other.screen, 18, 36, 49), std::string(14, ' ')) << seconds;
  }
}

// A picture in GRAPHICS.DAT too wide or too tall for its place (a file changed by
// hand) is cut at the frame: it never wraps onto the form nor scrolls the screen.
TEST_F(PlayerMenuTest, AnOversizedNewPlayerPictureStaysInsideTheFrame) {
  std::string art = "[TAVRIX=NEWPLAYER]\r\n";
  // Each line uses its own letter, so a row on the screen tells which picture line it came from.
  // There are 30 lines of 40 characters, while the place holds 16 rows of 18 columns.
  for (int i = 0; i < 30; ++i) art += std::string(40, static_cast<char>('a' + i % 26)) + "\r\n";
  dir.Write("GRAPHICS.DAT", art + "[/TAVRIX=NEWPLAYER]\r\n");
  Players({{1, "Ann"}});
  t.keys.Keys({Key::kF1});
  EXPECT_EQ(Run(), -1);
  EXPECT_EQ(Cells(con(), 11, 5, 18), "Create Player!") << ScreenDump(con());
  EXPECT_EQ(Cells(con(), 9, 62, 79), std::string(18, 'a'));
  // Row 24 is the sixteenth row from row 9, so it shows the sixteenth letter, p. The lines after
  // it are dropped.
  EXPECT_EQ(Cells(con(), 24, 62, 79), std::string(18, 'p'));
  EXPECT_EQ(Cells(con(), 15, 3, 3), "┌");
  // Blank cells left of the picture on row 10 show that the rest of the 40-character line above
  // did not wrap round.
  EXPECT_EQ(Cells(con(), 10, 1, 61), "║" + std::string(60, ' '));
  for (int row = 2; row <= 24; ++row) EXPECT_EQ(Cells(con(), row, 80, 80), "║") << row;
  // Writing past the last row would scroll the screen, and the bottom border would no longer be on
  // row 25.
  EXPECT_EQ(Cells(con(), 25, 1, 2), "╚═");
}

// A header line without a single bar (a file changed by hand): the renamed player
// keeps its tag, so the file read again lists the name the menu shows.
TEST_F(PlayerMenuTest, RenamingAHeaderWithoutBarsKeepsItsTag) {
  dir.Write("PLAYER.DAT", "[P1]\r\n" + Block(2, "Bob"));
  LineReader reader(dir.Path() / "PLAYER.DAT");
  LoadPlayerIndex(db, reader);
  // The header has no name field, so the edit field starts empty and a single Z is the whole new
  // name.
  t.keys.Keys({Key::kF2, "Z", Key::kEnter});
  EXPECT_EQ(Run(), -1);
  EXPECT_EQ(Cells(con(), 13, 14, 14), "Z") << ScreenDump(con());
  // A second list is filled from the saved file, so the checks judge what was written and not what
  // the menu holds in memory.
  PlayerDb again;
  LineReader file(dir.Path() / "PLAYER.DAT");
  LoadPlayerIndex(again, file);
  // Stops the test here if a player was lost, because the entries read next would not exist.
  ASSERT_EQ(again.player_index.Count(), 2) << dir.Read("PLAYER.DAT");
  EXPECT_EQ(SplitField(2, '|', again.player_index[1]), "Z");
  EXPECT_EQ(SplitField(2, '|', again.player_index[2]), "Bob");
}

// The mouse in the player list: a click on a player moves the marker there, a
// click on the marked player chooses them, the wheel moves the marker (wrapping as
// the arrows do); a click beside the list does nothing.
TEST(PlayerMenuMouse, ClicksAndTheWheelDoWhatTheKeysDo) {
  using K = testing::ScriptedKeyboard;
  const auto run = [](const std::function<void(K&)>& script) {
    struct Menu : PlayerMenuTest {
      void TestBody() override {}
    } m;
    m.SetUp();
    m.Players({{1, "Ann"}, {2, "Bob"}, {3, "Cy"}});
    script(m.t.keys);
    const int chosen = m.Run();
    return std::to_string(chosen) + "\n" + testing::ScreenDump(m.con());
  };
  struct Case {
    const char* what;
    std::function<void(K&)> mouse;
    std::function<void(K&)> keys;
  } cases[] = {
      {"a player clicked twice", [](K& k) { k.Click(15, 12).Click(15, 30); },
       [](K& k) {
         k.Keys({Key::kDown, Key::kDown, Key::kEnter});
       }},
      {"the wheel wraps", [](K& k) { k.Wheel(14, 12, true).Wheel(14, 12, true).Click(14, 11); },
       [](K& k) {
         k.Keys({Key::kUp, Key::kUp, Key::kEnter});
       }},
      {"beside the list, and below it", [](K& k) { k.Click(14, 9).Click(16, 12).Click(14, 46); },
       [](K&) {}},
  };
  for (const auto& c : cases) EXPECT_EQ(run(c.mouse), run(c.keys)) << c.what;
}

}  // namespace
}  // namespace tavrix
