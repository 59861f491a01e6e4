// Which puzzle is played, as one value: a free-play puzzle, a puzzle at its place
// in a collection, or the daily puzzle of a day. The menus leave the choice in the
// Selection; the play screen turns it into a PuzzleRef and the end screens move
// the Selection on.
#pragma once

#include "data/calendar.h"
#include "data/selection.h"

namespace tavrix {

// Where a puzzle comes from. Free-play and collection puzzles are read from the
// catalogue; the daily puzzle is made by the game, and its block comes with the
// choice (Selection::daily, LoadDailyPuzzle). A practice puzzle is made the same
// way from its seed, and keeps no record.
enum class PuzzleKind { kFreePlay, kCollection, kDaily, kPractice };

struct PuzzleRef {
  PuzzleKind kind = PuzzleKind::kFreePlay;
  // The puzzle's index in the catalogue's headers; in free play it is also the
  // puzzle's free-play entry. The daily puzzle is entry 1 of its own one-puzzle
  // table.
  int puzzle = 0;
  int collection = 0;  // a collection's puzzle: the collection's index in the catalogue
  int position = 0;    // a collection's puzzle: its 1-based place in the collection
  CalendarDate day{};  // the daily puzzle: its day
  long long seed = 0;  // a practice puzzle: its seed

  static PuzzleRef FreePlay(int n) { return {PuzzleKind::kFreePlay, n, 0, 0}; }
  static PuzzleRef InCollection(int c, int position, int puzzle) {
    return {PuzzleKind::kCollection, puzzle, c, position};
  }
  static PuzzleRef Daily(const CalendarDate& d) { return {PuzzleKind::kDaily, 1, 0, 0, d}; }
  static PuzzleRef Practice(long long seed) { return {PuzzleKind::kPractice, 1, 0, 0, {}, seed}; }
  bool IsCollection() const { return kind == PuzzleKind::kCollection; }
  bool IsDaily() const { return kind == PuzzleKind::kDaily; }
  bool IsPractice() const { return kind == PuzzleKind::kPractice; }
  // Made by the game rather than read from the catalogue.
  bool IsMade() const { return IsDaily() || IsPractice(); }
  bool operator==(const PuzzleRef&) const = default;
};

// The puzzle a selection names: today's puzzle when it holds one, else collection
// 0 is free play.
inline PuzzleRef SelectedRef(const Selection& sel) {
  if (sel.daily && sel.daily->IsPractice()) return PuzzleRef::Practice(sel.daily->practice_seed);
  if (sel.daily) return PuzzleRef::Daily(sel.daily->day);
  if (sel.selected_collection == 0) return PuzzleRef::FreePlay(sel.selected_puzzle);
  return PuzzleRef::InCollection(sel.selected_collection, sel.collection_position,
                                 sel.selected_puzzle);
}

// Makes the selection name ref, a catalogue puzzle (a daily puzzle is chosen with
// its block, in Selection::daily). A free-play puzzle leaves the collection
// position as it was.
inline void Select(Selection& sel, const PuzzleRef& ref) {
  if (ref.IsMade()) return;
  sel.daily.reset();
  sel.selected_collection = ref.IsCollection() ? ref.collection : 0;
  sel.selected_puzzle = ref.puzzle;
  if (ref.IsCollection()) sel.collection_position = ref.position;
}

}  // namespace tavrix
