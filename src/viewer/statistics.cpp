// The records and statistics screen: the title bar with its status texts, the two
// passes over PLAYER.DAT, the report, and the report view.
#include "viewer/statistics.h"

#include <unistd.h>

#include <string>

#include "console/draw.h"
#include "console/screen_parts.h"
#include "viewer/stats_report.h"
#include "viewer/stats_table.h"
#include "viewer/text_viewer.h"

namespace tavrix {

namespace {

// A status text on the title bar: blanks over columns from to to of row 2, then
// the text so that it ends just before column before, all in black on light grey.
void ShowStatus(Io& io, int from, int to, const std::string& text, int before) {
  Console& con = io.screen;
  WriteAt(con, 2, from, std::string(static_cast<std::size_t>(to - from + 1), ' '),
          colour::kKeyName);
  WriteAt(con, 2, before - static_cast<int>(text.size()), text, colour::kKeyName);
  con.SetColour(colour::kResting);
  io.display.Show();  // the only feedback while the file is read and the report written
}

}  // namespace

long long AvailableMemoryKb() {
  const long pages = sysconf(_SC_AVPHYS_PAGES);
  const long page_size = sysconf(_SC_PAGESIZE);
  if (pages < 0 || page_size < 0) return 0;
  return static_cast<long long>(pages) * (page_size / 1024);
}

ScreenResult StatisticsScreen(StatisticsContext& ctx) {
  Io& io = ctx.io;
  Console& con = io.screen;
  con.SetColour(colour::kResting);
  ClearRegion(con, 2, 2, 78, 24);
  WriteAt(con, 2, 3, std::string(76, ' '), colour::kKeyName);
  WriteAt(con, 2, 3, "Tavrix Records & Statistics", colour::kKeyName);
  ShowStatus(io, 40, 77, "Load File", 77);

  const CountedList& index = ctx.players.player_index;
  LineReader file(ctx.dir.Find(kPlayerFile));  // only read, never written here
  const PlayerStatsTable stats = CompileStatistics(file, ctx.catalogue, index, [&io](int k) {
    ShowStatus(io, 38, 75, "Load Player " + std::to_string(k), 77);
  });

  ShowStatus(io, 40, 78, "Compile Report", 78);
  const std::vector<std::string> names = ReportPlayerNames(index, stats.Players());
  const ReportInput report{stats, names, ctx.catalogue, io.clock.Now()};
  if (const SaveResult failed = WriteStatsReport(report, ctx.dir, ctx.files)) {
    ShowSaveError(io, failed->Message());  // the old report is not shown as if it were new
    con.SetColour(colour::kResting);
    return GoTo(Go::kPlayerSelect);
  }

  ShowStatus(io, 40, 78, "Load Report", 79);
  TextDocument doc(ctx.dir.Find(kReportFile), kReportFile);
  const auto memory = ctx.free_memory_kb ? ctx.free_memory_kb : AvailableMemoryKb;
  ViewerSetup setup;
  setup.width = doc.LongestLine() + 1;
  setup.help = false;
  setup.before_redraw = [&io, &memory] {
    ShowStatus(io, 60, 78, "Ready " + std::to_string(memory()) + "K", 79);
  };
  DrawReportArrows(con);
  RunTextViewer(io, doc, setup);
  con.SetColour(colour::kResting);
  return GoTo(Go::kPlayerSelect);
}

}  // namespace tavrix
