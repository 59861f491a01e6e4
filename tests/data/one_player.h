// The player database of a data folder ready for a save: loaded from its
// PLAYER.DAT, with the first player chosen and one record more for that player.
#pragma once

#include "data/data_dir.h"
#include "data/line_reader.h"
#include "data/player_db.h"

namespace tavrix::testing {

inline PlayerDb OnePlayerFrom(const DataDir& data) {
  PlayerDb db;
  LineReader file(data.Find(kPlayerFile));
  LoadPlayerIndex(db, file);
  db.current_player = 1;
  db.player_puzzles.Append("CATS|1|050220261200|30|12|4|0|0");
  return db;
}

}  // namespace tavrix::testing
