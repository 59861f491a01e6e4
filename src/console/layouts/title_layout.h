// Where the title screen shown at start-up puts its texts and the loading box
// (the frame and the banner are the backdrop's).
#pragma once

#include "console/layouts/place.h"

namespace tavrix::title_layout {

inline constexpr Place kTagline{12, 18};
inline constexpr Place kAdapters{13, 18};
// The single box the catalogue's progress is written into, on kProgressRow.
inline constexpr Rect kLoadingBox{26, 16, 54, 18};
inline constexpr int kProgressRow = 17;
// The columns of the progress: a section's mark ("DAT", "COL", "PUZ") and the count
// of puzzles loaded.
inline constexpr int kSectionMarkColumn = 41;
inline constexpr int kPuzzleCountColumn = 31;
// "Player Database   " over the progress while PLAYER.DAT is read.
inline constexpr Place kPlayerDatabase{17, 31};

static_assert(kProgressRow == kLoadingBox.top + 1 && kProgressRow == kPlayerDatabase.row,
              "the progress and the database text stand inside the loading box");

}  // namespace tavrix::title_layout
