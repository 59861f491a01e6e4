// What the play screen and its end screens read and change besides the screen.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "console/display_options.h"
#include "console/io.h"
#include "console/tunes/tunes.h"
#include "data/catalogue.h"
#include "data/data_dir.h"
#include "data/player_db.h"
#include "data/safe_file.h"
#include "data/selection.h"
#include "words/words_document.h"

namespace tavrix {

struct PlayContext {
  Io& io;
  const DataDir& dir;
  FileOps& files;
  Catalogue& catalogue;      // loading a puzzle keeps its theme there
  PlayerDb& players;         // totals, records and collection progress of the current player
  Selection& selection;      // the end screens move it on to the next puzzle
  Tunes& tunes;              // the tune table and the sound switch (F4)
  int status_column;         // column of the status panel
  DisplayOptions display{};  // monochrome or plain drawing chosen at start
  // Shows the words of a finished puzzle (W on an end screen) and returns when the
  // player leaves them; empty when the program has no way to show them.
  std::function<void(const std::vector<PuzzleWord>&)> show_words{};
  // Makes a practice puzzle from a fresh seed (P on a practice puzzle's ending);
  // nothing, and why in the text, when it cannot. Empty: P is not offered.
  std::function<std::optional<DailyBlock>(std::string& why)> new_practice{};
  // Shows the calendar of the player's daily puzzles (C on the daily ending) and
  // returns when the player closes it; empty when the program has no way to show it.
  std::function<void()> show_calendar{};
};

}  // namespace tavrix
