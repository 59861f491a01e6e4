// Which puzzle the player has chosen: the game select menu sets it, the play
// screen plays it and the end screens move it on to the next puzzle.
#pragma once

namespace tavrix {

struct Selection {
  // SelectedCollection: 0 = free play, else the collection's index in the catalogue.
  int selected_collection = 0;
  // SelectedPuzzle: the free-play entry (which is also the puzzle's index in the
  // catalogue's headers), or in a collection the puzzle's index in those headers.
  int selected_puzzle = 0;
  // CollectionPosition: the chosen puzzle's 1-based place in its collection; 0
  // while a collection's list is open; a free-play choice leaves it as it was.
  int collection_position = 0;
  // Both 0: the player chose to go back to the player select menu.
  bool Empty() const { return selected_collection == 0 && selected_puzzle == 0; }
};

}  // namespace tavrix
