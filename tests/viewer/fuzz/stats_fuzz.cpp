// Fuzz target: any PLAYER.DAT compiled into the statistics table and laid out as
// the report. The report always has 37 + C + 11P lines, and every line of a table
// has that table's width, however long the names and numbers in the file are.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "data/player_db.h"
#include "viewer/stats_report.h"
#include "viewer/stats_table.h"

namespace {

using namespace tavrix;

Catalogue FuzzCatalogue() {
  Catalogue cat;
  cat.free_play_list.Append("Alpha");
  cat.free_play_list.Append("");
  cat.collection_list.Append("{Garden|theme}");
  cat.collection_list.Append("{G|x}");  // the empty key
  cat.collection_sizes.Append("2");
  cat.collection_sizes.Append("");
  cat.puzzle_headers.Append("{Alpha|10|0|0|0|0}");
  cat.puzzle_headers.Append("{X|1|0|0|0|0}");  // the empty key
  cat.puzzle_headers.Append("{Alpha|20|0|0|0|0}");
  return cat;
}

// The width of every line of the report for n players ("" lines are 0).
std::vector<std::size_t> Widths(int n, int collections, int puzzles) {
  const auto table = [n](std::vector<std::size_t>& w, std::size_t label, bool total, int rows) {
    const std::size_t width = 2 + label + (total ? 6 : 0) + 13 * static_cast<std::size_t>(n);
    w.insert(w.end(), 4 + static_cast<std::size_t>(rows), width);
  };
  std::vector<std::size_t> w = {24, 25, 0, 30, 0, 0};
  table(w, 15, true, 1);
  w.insert(w.end(), {0, 0});
  table(w, 25, false, 4);
  w.insert(w.end(), {0, 0});
  table(w, 25, false, 4);
  w.insert(w.end(), {0, 0});
  table(w, 20, true, collections);
  for (int j = 0; j < puzzles; ++j) {
    w.insert(w.end(), {0, 0});
    table(w, 25, false, 5);
  }
  return w;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  static const Catalogue cat = FuzzCatalogue();
  PlayerDb db;
  auto index_file = LineReader::FromText(bytes);
  LoadPlayerIndex(db, index_file);
  auto file = LineReader::FromText(bytes);
  int told = 0;
  const PlayerStatsTable stats =
      CompileStatistics(file, cat, db.player_index, [&told](int k) { told = k; });
  if (told != stats.Players()) __builtin_trap();
  const std::vector<std::string> names = ReportPlayerNames(db.player_index, stats.Players());
  const ReportInput in{stats, names, cat, DateTime{2026, 12, 21, 9, 5, 32700}};
  const std::vector<std::size_t> widths =
      Widths(stats.Players(), cat.collection_list.Count(), cat.puzzle_headers.Count());
  std::size_t line = 0;
  WriteStatsReport(in, [&](std::string_view text) {
    if (line >= widths.size() || text.size() != widths[line]) __builtin_trap();
    ++line;
  });
  if (line != widths.size()) __builtin_trap();
  if (line != static_cast<std::size_t>(37 + 2 + 11 * 3)) __builtin_trap();
  return 0;
}
