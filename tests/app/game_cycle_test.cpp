// The cycle from a chosen player through game select to the play screen and back,
// and the brief screens on the way that are shown without waiting for a key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program.h"
#include "console/draw.h"
#include "console/keys.h"
#include "console/screen_parts.h"
#include "support/testkit.h"

namespace tavrix {
namespace {

using testing::Cells;
using testing::ScreenDump;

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

struct GameCycleTest : ::testing::Test {
  testing::TestIo t;
  SnapshotDisplay display{t.screen};
  Io io{t.screen, t.keys, t.clock, t.random, t.sound, display};
  testing::TempDir dir;
  DataDir data{dir.Path()};
  ProgramState state;
  PosixFileOps files;
  const Platform platform{io, data, files};

  void SetUp() override {
    std::string cat = "[FREEPLAY]\r\nOak\r\n[/FREEPLAY]\r\n[COLLECTIONS]\r\n{Trees|x}\r\n";
    cat += "Oak|x\r\nElm|x\r\n{/Trees}\r\n[/COLLECTIONS]\r\n[PUZZLES]\r\n";
    for (const char* name : {"Oak", "Elm"}) {
      cat += std::string("{") + name + "|10|0|0|0|0|1|0|0\r\na\r\nb\r\n07000F0E0C090A\r\n" +
             "OAK|1,1|1\r\n{/" + name + "}\r\n";
    }
    dir.Write("TXPUZ.DAT", cat + "[/PUZZLES]\r\n");
    dir.Write("PLAYER.DAT",
              "[P1|Ann|01012026|02012026|65|3|1|0]\r\n{COLLECTIONS}\r\nTrees|#\r\n"
              "{/COLLECTIONS}\r\n{PUZZLES}\r\nOak|1|020120261000|65|3|20|0|0\r\n{/PUZZLES}\r\n"
              "[/P1]\r\n");
  }
  // Runs steps from start-up until the step `until` is next (or the script ends).
  ScreenResult RunUntil(Go until) {
    ScreenResult step = StartUp(io, state, data, files);
    while (step.go != until && step.go != Go::kExit) step = RunStep(step, platform, state);
    return step;
  }
};

TEST_F(GameCycleTest, TheTitleScreenIsShownWithTheCataloguesProgress) {
  StartUp(io, state, data, files);
  ASSERT_FALSE(display.shown.empty());
  const Console& title = display.shown.front();
  EXPECT_EQ(Cells(title, 12, 18, 63), "cross-word anagrams puzzle for DOS compatibles")
      << ScreenDump(title);
  EXPECT_EQ(Cells(title, 17, 31, 46), "Load puzzles:2/0");
  EXPECT_EQ(Cells(title, 16, 26, 26), "┌");
}

TEST_F(GameCycleTest, PleaseWaitAndTheLoadingBoxAreShown) {
  // Choose the player, then the collection's open puzzle (the second).
  t.keys.Keys({Key::kEnter, Key::kDown, Key::kEnter, Key::kEnter, Key::kDown, Key::kEnter});
  ScreenResult step = RunUntil(Go::kPlayerChosen);
  ASSERT_EQ(step.go, Go::kPlayerChosen);
  ASSERT_FALSE(display.shown.empty());
  EXPECT_EQ(Cells(display.shown.back(), 11, 2, 14), "Please Wait..")
      << ScreenDump(display.shown.back());

  while (step.go != Go::kPlay) step = RunStep(step, platform, state);
  EXPECT_EQ(state.selection.selected_collection, 1);
  EXPECT_EQ(state.selection.selected_puzzle, 2);
  EXPECT_EQ(state.selection.collection_position, 2);
  const std::size_t before = display.shown.size();
  try {
    step = RunStep(step, platform, state);  // the play screen may wait for keys
  } catch (const testing::ScriptEnded&) {
  }
  EXPECT_EQ(state.player_menu_mode, PlayerMenuMode::kLaterVisit);
  ASSERT_GT(display.shown.size(), before);
  const Console& loading = display.shown[before];
  EXPECT_EQ(Cells(loading, 11, 30, 50), "╔" + testing::Times(19, "═") + "╗") << ScreenDump(loading);
  EXPECT_EQ(Cells(loading, 12, 30, 50), "║ Loading..         ║");
  EXPECT_EQ(Cells(loading, 13, 30, 30), "╚");
  // The collection's list cleared the whole screen before the box.
  EXPECT_EQ(testing::Row(loading, 2), std::string(80, ' '));
}

TEST_F(GameCycleTest, AfterAGameTheMenuShowsTheTotalsAsStored) {
  t.keys.Keys({Key::kEnter});
  ASSERT_EQ(RunUntil(Go::kGameSelect).go, Go::kGameSelect);
  // A finished game stored new totals in the header; a quit game's counts in
  // memory are not what the menu shows.
  state.players.player_index.Set(1, "[P1|Ann|01012026|24122026|185|10|2|4]");
  state.players.player_totals[2] = 99;
  DrawBackdrop(t.screen);
  EXPECT_THROW(RunStep(GoTo(Go::kGameSelect), platform, state), testing::ScriptEnded);
  EXPECT_EQ(Cells(t.screen, 20, 5, 28), "Last played: 24 Dec 2026") << ScreenDump(t.screen);
  EXPECT_EQ(Cells(t.screen, 21, 5, 20), "Play time: 3m 5s");
  EXPECT_EQ(Cells(t.screen, 22, 5, 21), "Found a word: 10 ");
  EXPECT_EQ(Cells(t.screen, 23, 5, 26), "Completed a Puzzle: 2 ");
  EXPECT_EQ(state.players.player_totals[2], 10);
}

TEST_F(GameCycleTest, BackToPlayerSelectAndTheDataIsLoadedAgain) {
  t.keys.Keys({Key::kEnter});
  ASSERT_EQ(RunUntil(Go::kGameSelect).go, Go::kGameSelect);
  state.players.player_collections.Clear();
  t.keys.Keys({Key::kUp, Key::kEnter});  // "Back to Player Select"
  ScreenResult step = RunStep(GoTo(Go::kGameSelect), platform, state);
  EXPECT_EQ(step.go, Go::kPlayerSelect);
  EXPECT_TRUE(state.selection.Empty());
  t.keys.Keys({Key::kEnter});
  step = RunStep(step, platform, state);
  EXPECT_EQ(Cells(t.screen, 2, 19, 61), LogoLine(1));
  ASSERT_EQ(step.go, Go::kPlayerChosen);
  step = RunStep(step, platform, state);
  EXPECT_EQ(step.go, Go::kGameSelect);
  EXPECT_EQ(state.players.player_collections[1], "Trees|#");
}

}  // namespace
}  // namespace tavrix
