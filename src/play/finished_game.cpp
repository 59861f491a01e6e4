// Applying a game to the player's tables and saving them.
#include "play/finished_game.h"

#include "data/fields.h"
#include "play/puzzle_record.h"

namespace tavrix {

namespace {

void Save(PlayerStore& store) {
  if (SaveResult err = SavePlayer(store.players, store.dir, store.files)) {
    if (store.save_failed) store.save_failed(err->Message());
  }
}

}  // namespace

void CountInTotals(PlayerDb& players, const Judgement& judgement) {
  auto& totals = players.player_totals;
  if (judgement.Invalid()) totals[total::kErrors] += 1;
  if (judgement.Accepted()) totals[total::kWordsFound] += 1;
}

void CountInTotals(PlayerDb& players, const HintResult& hint) {
  if (hint.Given() && !hint.free) players.player_totals[total::kErrors] += 1;
}

std::string ApplyCompletion(PlayerStore& store, const LoadedPuzzle& puzzle,
                            const PlaySession& game) {
  PlayerDb& db = store.players;
  db.player_totals[total::kPlaySeconds] += game.ElapsedSeconds();
  db.player_totals[total::kPuzzlesCompleted] += 1;
  UpdatePlayerHeader(db, store.clock);
  std::string marks =
      UpdatePuzzleRecord(db, puzzle.name, game.Result(), MakeTimeStamp(store.clock));
  Save(store);
  return marks;
}

bool ApplyCollectionProgress(PlayerStore& store, const LoadedPuzzle& puzzle) {
  if (!puzzle.ref.IsCollection()) return false;
  const bool progressed = AdvanceCollection(store.players, puzzle.collection, puzzle.ref.position);
  if (progressed) Save(store);
  return progressed;
}

void ApplyFailure(PlayerStore& store, const PlaySession& game) {
  PlayerDb& db = store.players;
  db.player_totals[total::kPlaySeconds] += game.ElapsedSeconds();
  UpdatePlayerHeader(db, store.clock);
  Save(store);
}

}  // namespace tavrix
