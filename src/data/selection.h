// Which puzzle the player has chosen: the game select menu sets it, the play
// screen plays it and the end screens move it on to the next puzzle.
#pragma once

#include <optional>
#include <string>

#include "data/calendar.h"

namespace tavrix {

// Today's puzzle as the game made it: its day, its name (the key of its record)
// and its block, as a catalogue would hold it. A practice puzzle comes the same
// way, with its seed (and no day, and no record).
struct DailyBlock {
  CalendarDate day;
  std::string name;
  std::string block;
  long long practice_seed = 0;  // 0: today's puzzle
  bool IsPractice() const { return practice_seed > 0; }
};

struct Selection {
  // SelectedCollection: 0 = free play, else the collection's index in the catalogue.
  int selected_collection = 0;
  // SelectedPuzzle: the free-play entry (which is also the puzzle's index in the
  // catalogue's headers), or in a collection the puzzle's index in those headers.
  int selected_puzzle = 0;
  // CollectionPosition: the chosen puzzle's 1-based place in its collection; 0
  // while a collection's list is open; a free-play choice leaves it as it was.
  int collection_position = 0;
  // Today's puzzle, when that is the choice (the game select menu's D), or a
  // practice puzzle (P); the three values above keep what they held.
  std::optional<DailyBlock> daily{};
  // A practice seed asked for (tavrix --practice SEED): the next practice puzzle
  // chosen in the menu plays it, once; 0 for a fresh seed.
  long long asked_practice_seed = 0;
  // No daily puzzle and both 0: the player chose to go back to the player select
  // menu.
  bool Empty() const { return !daily && selected_collection == 0 && selected_puzzle == 0; }
};

}  // namespace tavrix
