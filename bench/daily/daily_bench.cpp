// How long today's puzzle takes from the key D in the game select menu to the play
// screen waiting for the first key: reading the word file TXWORDS.DAT, making the
// day's puzzle, loading it and drawing the play screen, through the main cycle's
// own steps (a new day each time, so nothing is reused). The same for the first
// free-play puzzle of the catalogue, from the menu's Enter, for comparison, and a
// practice puzzle from the key P (a fresh seed each time). The target is under
// 30 ms. Runs on copies of the shipped files.
// Then the calendar of ten years of daily records (3,650 records, worked out and
// drawn; target under 10 ms), the result line of a finished game and a free hint
// (both expected to cost nothing measurable).
//   build/bench/daily/daily_bench [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/program.h"
#include "console/keys.h"
#include "data/calendar.h"
#include "data/daily_calendar.h"
#include "play/play_session.h"
#include "play/share_text.h"
#include "support/testkit.h"
#include "viewer/calendar_screen.h"

namespace {

using namespace tavrix;

const std::filesystem::path kAssets = std::filesystem::path(TAVRIX_SOURCE_DIR) / "assets";

// The shipped files in a folder of their own, a player chosen, the game select
// menu next.
struct Game {
  Game() {
    for (const char* f : {"TXPUZ.DAT", "GRAPHICS.DAT", "TXWORDS.DAT"}) {
      std::filesystem::copy_file(kAssets / f, dir.Path() / f);
    }
    dir.Write("PLAYER.DAT",
              "[P1|Ann|01012026|01012026|0|0|0|0]\r\n{COLLECTIONS}\r\n{/COLLECTIONS}\r\n"
              "{PUZZLES}\r\n{/PUZZLES}\r\n[/P1]\r\n");
    LineReader cat(dir.Path() / "TXPUZ.DAT");
    LoadCatalogue(state.catalogue, cat);
    LineReader players(dir.Path() / "PLAYER.DAT");
    LoadPlayerIndex(state.players, players);
    state.players.current_player = 1;
    LoadPlayer(state.players, data, 1);
  }
  // From the game select menu with keys to the play screen's first wait for a key.
  // False when the menu did not lead to the play screen.
  bool ToPlayScreen(std::initializer_list<std::string> keys) {
    t.keys.Keys(keys);
    const ScreenResult chosen = RunStep(GoTo(Go::kGameSelect), platform, state);
    if (chosen.go != Go::kPlay) return false;
    try {
      RunStep(chosen, platform, state);
    } catch (const testing::ScriptEnded&) {
      return true;  // the play screen waits for its first key
    }
    return false;
  }

  testing::TestIo t;
  testing::TempDir dir;
  DataDir data{dir.Path()};
  PosixFileOps files;
  ProgramState state;
  const Platform platform{t.io, data, files};
};

void DailyFromDToThePlayScreen(benchmark::State& bench) {
  Game game;
  long long day = DaysSinceEpoch(CalendarDate{2027, 1, 4});
  for (auto _ : bench) {
    const CalendarDate d = DateOfDay(day++);
    game.t.clock.Set(d.year, d.month, d.day, 12 * 3600);
    if (!game.ToPlayScreen({"D"})) {
      bench.SkipWithError("D did not lead to the play screen");
      return;
    }
  }
}

void CataloguePuzzleFromEnterToThePlayScreen(benchmark::State& bench) {
  Game game;
  for (auto _ : bench) {
    if (!game.ToPlayScreen({Key::kEnter, Key::kEnter})) {
      bench.SkipWithError("the free-play list did not lead to the play screen");
      return;
    }
  }
}

void PracticeFromPToThePlayScreen(benchmark::State& bench) {
  Game game;
  game.t.random.values.clear();
  for (int v = 1; v <= 997; ++v) game.t.random.values.push_back(v * 1009);  // seeds apart
  for (auto _ : bench) {
    if (!game.ToPlayScreen({"P"})) {
      bench.SkipWithError("P did not lead to the play screen");
      return;
    }
  }
}

// Ten years of daily puzzles, every day played, in the order a player's file holds
// them, on the day after the last.
CountedList TenYears() {
  CountedList records;
  const long long first = DaysSinceEpoch(CalendarDate{2017, 1, 2});
  for (long long d = 0; d < 3650; ++d) {
    records.Append(DailyPuzzleName(DateOfDay(first + d)) + "|1|010120271200|" +
                   std::to_string(30 + d % 300) + "|9|20|" + std::to_string(d % 3) + "|2");
  }
  return records;
}

void CalendarOfTenYears(benchmark::State& bench) {
  const CountedList records = TenYears();
  const CalendarDate today = DateOfDay(DaysSinceEpoch(CalendarDate{2017, 1, 2}) + 3650);
  Console con;
  for (auto _ : bench) {
    const DailyCalendar c = CalendarOf(records, today);
    DrawCalendar(con, c, "Ann", true);
    benchmark::DoNotOptimize(con.CharAt(20, 15));
  }
}

// A finished game of ten board words, two of them after a hint.
LoadedPuzzle TenWords() {
  TextList lines;
  for (const char* l :
       {"PLANETS|1,1|KHU", "PLAN|1,1|PVU", "PLANE|1,1|PVU", "PANTS|3,1|PHU", "SLANT|5,1|PHU",
        "PELTS|7,1|PHU", "STEAL|9,1|PHU", "LEAPT|11,1|PHU", "PASTE|1,10|PVU", "PETAL|1,12|PVU",
        "ANTS|0,0|OU", "LANE|0,0|OU", "PALE|0,0|OU", "SEAT|0,0|OU", "TAPS|0,0|OU"}) {
    lines.Append(l);
  }
  LoadedPuzzle p;
  p.words = BuildWordTable(lines);
  p.bag_words_total = 5;
  return p;
}

void ShareTextOfAFinishedGame(benchmark::State& bench) {
  const LoadedPuzzle puzzle = TenWords();
  PlaySession game(puzzle);
  game.UseHint();
  for (const auto& w : puzzle.words.words) game.Submit(w.text);
  for (auto _ : bench) {
    benchmark::DoNotOptimize(ShareText(ShareFactsOf(game, {2027, 1, 2}, 4), false));
  }
}

// Five bag words, then the free hint they earned, from a fresh game each time.
void BagWordsEarnAndSpendAFreeHint(benchmark::State& bench) {
  const LoadedPuzzle puzzle = TenWords();
  for (auto _ : bench) {
    PlaySession game(puzzle);
    for (const char* w : {"ANTS", "LANE", "PALE", "SEAT", "TAPS"}) game.Submit(w);
    benchmark::DoNotOptimize(game.UseHint().free);
  }
}

}  // namespace

BENCHMARK(DailyFromDToThePlayScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(PracticeFromPToThePlayScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(CalendarOfTenYears)->Unit(benchmark::kMillisecond);
BENCHMARK(ShareTextOfAFinishedGame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BagWordsEarnAndSpendAFreeHint)->Unit(benchmark::kMicrosecond);
BENCHMARK(CataloguePuzzleFromEnterToThePlayScreen)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
