// Which puzzle the player has chosen: the game select menu sets it, the play
// screen plays it and the end screens move it on to the next puzzle.
#pragma once

namespace tavrix {

struct Selection {
  // SelectedCollection: 0 = free play, else the collection's index in the catalogue.
  int selected_collection = 0;
  // SelectedPuzzle: the free-play entry, or the puzzle's place in its collection.
  int selected_puzzle = 0;
  // CollectionPosition: the collection list's line the marker was on last.
  int collection_position = 0;
  // Both 0: the player chose to go back to the player select menu.
  bool Empty() const { return selected_collection == 0 && selected_puzzle == 0; }
};

}  // namespace tavrix
