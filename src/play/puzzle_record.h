// What a finished game changes in the player's tables: the record of the puzzle
// (its bests marked as they improve) and the progress line of a collection.
#pragma once

#include <string>
#include <string_view>

#include "data/player_db.h"

namespace tavrix {

// The figures of one completed game.
struct GameResult {
  long long elapsed_seconds = 0;
  long long words_found = 0;  // board and bag words
  long long keyword_found_at = 0;
  long long invalid_attempts = 0;
  long long bag_words_found = 0;
};

// Words per minute: the words divided by the seconds (1 when no second was
// counted), times 60, rounded half to even.
long long WordsPerMinute(long long words, long long seconds);

// Creates the record of puzzle (times 1, no mark) or updates it: times and stamp,
// and each best that this game strictly improves. Returns the marks, one letter
// per improved best in the order "T" time, "W" speed, "I" invalid attempts, "B"
// bag words. A new record goes into the slot after the last counted one.
std::string UpdatePuzzleRecord(PlayerDb& db, std::string_view puzzle, const GameResult& game,
                               std::string_view stamp);

// Completing the puzzle at position of collection: adds the collection's line
// ("name|#") or one mark to it when its marks are fewer than position. Returns
// whether the marks grew.
bool AdvanceCollection(PlayerDb& db, std::string_view collection, int position);

}  // namespace tavrix
