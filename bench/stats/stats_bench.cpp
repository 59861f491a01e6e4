// How long the statistics screen takes to gather and write its report for 9
// players and 128 puzzles (the target is at most 50 ms): reading PLAYER.DAT in its
// two passes, laying out the report, and writing TXSTATS.TXT through the safe
// writer (flushed to the disk and renamed). Also the two parts alone.
//   build/bench/stats/stats_bench [--benchmark_filter=...]
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/player_db.h"
#include "viewer/stats_report.h"
#include "viewer/stats_table.h"

namespace {

using namespace tavrix;

constexpr int kPlayers = 9;
constexpr int kPuzzles = 128;
constexpr int kCollections = 8;

std::string Name(int j) { return "Puzzle number " + std::to_string(j); }

// 128 puzzles: the first 64 in free play, the rest in 8 collections of 8.
Catalogue BenchCatalogue() {
  Catalogue cat;
  for (int j = 1; j <= kPuzzles / 2; ++j) cat.free_play_list.Append(Name(j));
  for (int i = 1; i <= kCollections; ++i) {
    cat.collection_list.Append("{Collection " + std::to_string(i) + "|theme}");
    cat.collection_sizes.Append("8");
  }
  for (int j = 1; j <= kPuzzles; ++j) cat.puzzle_headers.Append("{" + Name(j) + "|50|0|0|0|0}");
  return cat;
}

// Nine players who have completed every puzzle.
std::string BenchPlayers() {
  std::string file;
  for (int k = 1; k <= kPlayers; ++k) {
    const std::string n = std::to_string(k);
    file += "[P" + n + "|Player " + n + "|01012026|02012026|987654|12345|678|90]\r\n";
    file += "{COLLECTIONS}\r\n";
    for (int i = 1; i <= kCollections; ++i) {
      file += "Collection " + std::to_string(i) + "|" + std::string(8, '#') + "\r\n";
    }
    file += "{/COLLECTIONS}\r\n{PUZZLES}\r\n";
    for (int j = 1; j <= kPuzzles; ++j) {
      file += Name(j) + "|" + std::to_string(j % 7 + 1) + "|211220260905|" +
              std::to_string(60 + j) + "|" + std::to_string(20 + j % 30) + "|" +
              std::to_string(j % 50) + "|" + std::to_string(j % 4) + "|" + std::to_string(j % 9) +
              "\r\n";
    }
    file += "{/PUZZLES}\r\n[/P" + n + "]\r\n";
  }
  return file;
}

struct Folder {
  Folder()
      : path(std::filesystem::temp_directory_path() /
             ("stats_bench." + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path);
    std::ofstream(path / "PLAYER.DAT", std::ios::binary) << BenchPlayers();
    LineReader file(path / "PLAYER.DAT");
    LoadPlayerIndex(db, file);
  }
  ~Folder() { std::filesystem::remove_all(path); }
  std::filesystem::path path;
  PlayerDb db;
};

const DateTime kNow{2026, 12, 21, 9, 5, 32700};

// The whole of it, as the screen does it between "Load File" and "Load Report".
void CompileAndWrite(benchmark::State& state) {
  const Folder folder;
  const Catalogue cat = BenchCatalogue();
  const DataDir dir(folder.path);
  PosixFileOps ops;
  for (auto _ : state) {
    LineReader file(dir.Find(kPlayerFile));
    const PlayerStatsTable stats = CompileStatistics(file, cat, folder.db.player_index, nullptr);
    const auto names = ReportPlayerNames(folder.db.player_index, stats.Players());
    if (WriteStatsReport(ReportInput{stats, names, cat, kNow}, dir, ops)) {
      state.SkipWithError("the report could not be written");
      return;
    }
  }
  state.counters["bytes"] =
      static_cast<double>(std::filesystem::file_size(folder.path / "TXSTATS.TXT"));
}

void Compile(benchmark::State& state) {
  const Folder folder;
  const Catalogue cat = BenchCatalogue();
  for (auto _ : state) {
    LineReader file(folder.path / "PLAYER.DAT");
    benchmark::DoNotOptimize(CompileStatistics(file, cat, folder.db.player_index, nullptr));
  }
}

void LayOut(benchmark::State& state) {
  const Folder folder;
  const Catalogue cat = BenchCatalogue();
  LineReader file(folder.path / "PLAYER.DAT");
  const PlayerStatsTable stats = CompileStatistics(file, cat, folder.db.player_index, nullptr);
  const auto names = ReportPlayerNames(folder.db.player_index, stats.Players());
  std::size_t lines = 0;
  for (auto _ : state) {
    lines = 0;
    WriteStatsReport(ReportInput{stats, names, cat, kNow}, [&lines](std::string_view line) {
      benchmark::DoNotOptimize(line.data());
      ++lines;
    });
  }
  state.counters["lines"] = static_cast<double>(lines);
}

}  // namespace

BENCHMARK(CompileAndWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(Compile)->Unit(benchmark::kMillisecond);
BENCHMARK(LayOut)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
