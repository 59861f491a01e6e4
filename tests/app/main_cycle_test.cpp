// The main cycle: the whole program from start-up, driven by scripted keys, with
// each screen leading to the next through the dispatch.
#include <gtest/gtest.h>

#include "app/program.h"
#include "console/keys.h"
#include "support/testkit.h"

namespace tavrix {
namespace {

using testing::Cells;
using testing::ScreenDump;

struct MainCycleTest : ::testing::Test {
  testing::TestIo t;
  testing::TempDir dir;
  DataDir data{dir.Path()};
  ProgramState state;
  PosixFileOps files;
  void SetUp() override {
    dir.Write("TXPUZ.DAT", "[PUZZLES]\r\n[/PUZZLES]\r\n");
    dir.Write("PLAYER.DAT",
              "[P1|Ann|01012026|01012026|0|0|0|0]\r\n{COLLECTIONS}\r\n{/COLLECTIONS}\r\n"
              "{PUZZLES}\r\n{/PUZZLES}\r\n[/P1]\r\n"
              "[P2|Bob|01012026|01012026|0|0|0|0]\r\n[/P2]\r\n");
  }
};

TEST_F(MainCycleTest, EscapeInThePlayerMenuEndsTheProgramWithThanks) {
  t.keys.Keys({Key::kEscape});
  const ProgramExit end = RunGame(t.io, state, data, files);
  EXPECT_EQ(end.message, "Thank you for playing Tavrix Text-Mode Edition");
  EXPECT_EQ(end.status, 0);
  EXPECT_EQ(Cells(t.screen, 1, 1, 46), "Thank you for playing Tavrix Text-Mode Edition");
}

TEST_F(MainCycleTest, ScreensReachedFromThePlayerMenuLeadBackToAFullRedraw) {
  // F10 and F5 from the second player: each screen returns to the menu at Escape,
  // and the menu is drawn whole again with the marker on the first player.
  for (const std::string& key : {Key::kF10, Key::kF5}) {
    testing::TestIo io;
    ProgramState s;
    io.keys.Keys({Key::kDown, key, Key::kEscape});
    ScreenResult step = StartUp(io.io, s, data, files);
    const Platform platform{io.io, data, files};
    step = RunStep(step, platform, s);
    EXPECT_EQ(step.go, key == Key::kF5 ? Go::kStatistics : Go::kHelp);
    EXPECT_EQ(s.player_menu_mode, PlayerMenuMode::kLaterVisit);
    step = RunStep(step, platform, s);
    EXPECT_EQ(step.go, Go::kPlayerSelect);
    EXPECT_THROW(RunStep(step, platform, s), testing::ScriptEnded);
    EXPECT_EQ(Cells(io.screen, 11, 10, 27), "Player Select Menu") << ScreenDump(io.screen);
    EXPECT_EQ(io.screen.CharAt(13, 11), 16);
    EXPECT_EQ(io.screen.CharAt(14, 11), ' ');
  }
}

TEST_F(MainCycleTest, ChoosingAPlayerLoadsTheirBlockBeforeGameSelect) {
  t.keys.Keys({Key::kEnter});
  ScreenResult step = StartUp(t.io, state, data, files);
  const Platform platform{t.io, data, files};
  step = RunStep(step, platform, state);
  ASSERT_EQ(step.go, Go::kPlayerChosen);
  EXPECT_EQ(state.players.current_player, 1);
  step = RunStep(step, platform, state);
  EXPECT_EQ(step.go, Go::kGameSelect);
  EXPECT_EQ(state.players.player_collections.Count(), 0);
  EXPECT_EQ(state.players.player_puzzles[0], "0");
}

}  // namespace
}  // namespace tavrix
