// The records and statistics screen: every player's data compiled into the report
// file TXSTATS.TXT, which is then shown in the text viewer.
#pragma once

#include "console/io.h"
#include "console/screen.h"
#include "data/catalogue.h"
#include "data/data_dir.h"
#include "data/player_db.h"
#include "data/safe_file.h"

namespace tavrix {

struct StatisticsContext {
  Io& io;
  const DataDir& dir;
  FileOps& files;  // the report is written through the safe writer
  const Catalogue& catalogue;
  const PlayerDb& players;  // the menu's copy of the player headers
};

// Compiles and writes the report, shows it until Escape; returns Go::kPlayerSelect.
ScreenResult StatisticsScreen(StatisticsContext& ctx);

}  // namespace tavrix
