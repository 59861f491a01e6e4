// Puzzle records, their marks and collection progress, as tables of cases.
#include <gtest/gtest.h>

#include <string>

#include "play/puzzle_record.h"

namespace tavrix {
namespace {

constexpr std::string_view kStamp = "211220260905";

GameResult Game(long long seconds, long long words, long long invalid, long long bag,
                long long keyword_at = 7) {
  GameResult g;
  g.elapsed_seconds = seconds;
  g.words_found = words;
  g.invalid_attempts = invalid;
  g.bag_words_found = bag;
  g.keyword_found_at = keyword_at;
  return g;
}

TEST(WordsPerMinute, DividesFirstAndRoundsHalvesToEven) {
  struct Case {
    long long words, seconds, wpm;
  } cases[] = {
      {41, 40, 61},               // 41 / 40 = 1.025, times 60 falls just below 61.5
      {3, 8, 22},                 // 22.5 rounds to the even 22
      {5, 8, 38},                 // 37.5 rounds to the even 38
      {10, 60, 10}, {4, 0, 240},  // no second counted: divided by 1
      {0, 30, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WordsPerMinute(c.words, c.seconds), c.wpm) << c.words << " in " << c.seconds;
  }
}

TEST(UpdatePuzzleRecord, AFirstCompletionCreatesTheRecordWithoutMarks) {
  PlayerDb db;
  db.player_puzzles.Append("Other|2|010120260000|50|10|5|1|0");
  EXPECT_EQ(UpdatePuzzleRecord(db, "Small", Game(40, 41, 2, 1, 12), kStamp), "");
  EXPECT_EQ(db.player_puzzles.Count(), 2);
  EXPECT_EQ(db.player_puzzles[2], "Small|1|211220260905|40|61|12|2|1");
  EXPECT_EQ(db.player_puzzles[1], "Other|2|010120260000|50|10|5|1|0");
}

// The record before: 2 completions, best 60 s, 20 WPM, keyword at 9 s, 3 invalid
// attempts, 2 bag words. Each best is replaced only by a strictly better value.
TEST(UpdatePuzzleRecord, EachBestImprovedAloneAndTies) {
  const std::string before = "Small|2|010120260000|60|20|9|3|2";
  struct Case {
    GameResult game;
    std::string marks, after;
  } cases[] = {
      {Game(50, 16, 3, 2), "T", "Small|3|211220260905|50|20|9|3|2"},   // 19.2 WPM
      {Game(90, 33, 3, 2), "W", "Small|3|211220260905|60|22|9|3|2"},   // 22 WPM
      {Game(120, 20, 1, 2), "I", "Small|3|211220260905|60|20|9|1|2"},  // 10 WPM
      {Game(120, 20, 3, 4), "B", "Small|3|211220260905|60|20|9|3|4"},
      {Game(60, 20, 3, 2), "", "Small|3|211220260905|60|20|9|3|2"},         // every value tied
      {Game(30, 30, 0, 5, 1), "TWIB", "Small|3|211220260905|30|60|9|0|5"},  // keyword time stays
  };
  for (const Case& c : cases) {
    PlayerDb db;
    db.player_puzzles.Append(before);
    EXPECT_EQ(UpdatePuzzleRecord(db, "Small", c.game, kStamp), c.marks) << c.after;
    EXPECT_EQ(db.player_puzzles[1], c.after);
    EXPECT_EQ(db.player_puzzles.Count(), 1);
  }
}

TEST(UpdatePuzzleRecord, MissingFieldsReadAsZeroAndExtraFieldsGo) {
  PlayerDb db;
  db.player_puzzles.Append("Small|4");
  EXPECT_EQ(UpdatePuzzleRecord(db, "Small", Game(30, 10, 0, 1), kStamp), "WB");
  EXPECT_EQ(db.player_puzzles[1], "Small|5|211220260905||20|||1");
  db.player_puzzles.Set(1, "Small|1|010120260000|60|20|9|3|2|extra");
  UpdatePuzzleRecord(db, "Small", Game(60, 20, 3, 2), kStamp);
  EXPECT_EQ(db.player_puzzles[1], "Small|2|211220260905|60|20|9|3|2");
}

TEST(UpdatePuzzleRecord, TheSixtyFifthRecordAndStaleEntries) {
  PlayerDb db;
  for (int i = 1; i <= 64; ++i) {
    db.player_puzzles.Append("P" + std::to_string(i) + "|1|010120260000|60|20|9|3|2");
  }
  // An entry past the count left from a longer list: never taken for a record,
  // and overwritten by the new one.
  db.player_puzzles.Set(65, "Small|9|010120260000|1|99|1|0|9");
  EXPECT_EQ(UpdatePuzzleRecord(db, "Small", Game(40, 10, 1, 0), kStamp), "");
  EXPECT_EQ(db.player_puzzles.Count(), 65);
  EXPECT_EQ(db.player_puzzles[65], "Small|1|211220260905|40|15|7|1|0");
  EXPECT_EQ(UpdatePuzzleRecord(db, "More", Game(40, 10, 1, 0), kStamp), "");
  EXPECT_EQ(db.player_puzzles.Count(), 66);
  EXPECT_EQ(db.player_puzzles[66], "More|1|211220260905|40|15|7|1|0");
}

TEST(AdvanceCollection, MarksGrowOnlyForTheNextPosition) {
  struct Case {
    std::string line;  // "" when the player has no line for the collection
    int position;
    bool progressed;
    std::string after;
  } cases[] = {
      {"", 1, true, "Trio|#"},
      {"Trio|##", 3, true, "Trio|###"},
      {"Trio|##", 1, false, "Trio|##"},  // a replay of a puzzle already passed
      {"Trio|##", 2, false, "Trio|##"},
      {"Trio", 1, true, "Trio#"},  // no marks field: as long as none
  };
  for (const Case& c : cases) {
    PlayerDb db;
    db.player_collections.Append("Other|#####");
    if (!c.line.empty()) db.player_collections.Append(c.line);
    EXPECT_EQ(AdvanceCollection(db, "Trio", c.position), c.progressed) << c.line;
    EXPECT_EQ(db.player_collections[2], c.after) << c.line;
    EXPECT_EQ(db.player_collections.Count(), 2);
    EXPECT_EQ(db.player_collections[1], "Other|#####");
  }
}

TEST(AdvanceCollection, ALineAfterTheThirtySecond) {
  PlayerDb db;
  for (int i = 1; i <= 32; ++i) db.player_collections.Append("C" + std::to_string(i) + "|#");
  EXPECT_TRUE(AdvanceCollection(db, "Trio", 1));
  EXPECT_EQ(db.player_collections.Count(), 33);
  EXPECT_EQ(db.player_collections[33], "Trio|#");
}

}  // namespace
}  // namespace tavrix
