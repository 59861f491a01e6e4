// Start-up: the display check, the title screen and the missing catalogue.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/program.h"
#include "console/draw.h"
#include "console/keys.h"
#include "data/fields.h"
#include "support/testkit.h"
#include "support/unreadable_files.h"

namespace tavrix {
namespace {

using testing::Cells;
using testing::Row;
using testing::ScreenDump;

struct StartUpTest : ::testing::Test {
  testing::TestIo t;
  testing::TempDir dir;
  DataDir data{dir.Path()};
  ProgramState state;
  PosixFileOps files;
  // A database with one player, so that start-up runs through to its end.
  void OnePlayer() { dir.Write("PLAYER.DAT", "[P1|Ann|01012026|01012026|0|0|0|0]\r\n"); }
  // Starts from the data folder d with a name typed ahead for the first-player
  // form: the start must end the program with message and status 1 instead
  // (what names the case in a failure).
  void ExpectFatalStart(testing::TestIo& io, const std::filesystem::path& d,
                        const std::string& message, const std::string& what) {
    io.keys.Type("Zoe").Keys({Key::kEnter});  // what the first-player form would take
    ProgramState s;
    DataDir data_dir(d);
    try {
      const ScreenResult end = StartUp(io.io, s, data_dir, files);
      EXPECT_EQ(end.go, Go::kExit) << what << ": start-up went on";
      EXPECT_EQ(end.exit.message, message);
      EXPECT_EQ(end.exit.status, 1);
    } catch (const testing::ScriptEnded&) {
      ADD_FAILURE() << what << ": the first-player form was shown";
    }
  }
};

TEST_F(StartUpTest, TitleScreenAtItsRowsAndColours) {
  dir.Write("TXPUZ.DAT", "[PUZZLES]\r\n[/PUZZLES]\r\n");
  OnePlayer();
  StartUp(t.io, state, data, files);
  const Console& con = t.screen;
  EXPECT_EQ(Cells(con, 1, 1, 2), "╔═") << ScreenDump(con);
  EXPECT_EQ(Cells(con, 25, 79, 80), "═╝");
  EXPECT_EQ(Cells(con, 2, 19, 61), LogoLine(1));
  EXPECT_EQ(con.At(2, 20).fg, 15);
  EXPECT_EQ(Cells(con, 9, 44, 60), "Text-Mode Edition");
  EXPECT_EQ(Cells(con, 12, 18, 63), "cross-word anagrams puzzle for DOS compatibles");
  EXPECT_EQ(Cells(con, 13, 18, 58), "   with MDA or Text-Only display adapters");
  EXPECT_EQ(con.At(12, 18), (Cell{'c', 7, 0}));
  // Corner, 27 dashes and corner make 29 cells, which is columns 26 to 54; the sides on row 17
  // must stand in those same two columns.
  EXPECT_EQ(Cells(con, 16, 26, 54), "┌" + testing::Times(27, "─") + "┐");
  EXPECT_EQ(Cells(con, 17, 26, 26), "│");
  EXPECT_EQ(Cells(con, 17, 54, 54), "│");
  EXPECT_EQ(con.CursorRow(), 17);
  EXPECT_EQ(state.player_menu_mode, PlayerMenuMode::kTitleShown);
  EXPECT_EQ(state.status_column, 48);
  EXPECT_EQ(state.tunes.sound_on, 1);
  EXPECT_FALSE(state.tunes.tune_table[11].empty());
}

TEST_F(StartUpTest, LoadingProgressIsCoveredByThePlayerDatabaseText) {
  // The "#1000" line supplies the total after the slash, while the number before it counts the
  // headers met, so ten headers show as 10/1000 and only ten are stored.
  std::string cat = "[PUZZLES]\r\n#1000\r\n";
  for (int i = 1; i <= 10; ++i) cat += "{P" + std::to_string(i) + "|1|0|0|0|0|1|0|0\r\n";
  dir.Write("TXPUZ.DAT", cat + "[/PUZZLES]\r\n");
  OnePlayer();
  StartUp(t.io, state, data, files);
  // "Load puzzles:10/1000" stood at columns 31 to 50; the last two stay visible.
  EXPECT_EQ(Cells(t.screen, 17, 27, 53), "    Player Database   00   ");
  EXPECT_EQ(state.catalogue.puzzle_headers.Count(), 10);
  // Slot 0 of the index holds the number of players as text; the player headers start at slot 1.
  EXPECT_EQ(state.players.player_index[0], "1");
}

// A display that keeps the screen as it was each time it was shown.
class SnapshotDisplay : public Display {
 public:
  explicit SnapshotDisplay(const Console& con) : con_(con) {}
  TerminalSize Size() override { return {80, 25}; }
  void Show() override { shown.push_back(con_); }
  std::vector<Console> shown;

