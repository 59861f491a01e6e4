// What a game changes in the player's tables, and the saves that make it last:
// the words and errors counted while playing, and, when the game ends, the
// totals, the header, the puzzle's record and a collection's progress.
#pragma once

#include <functional>
#include <string>

#include "console/io.h"
#include "data/data_dir.h"
#include "data/loaded_puzzle.h"
#include "data/player_db.h"
#include "data/safe_file.h"
#include "play/play_session.h"

namespace tavrix {

// The player's tables and where they are saved. A save that fails is told to
// save_failed (with the message to show) and the game goes on.
struct PlayerStore {
  PlayerDb& players;
  const DataDir& dir;
  FileOps& files;
  Clock& clock;
  std::function<void(const std::string& message)> save_failed;
};

// A judged word in the running totals: a new word is a word found, an invalid
// attempt an error. Quitting the game loses them: the menu reads the totals again
// from the saved header.
void CountInTotals(PlayerDb& players, const Judgement& judgement);
// A hint given is an error in the totals, as an invalid attempt is; a free one or
// a refused one counts nothing.
void CountInTotals(PlayerDb& players, const HintResult& hint);

// A completed game: its time and one completion in the totals, the header's date,
// the puzzle's record (none for a practice puzzle); then saved. Returns the record marks ("T", "W",
// "I", "B" for each best it improved).
std::string ApplyCompletion(PlayerStore& store, const LoadedPuzzle& puzzle,
                            const PlaySession& game);

// A completed collection puzzle: one more mark when it was the first puzzle after
// the marks (saved then). Returns whether the marks grew; false in free play.
bool ApplyCollectionProgress(PlayerStore& store, const LoadedPuzzle& puzzle);

// A failed game: its time in the totals and the header's date; then saved. No
// completion, no record, no progress.
void ApplyFailure(PlayerStore& store, const PlaySession& game);

}  // namespace tavrix
