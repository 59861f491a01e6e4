// The three lists the game select menu opens: the free-play puzzles, the
// collections with the share of each the player has done, and one collection's
// puzzles with their locks. Nine rows a page, in the menu's box.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "data/catalogue.h"
#include "data/text_table.h"
#include "menus/game_select_context.h"

namespace tavrix {

// Pages of nine rows for that many entries (0 for an empty list).
int PageCount(int entries);
// How many rows page (1-based) of such a list shows.
int RowsOnPage(int entries, int page);

// Whole percent of a collection's puzzles done, rounded down. A collection without
// puzzles shows 0; more marks than puzzles (a hand-edited file) show 100.
int PercentComplete(int marks, int size);

// A collection is played in order: the puzzles already done and the first one
// after them can be chosen, the rest are locked.
enum class PuzzleState { kDone, kOpen, kLocked };
PuzzleState StateOf(int position, int marks);

// The player's best time for a puzzle: field 4 of the first record whose key (the
// text before its first "|") is the name. A record of "Cats" is not one of "Cat".
std::optional<long long> BestTime(const CountedList& player_puzzles, std::string_view name);

// The marks count of a collection: the length of the marks on the first progress
// line named after it; 0 when the player has none.
int MarksCount(const CountedList& player_collections, std::string_view collection);

// FreePlayMap: for each free-play entry (in order) the puzzle it names, or 0.
std::vector<int> BuildFreePlayMap(const Catalogue& cat);

// How a list ends: a puzzle was chosen (the selection names it), or Esc.
enum class ListEnd { kChosen, kBack };

// The free-play list; a choice sets the selection to free play and that puzzle and
// leaves the collection position as it was.
ListEnd FreePlayList(GameSelectContext& ctx, const std::vector<int>& free_play_map);
// The collection list, and the puzzle list of the collection chosen there (Esc
// from which comes back to the collection list). A choice sets the collection, the
// puzzle and its position in the collection.
ListEnd CollectionList(GameSelectContext& ctx);

}  // namespace tavrix
