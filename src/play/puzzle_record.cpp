// Puzzle records and collection progress.
#include "play/puzzle_record.h"

#include <cmath>

#include "console/text_number.h"
#include "data/fields.h"
#include "data/records.h"

namespace tavrix {

long long WordsPerMinute(long long words, long long seconds) {
  const double per_second =
      static_cast<double>(words) / static_cast<double>(seconds > 0 ? seconds : 1);
  return static_cast<long long>(std::nearbyint(per_second * 60.0));
}

std::string UpdatePuzzleRecord(PlayerDb& db, std::string_view puzzle, const GameResult& game,
                               std::string_view stamp) {
  CountedList& records = db.player_puzzles;
  const long long wpm = WordsPerMinute(game.words_found, game.elapsed_seconds);
  std::string marks;
  for (int k = 1; k <= records.Count(); ++k) {
    if (RecordKey(records[k]) != puzzle) continue;
    FieldList fields;
    SplitField(1, '|', records[k], fields);
    auto number = [&](RecordField f) { return ReadInt(fields[static_cast<int>(f)]); };
    std::string f[9];
    for (int i = 1; i <= 8; ++i) f[i] = fields[i];
    f[1] = std::string(puzzle);
    f[2] = std::to_string(number(RecordField::kTimes) + 1);
    f[3] = std::string(stamp);
    if (game.elapsed_seconds < number(RecordField::kBest)) {
      f[4] = std::to_string(game.elapsed_seconds);
      marks += 'T';
    }
    if (wpm > number(RecordField::kWpm)) {
      f[5] = std::to_string(wpm);
      marks += 'W';
    }
    if (game.invalid_attempts < number(RecordField::kFewest)) {
      f[7] = std::to_string(game.invalid_attempts);
      marks += 'I';
    }
    if (game.bag_words_found > number(RecordField::kMostBag)) {
      f[8] = std::to_string(game.bag_words_found);
      marks += 'B';
    }
    std::string joined = f[1];
    for (int i = 2; i <= 8; ++i) joined += "|" + f[i];
    records.Set(k, std::move(joined));
    return marks;
  }
  // A first completion: whatever an entry past the count held, the new record
  // goes right after the last counted one.
  records.Append(std::string(puzzle) + "|1|" + std::string(stamp) + "|" +
                 std::to_string(game.elapsed_seconds) + "|" + std::to_string(wpm) + "|" +
                 std::to_string(game.keyword_found_at) + "|" +
                 std::to_string(game.invalid_attempts) + "|" +
                 std::to_string(game.bag_words_found));
  return marks;
}

bool AdvanceCollection(PlayerDb& db, std::string_view collection, int position) {
  CountedList& lines = db.player_collections;
  for (int k = 1; k <= lines.Count(); ++k) {
    if (RecordKey(lines[k]) != collection) continue;
    FieldList fields;
    SplitField(1, '|', lines[k], fields);
    if (static_cast<long long>(fields[2].size()) >= position) return false;
    lines.Set(k, lines[k] + "#");
    return true;
  }
  lines.Append(std::string(collection) + "|#");
  return true;
}

}  // namespace tavrix
