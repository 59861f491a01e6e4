// The typed stored lines (a player's header, a puzzle record, a collection's
// progress): every field by name, and every line written back byte for byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/player_db.h"
#include "data/records.h"

namespace tavrix {
namespace {

using std::string_literals::operator""s;

// Odd lines too: no bar, empty fields, extra fields, bytes of every kind, blanks.
const std::vector<std::string> kLines = {
    "[P1|Ann|01012026|02012026|100|10|2|3]",
    "[P1|Ann|01012026|02012026|100|10|2|3]|extra|",
    "[P2]",
    "",
    "|",
    "||||||||",
    "CATS|2|020120261015|40|9|12|0|1",
    "CATS|2",
    "Trio|##|junk",
    " Sea |#\t",
    "N\0|\x1b[2J|\xef\xbb\xbf|\r\0"s,  // a NUL inside and at the end
    "x|99999999999999999999|-3|12.5|",
};

TEST(StoredLines, EveryLineIsWrittenBackByteForByte) {
  for (const std::string& line : kLines) {
    EXPECT_EQ(PlayerHeader(line).Text(), line) << ::testing::PrintToString(line);
    EXPECT_EQ(PuzzleRecord(line).Text(), line) << ::testing::PrintToString(line);
    EXPECT_EQ(CollectionProgress(line).Text(), line) << ::testing::PrintToString(line);
  }
}

// The keys the loaders find lines by, of lines with their bars and without: a line
// with no bar at all is its own first field.
TEST(StoredLines, KeysOfLinesWithAndWithoutBars) {
  struct Case {
    const char* line;
    const char* key;    // a puzzle record's key
    const char* name;   // a catalogue header's name
    const char* marks;  // a collection progress line's marks
  } cases[] = {
      {"CATS|2|020120261015|40|9|12|0|1", "CATS", "ATS", "2|020120261015|40|9|12|0|1"},
      {"{Rock Path|10|0|0|0|0|1|2|2", "{Rock Path", "Rock Path", "10|0|0|0|0|1|2|2"},
      {"Zoo|##|junk", "Zoo", "oo", "##|junk"},
      {"{BARE", "{BARE", "BARE", ""},
      {"CATS", "CATS", "ATS", ""},
      {"Zoo|", "Zoo", "oo", ""},
      {"|#", "", "", "#"},
      {"{", "{", "", ""},
      {"", "", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RecordKey(c.line), c.key) << c.line;
    EXPECT_EQ(PuzzleName(c.line), c.name) << c.line;
    EXPECT_EQ(CollectionMarks(c.line), c.marks) << c.line;
  }
  // A player's tag and closer: a header without bars is its own tag.
  struct Player {
    const char* header;
    const char* tag;
    const char* closer;
  } players[] = {
      {"[P1|Ann|01012026|02012026|100|10|2|3]", "[P1", "[/P1]"},
      {"[P12|", "[P12", "[/P12]"},
      {"[P2]", "[P2]", "[/P2]]"},
      {"[P3", "[P3", "[/P3]"},
  };
  for (const auto& p : players) {
    EXPECT_EQ(PlayerTag(p.header), p.tag) << p.header;
    EXPECT_EQ(PlayerCloser(PlayerTag(p.header)), p.closer) << p.header;
  }
}

TEST(StoredLines, PlayerHeaderFields) {
  struct Case {
    std::string line, tag, name, created, last;
    std::array<long long, 5> totals;
  } cases[] = {
      {"[P1|Ann|01012026|02012026|100|10|2|3]",
       "[P1",
       "Ann",
       "01012026",
       "02012026",
       {0, 100, 10, 2, 3}},
      {"[P2]", "[P2]", "", "", "", {0, 0, 0, 0, 0}},
      {"[P3|Bo|d|e|99999999999999999999|-99999999999|7.5|8]",
       "[P3",
       "Bo",
       "d",
       "e",
       {0, 2147483647, -2147483648LL, 8, 8}},
      {"[P1|A|d|d|12.5|13.5|x|-4]", "[P1", "A", "d", "d", {0, 12, 14, 0, -4}},
      // No closing bracket: field 8 is read whole, by the game and the statistics.
      {"[P1|A|d|d|1|2|3|45", "[P1", "A", "d", "d", {0, 1, 2, 3, 45}},
      {"[P1|A]", "[P1", "A]", "", "", {0, 0, 0, 0, 0}},
      {"", "", "", "", "", {0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    const PlayerHeader h(c.line);
    EXPECT_EQ(h.Tag(), c.tag) << c.line;
    EXPECT_EQ(h.Name(), c.name) << c.line;
    EXPECT_EQ(h.Created(), c.created) << c.line;
    EXPECT_EQ(h.LastPlayed(), c.last) << c.line;
    EXPECT_EQ(h.Totals(), c.totals) << c.line;
  }
  const PlayerHeader h("[P1|Ann|01012026|01012026|0|0|0|0]|extra");
  EXPECT_EQ(h.Played("05022026", {0, 65, 3, 1, 2}), "[P1|Ann|01012026|05022026|65|3|1|2]");
  EXPECT_EQ(h.Played("05022026", {0, 1LL << 40, 0, 0, -(1LL << 40)}),
            "[P1|Ann|01012026|05022026|2147483647|0|0|-2147483648]");
  EXPECT_EQ(h.Renamed("Bo"), "[P1|Bo|01012026|01012026|0|0|0|0]");
  // A header without bars keeps its tag when the game writes it anew.
  EXPECT_EQ(PlayerHeader("[P2]").Played("05022026", {}), "[P2]|||05022026|0|0|0|0]");
}

TEST(StoredLines, PuzzleRecordAndCollectionProgressFields) {
  PuzzleRecord r("CATS|2|020120261015|40|9|12|0|99999999999");
  EXPECT_EQ(r.Text(RecordField::kPuzzle), "CATS");
  EXPECT_EQ(r.Text(RecordField::kStamp), "020120261015");
  EXPECT_EQ(r.Number(RecordField::kTimes), 2);
  EXPECT_EQ(r.Number(RecordField::kKeyTime), 12);
  EXPECT_EQ(r.Number(RecordField::kMostBag), 2147483647);
  r.Set(RecordField::kBest, "30");
  EXPECT_EQ(r.Joined(8), "CATS|2|020120261015|30|9|12|0|99999999999");
  PuzzleRecord short_record("CATS|2");
  EXPECT_EQ(short_record.Number(RecordField::kBest), 0);
  short_record.Set(RecordField::kWpm, "20");
  EXPECT_EQ(short_record.Joined(8), "CATS|2|||20|||");

  struct Case {
    std::string line, collection;
    int marks;
  } cases[] = {
      {"Trio|###", "Trio", 3}, {"Trio|##|junk", "Trio", 2}, {"Trio", "Trio", 0}, {"|#", "", 1}};
  for (const auto& c : cases) {
    EXPECT_EQ(CollectionProgress(c.line).Collection(), c.collection) << c.line;
    EXPECT_EQ(CollectionProgress(c.line).MarkCount(), c.marks) << c.line;
  }
}

}  // namespace
}  // namespace tavrix
