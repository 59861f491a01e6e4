// A save that meets a read error part-way through the old PLAYER.DAT writes
// nothing: the old file stays byte for byte, PLAYER.TMP is gone, the error is told
// and every player is still there, in the file and in memory.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "data/player_db.h"
#include "failing_reads.h"
#include "one_player.h"
#include "support/testkit.h"

namespace tavrix {
namespace {

// Ann first, then Bob with enough records that the old file is read in several
// pieces: a failure after the first piece falls inside Bob's block.
std::string OldFile() {
  std::string text;
  for (const char* line :
       {"[P1|Ann|01012026|01012026|0|0|0|0]", "{COLLECTIONS}", "{/COLLECTIONS}", "{PUZZLES}",
        "{/PUZZLES}", "[/P1]", "[P2|Bob|01012026|05022026|60|5|1|0]", "{COLLECTIONS}",
        "{/COLLECTIONS}", "{PUZZLES}"}) {
    text += std::string(line) + "\r\n";
  }
  for (int i = 0; i < 8000; ++i) {
    text += "PUZZLE" + std::to_string(i) + "|1|050220261200|30|12|4|0|0\r\n";
  }
  return text + "{/PUZZLES}\r\n[/P2]\r\n";
}

TEST(ReadErrorWhileSaving, NothingIsWrittenAndNoPlayerIsLost) {
  const std::string old = OldFile();
  ASSERT_GT(old.size(), 4u * 65536);  // read in more pieces than the cases pass on
  struct Case {
    const char* what;
    bool remove;  // delete Ann instead of saving her
    int good;     // reads of the old file that go through
  } cases[] = {
      {"a save, at the first read", false, 0}, {"a save, part-way", false, 1},
      {"a save, further on", false, 3},        {"a delete, at the first read", true, 0},
      {"a delete, part-way", true, 1},         {"a delete, further on", true, 3},
  };
  for (const auto& c : cases) {
    testing::TempDir dir;
    dir.Write("PLAYER.DAT", old);
    DataDir data(dir.Path());
    PlayerDb db = testing::OnePlayerFrom(data);
    ASSERT_EQ(db.player_index.Count(), 2) << c.what;
    const PlayerDb before = db;
    PosixFileOps ops;
    testing::FailReadsOf(dir.Path() / "PLAYER.DAT", c.good, EIO);
    const SaveResult r = c.remove ? DeletePlayer(db, data, ops) : SavePlayer(db, data, ops);
    testing::StopFailingReads();
    ASSERT_TRUE(r.has_value()) << c.what;
    EXPECT_EQ(r->Message(), "Cannot save PLAYER.DAT: Input/output error") << c.what;
    EXPECT_EQ(dir.Read("PLAYER.DAT"), old) << c.what;
    EXPECT_FALSE(dir.Exists("PLAYER.TMP")) << c.what;
    EXPECT_EQ(db.player_index, before.player_index) << c.what;
    EXPECT_EQ(db.player_puzzles, before.player_puzzles) << c.what;
    EXPECT_EQ(db.current_player, 1) << c.what;
  }
}

// The same file, read through: the failing reads are this test's own doing.
TEST(ReadErrorWhileSaving, WithoutTheErrorTheSameSaveGoesThrough) {
  testing::TempDir dir;
  dir.Write("PLAYER.DAT", OldFile());
  DataDir data(dir.Path());
  PlayerDb db = testing::OnePlayerFrom(data);
  PosixFileOps ops;
  ASSERT_EQ(SavePlayer(db, data, ops), std::nullopt);
  const std::string saved = dir.Read("PLAYER.DAT");
  EXPECT_NE(saved.find("CATS|1|050220261200|30|12|4|0|0\r\n{/PUZZLES}\r\n[/P1]\r\n[P2|Bob"),
            std::string::npos);
  EXPECT_TRUE(saved.ends_with("PUZZLE7999|1|050220261200|30|12|4|0|0\r\n{/PUZZLES}\r\n[/P2]\r\n"));
}

}  // namespace
}  // namespace tavrix