 private:
  const Console& con_;
};

// The database text stands on the title screen only while PLAYER.DAT is read, so
// it is shown then, not left for the next screen to draw over unseen.
TEST_F(StartUpTest, PlayerDatabaseTextIsShown) {
  dir.Write("TXPUZ.DAT", "[PUZZLES]\r\n[/PUZZLES]\r\n");
  OnePlayer();
  SnapshotDisplay display{t.screen};
  Io io{t.screen, t.keys, t.clock, t.random, t.sound, display};
  ASSERT_EQ(StartUp(io, state, data, files).go, Go::kPlayerSelect);
  ASSERT_FALSE(display.shown.empty());
  const Console& last = display.shown.back();
  EXPECT_EQ(Cells(last, 17, 31, 48), "Player Database   ") << ScreenDump(last);
  EXPECT_EQ(Cells(last, 12, 18, 27), "cross-word");
}

TEST_F(StartUpTest, NoPlayerDatabaseLeadsToTheFirstPlayerForm) {
  dir.Write("TXPUZ.DAT", "[PUZZLES]\r\n[/PUZZLES]\r\n");
  // The name and Enter must be queued beforehand, since the form takes them before StartUp
  // returns.
  t.keys.Type("Zoe").Keys({Key::kEnter});
  StartUp(t.io, state, data, files);
  EXPECT_TRUE(dir.Exists("PLAYER.DAT"));
  EXPECT_EQ(SplitField(2, '|', state.players.player_index[1]), "Zoe");
  EXPECT_EQ(state.player_menu_mode, PlayerMenuMode::kLaterVisit);
  // The banner stayed, and the database text was written again over the form.
  EXPECT_EQ(Cells(t.screen, 2, 19, 61), LogoLine(1));
  EXPECT_EQ(Cells(t.screen, 17, 31, 48), "Player Database   ");
}

TEST_F(StartUpTest, MissingCatalogueEndsWithTheFatalMessage) {
  const ScreenResult end = StartUp(t.io, state, data, files);
  EXPECT_EQ(end.go, Go::kExit) << "start-up went on without a catalogue";
  EXPECT_EQ(end.exit.message, "FATAL ERROR: Cannot load TXPUZ.DAT");
  EXPECT_NE(end.exit.status, 0);
  EXPECT_EQ(Cells(t.screen, 1, 1, 34), "FATAL ERROR: Cannot load TXPUZ.DAT");
  // Row 2 would hold the first logo line if the title screen were still standing under the
  // message.
  EXPECT_EQ(Row(t.screen, 2), std::string(80, ' '));
}

TEST_F(StartUpTest, CatalogueNameMatchesInAnyCase) {
  dir.Write("txpuz.dat", "[PUZZLES]\r\n");
  OnePlayer();
  EXPECT_EQ(StartUp(t.io, state, data, files).go, Go::kPlayerSelect);
}

TEST_F(StartUpTest, SmallTerminalAsksAndGoesOnOnlyForCapitalY) {
  // An empty catalogue is enough to go on; only one that cannot be loaded is fatal.
  dir.Write("TXPUZ.DAT", "");
  OnePlayer();
  t.display.size = {40, 25};
  t.keys.Keys({"Y"});
  EXPECT_EQ(StartUp(t.io, state, data, files).go, Go::kPlayerSelect);
  EXPECT_EQ(Cells(t.screen, 12, 18, 27), "cross-word");

  for (const char* key : {"y", "n", "\x1b"}) {
    // A fresh terminal and state for each key keep one refusal from affecting the next. With 30
    // rows the height is sufficient, so the width alone raises the question.
    testing::TestIo other;
    other.display.size = {72, 30};
    other.keys.Keys({key});
    ProgramState s;
    const ScreenResult end = StartUp(other.io, s, data, files);
    EXPECT_EQ(end.go, Go::kExit) << "went on after " << key;
    EXPECT_EQ(end.exit.message, "");
    EXPECT_EQ(end.exit.status, 0);
    EXPECT_EQ(Cells(other.screen, 1, 1, 39), " 72 Tavrix requires 80 column text mode");
    EXPECT_EQ(Cells(other.screen, 2, 1, 32), "Y to Continue, other key to exit");
  }
}

TEST_F(StartUpTest, ShortTerminalAsksForTheRowsItLacks) {
  dir.Write("TXPUZ.DAT", "");
  t.display.size = {80, 23};
  t.keys.Keys({"N"});
  EXPECT_EQ(StartUp(t.io, state, data, files).go, Go::kExit);
  EXPECT_EQ(Cells(t.screen, 1, 1, 35), " 23 Tavrix requires 25 rows of text")
      << ScreenDump(t.screen);
  EXPECT_EQ(Cells(t.screen, 2, 1, 32), "Y to Continue, other key to exit");
}

// A click on a text of the question presses the key it names: "Y to Continue" goes
// on, "other key to exit" ends; a click anywhere else, another button or the wheel
// answers nothing (the key after it does).
TEST_F(StartUpTest, AClickOnTheQuestionPressesTheKeyItNames) {
  dir.Write("TXPUZ.DAT", "[PUZZLES]\r\n[/PUZZLES]\r\n");
  using K = testing::ScriptedKeyboard;
  struct Case {
    const char* what;
    std::function<void(K&)> script;
    Go go;
    bool key_left;  // the key after the click was not needed
  } cases[] = {
      {"Y to Continue", [](K& k) { k.Click(2, 1).Keys({"n"}); }, Go::kPlayerSelect, true},
      {"its last letter", [](K& k) { k.Click(2, 13).Keys({"n"}); }, Go::kPlayerSelect, true},
      {"other key to exit", [](K& k) { k.Click(2, 24).Keys({"Y"}); }, Go::kExit, true},
      {"the comma between, the number, the row below",
       [](K& k) { k.Click(2, 14).Click(1, 2).Click(3, 5).Keys({"Y"}); }, Go::kPlayerSelect, false},
      {"the right button and the wheel",
       [](K& k) {
         k.Mouse(Event::OfMouse(MouseAction::kPress, MouseButton::kRight, 2, 24))
             .Wheel(2, 24, false)
             .Keys({"Y"});
       },
       Go::kPlayerSelect, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OnePlayer();
    testing::TestIo io;
    io.display.size = {72, 25};
    c.script(io.keys);
    ProgramState s;
    EXPECT_EQ(StartUp(io.io, s, data, files).go, c.go);
    EXPECT_EQ(!io.keys.Empty(), c.key_left);
  }
}

// One row short of the grid plays without a question (its last row holds only
// frame lines); wider ones too, and a narrow one still asks for its columns.
TEST_F(StartUpTest, ATerminalOneRowShortPlaysWithoutAQuestion) {
  dir.Write("TXPUZ.DAT", "[PUZZLES]\r\n[/PUZZLES]\r\n");
  OnePlayer();
  struct Case {
    TerminalSize size;
    bool asks;
  } cases[] = {{{80, 24}, false}, {{132, 24}, false}, {{79, 24}, true}, {{80, 23}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.size.cols << "x" << c.size.rows);
    testing::TestIo io;
    io.display.size = c.size;
    ProgramState s;
    if (c.asks) {
      io.keys.Keys({"n"});
      EXPECT_EQ(StartUp(io.io, s, data, files).go, Go::kExit);
      EXPECT_EQ(Cells(io.screen, 2, 1, 32), "Y to Continue, other key to exit");
    } else {
      EXPECT_EQ(StartUp(io.io, s, data, files).go, Go::kPlayerSelect);
      EXPECT_EQ(Cells(io.screen, 12, 18, 27), "cross-word") << ScreenDump(io.screen);
      EXPECT_EQ(io.keys.Waits(), 0) << "waited for a key";
    }
  }
}

// A PLAYER.DAT that is there but cannot be read ends the program before anything
// is written: the first-player form would replace it with one player.
TEST_F(StartUpTest, UnreadablePlayerDatabaseEndsTheProgramUntouched) {
  for (const auto& c : testing::kUnreadableFiles) {
    const std::string message = std::string("FATAL ERROR: Cannot read PLAYER.DAT: ") + c.reason;
    testing::TestIo io;
    testing::TempDir d;
    d.Write("TXPUZ.DAT", "[PUZZLES]\r\n[/PUZZLES]\r\n");
    c.make(d.Path() / "PLAYER.DAT");
    ExpectFatalStart(io, d.Path(), message, c.kind);
    EXPECT_EQ(Row(io.screen, 1).substr(0, message.size()), message) << c.kind;
    std::error_code ec;
    EXPECT_FALSE(std::filesystem::is_regular_file(d.Path() / "PLAYER.DAT", ec)) << c.kind;
    EXPECT_FALSE(d.Exists("PLAYER.TMP")) << c.kind;
  }
}

// A data file of 64 GiB without a line end ends the start at once with the reason,
// before the first-player form could replace it; the file is left as it was.
TEST_F(StartUpTest, AFileWithoutLineEndsIsRefusedAtOnce) {
  const std::string reason = testing::kLineTooLongReason;
  const struct {
    const char* file;
    std::string message;
  } cases[] = {
      {"TXPUZ.DAT", "FATAL ERROR: Cannot load TXPUZ.DAT: " + reason},
      {"PLAYER.DAT", "FATAL ERROR: Cannot read PLAYER.DAT: " + reason},
  };
  for (const auto& c : cases) {
    testing::TestIo io;
    testing::TempDir d;
    d.Write("TXPUZ.DAT", "[PUZZLES]\r\n[/PUZZLES]\r\n");
    testing::MakeFileWithoutLineEnds(d.Path() / c.file);
    const auto size = std::filesystem::file_size(d.Path() / c.file);
    ExpectFatalStart(io, d.Path(), c.message, c.file);
    EXPECT_EQ(std::filesystem::file_size(d.Path() / c.file), size) << c.file;
    EXPECT_FALSE(d.Exists("PLAYER.TMP")) << c.file;
  }
}

TEST_F(StartUpTest, CatalogueThatIsNoRegularFileIsTheFatalMessage) {
  // Opening a FIFO for reading normally blocks until a writer appears, so a loader that simply
  // opened it would hang here instead of failing.
  ASSERT_EQ(mkfifo((dir.Path() / "TXPUZ.DAT").c_str(), 0600), 0);
  OnePlayer();
  const ScreenResult end = StartUp(t.io, state, data, files);
  EXPECT_EQ(end.go, Go::kExit) << "start-up went on";
  EXPECT_EQ(end.exit.message, "FATAL ERROR: Cannot load TXPUZ.DAT");
}

// A player's block that cannot be read when chosen is not played (nor saved later):
// the menu comes back after the message.
TEST_F(StartUpTest, PlayerBlockThatCannotBeReadIsNotPlayed) {
  dir.Write("TXPUZ.DAT", "[PUZZLES]\r\n[/PUZZLES]\r\n");
  OnePlayer();
  ScreenResult step = StartUp(t.io, state, data, files);
  // The swap comes after StartUp, so Ann is already in the index in memory and can still be
  // chosen. The file has to go first because a directory cannot be created over it.
  std::filesystem::remove(dir.Path() / "PLAYER.DAT");
  std::filesystem::create_directory(dir.Path() / "PLAYER.DAT");
  const Platform platform{t.io, data, files};
  t.keys.Keys({Key::kEnter});
  step = RunStep(step, platform, state);
  ASSERT_EQ(step.go, Go::kPlayerChosen);
  // No key is left, so the wait after the message throws and the message can be read from the
  // screen. The throw also leaves step unchanged, which lets the same step run again below with a
  // key.
  EXPECT_THROW(RunStep(step, platform, state), testing::ScriptEnded);
  EXPECT_EQ(Cells(t.screen, 24, 3, 41), "Cannot read PLAYER.DAT: Is a directory ")
      << ScreenDump(t.screen);
  t.keys.Keys({" "});
  EXPECT_EQ(RunStep(step, platform, state).go, Go::kPlayerSelect);
  t.keys.Keys({" "});
  EXPECT_THROW(RunStep(GoTo(Go::kPlayerSelect), platform, state), testing::ScriptEnded);
  EXPECT_EQ(Cells(t.screen, 13, 10, 16), "[►] Ann") << ScreenDump(t.screen);
}

}  // namespace
}  // namespace tavrix
