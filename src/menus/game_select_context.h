// What the game select menu and the lists it opens read and change besides the
// screen, in a header of its own so that the lists need not include their caller.
#pragma once

#include "console/io.h"
#include "data/catalogue.h"
#include "data/data_dir.h"
#include "data/player_db.h"
#include "data/selection.h"

namespace tavrix {

struct GameSelectContext {
  Io& io;
  const DataDir& dir;
  const Catalogue& catalogue;
  PlayerDb& players;  // the current player's block, loaded; player_totals are set here
  Selection& selection;
};

}  // namespace tavrix
