// The status panel in the upper right of the play screen: collection or free
// play, the puzzle and its difficulty, the clock, the invalid attempts and the
// board and bag word counts. Its set-up also reads the puzzle's limits and totals.
#pragma once

#include <string>

#include "console/console.h"
#include "data/catalogue.h"
#include "data/selection.h"
#include "play/play_state.h"

namespace tavrix {

// The value a panel update rewrites.
enum class PanelLine { kClock, kInvalidAttempts, kBoardWords, kBagWords };

// Draws the whole panel from column col and sets the limits and word totals of
// state from the selected puzzle's header (the board-word total is the word
// table's, so that the puzzle can always be completed). The counters start at 0.
void SetUpStatusPanel(Console& con, PlayState& state, const Catalogue& cat, const Selection& sel,
                      int col);

// Rewrites one value of the panel, in place.
void UpdateStatusPanel(Console& con, PlayState& state, PanelLine line, int col);

}  // namespace tavrix
