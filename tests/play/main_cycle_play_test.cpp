// The main cycle around the play screen: the loading box on the way in, and a
// long run of "next puzzle" steps that keeps the stack flat.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "app/program.h"
#include "console/keys.h"
#include "play/play_fixture.h"

namespace tavrix {
namespace {

// The keyboard of the fixture, noting how deep the stack is at every wait.
class StackProbe : public Keyboard {
 public:
  explicit StackProbe(Keyboard& keys) : keys_(keys) {}
  std::string ReadKey() override { return keys_.ReadKey(); }
  bool WaitForInput(double timeout) override {
    Note();
    return keys_.WaitForInput(timeout);
  }
  bool DropStaleKey(double age) override { return keys_.DropStaleKey(age); }
  std::uintptr_t Spread() const { return deepest_ == 0 ? 0 : highest_ - deepest_; }

 private:
  void Note() {
    volatile char here = 0;
    const auto at = reinterpret_cast<std::uintptr_t>(&here);
    if (deepest_ == 0 || at < deepest_) deepest_ = at;
    highest_ = std::max(highest_, at);
  }
  Keyboard& keys_;
  std::uintptr_t deepest_ = 0, highest_ = 0;
};

// The real file operations without waiting for the disk (a thousand saves).
struct NoSyncOps : PosixFileOps {
  int Sync(int) override { return 0; }
  int SyncDir(const std::filesystem::path&) override { return 0; }
};

struct MainCyclePlay : ::testing::Test {
  testing::TestIo t;
  testing::TempDir dir;
  DataDir data{dir.Path()};
  NoSyncOps files;
  ProgramState state;

  void Load(const std::vector<testing::PuzzleBlock>& puzzles, int free_play) {
    dir.Write("TXPUZ.DAT", testing::CatalogueText(puzzles, free_play, ""));
    dir.Write("PLAYER.DAT", testing::kPlayerFile);
    LineReader cat(dir.Path() / "TXPUZ.DAT");
    LoadCatalogue(state.catalogue, cat);
    LineReader players(dir.Path() / "PLAYER.DAT");
    LoadPlayerIndex(state.players, players);
    state.players.current_player = 1;
    LoadPlayer(state.players, data, 1);
    ReadPlayerTotals(state.players);
    InitTunes(state.tunes);
    state.status_column = 48;
  }
};

TEST_F(MainCyclePlay, APuzzleChosenInTheMenuShowsTheLoadingBoxFirst) {
  Load(testing::FixturePuzzles(), 3);
  state.player_menu_mode = PlayerMenuMode::kTitleShown;
  state.selection = {0, 2, 0};
  struct ShownAtOnce : Display {
    explicit ShownAtOnce(Console& c) : con(c) {}
    TerminalSize Size() override { return {}; }
    void Show() override { loading = testing::Cells(con, 12, 32, 40) == "Loading.."; }
    Console& con;
    bool loading = false;
  } shown(t.screen);
  Io io{t.screen, t.keys, t.clock, t.random, t.sound, shown};
  const Platform shown_platform{io, data, files};
  EXPECT_THROW(RunStep(GoTo(Go::kPlay), shown_platform, state), testing::ScriptEnded);
  EXPECT_TRUE(shown.loading);
  EXPECT_EQ(state.player_menu_mode, PlayerMenuMode::kLaterVisit);
  EXPECT_EQ(testing::Cells(t.screen, 4, 48, 60), "Puzzle: (#2) ");
}

TEST_F(MainCyclePlay, AThousandNextPuzzlesKeepTheStackFlat) {
  constexpr int kSteps = 1000;
  std::vector<testing::PuzzleBlock> puzzles;
  for (int i = 1; i <= kSteps + 1; ++i) {
    puzzles.push_back({"Puzzle " + std::to_string(i), "10|0|0|0|0|1|0|0", {"CATS|1,1|KHU"}});
  }
  Load(puzzles, kSteps + 1);
  state.selection = {0, 1, 0};
  for (int i = 0; i < kSteps; ++i) t.keys.Type("CATS").Keys({Key::kEnter, "y"});
  StackProbe probe(t.keys);
  Io io{t.screen, probe, t.clock, t.random, t.sound, t.display};
  const Platform platform{io, data, files};
  ScreenResult step = GoTo(Go::kPlay);
  for (int i = 0; i < kSteps; ++i) {
    step = RunStep(step, platform, state);
    ASSERT_EQ(step.go, Go::kPlayNow) << i;
  }
  EXPECT_EQ(state.selection.selected_puzzle, kSteps + 1);
  EXPECT_EQ(state.players.player_totals[3], 2 + kSteps);
  EXPECT_EQ(state.players.player_puzzles.Count(), kSteps);
  // A screen that called the next one would sink by at least a frame per puzzle.
  EXPECT_LT(probe.Spread(), 64U * 1024U);
}

}  // namespace
}  // namespace tavrix
