// Saving never loses the player database: a failure at any step leaves PLAYER.DAT
// as it was, removes PLAYER.TMP and reports the file and the reason; a program
// killed at any moment of a save leaves a complete PLAYER.DAT.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <random>
#include <set>

#include "data/player_db.h"
#include "data_test_util.h"
#include "support/failing_ops.h"

namespace tavrix {
namespace {

using testing::CrLf;

using testing::FailingOps;
using Step = testing::FailingOps::Step;

// Both players have empty blocks here, while TwoPlayers gives Bob a different header and thousands
// of records, so an old file and a newly saved one cannot compare equal.
const std::string kOld =
    CrLf({"[P1|Ann|01012026|01012026|0|0|0|0]", "{COLLECTIONS}", "{/COLLECTIONS}", "{PUZZLES}",
          "{/PUZZLES}", "[/P1]", "", "[P2|Bob|01012026|01012026|0|0|0|0]", "{COLLECTIONS}",
          "{/COLLECTIONS}", "{PUZZLES}", "{/PUZZLES}", "[/P2]"});

PlayerDb TwoPlayers() {
  PlayerDb db;
  db.player_index.Append("[P1|Ann|01012026|01012026|0|0|0|0]");
  db.player_index.Append("[P2|Bob|01012026|05022026|60|5|1|0]");
  // player_index lists both players, but player_puzzles holds the records of the current player
  // alone, here Bob's.
  db.current_player = 2;
  // Enough records that the copy is written in more than one piece.
  for (int i = 0; i < 4000; ++i) {
    // A record is 34 to 37 characters long, so all 4000 with their line ends come to about 155,000
    // bytes.
    db.player_puzzles.Append("PUZZLE" + std::to_string(i) + "|1|050220261200|30|12|4|0|0");
  }
  return db;
}

// The rows cover each step up to the rename. Before it the message names PLAYER.TMP; at the rename
// it names PLAYER.DAT. The words after the colon are the Linux C library's text for err.
TEST(SafeSave, EachFailingStepLeavesTheOldFileAndNoTempFile) {
  struct Case {
    Step step;
    int err;
    const char* message;  // names the copy when it is the copy that failed
  } cases[] = {
      {Step::kRemove, EACCES, "Cannot save PLAYER.TMP: Permission denied"},
      {Step::kOpen, EROFS, "Cannot save PLAYER.TMP: Read-only file system"},
      {Step::kOpen, EEXIST, "Cannot save PLAYER.TMP: File exists"},
      {Step::kWrite, ENOSPC, "Cannot save PLAYER.TMP: No space left on device"},
      {Step::kWrite, EIO, "Cannot save PLAYER.TMP: Input/output error"},
      {Step::kSync, EIO, "Cannot save PLAYER.TMP: Input/output error"},
      {Step::kClose, EDQUOT, "Cannot save PLAYER.TMP: Disk quota exceeded"},
      {Step::kRename, EXDEV, "Cannot save PLAYER.DAT: Invalid cross-device link"},
  };
  for (const auto& c : cases) {
    testing::TempDir dir;
    dir.Write("PLAYER.DAT", kOld);
    DataDir data(dir.Path());
    PlayerDb db = TwoPlayers();
    const PlayerDb before = db;
    FailingOps ops(c.step, c.err);
    const SaveResult r = SavePlayer(db, data, ops);
    // A SaveResult with a value is an error; a save that worked gives nullopt.
    ASSERT_TRUE(r.has_value()) << c.message;
    EXPECT_EQ(r->Message(), c.message);
    EXPECT_EQ(dir.Read("PLAYER.DAT"), kOld) << c.message;
    EXPECT_FALSE(dir.Exists("PLAYER.TMP")) << c.message;
    EXPECT_EQ(db.player_index, before.player_index);  // play goes on with memory as it was
    EXPECT_EQ(db.player_puzzles, before.player_puzzles);
  }
}

TEST(SafeSave, FailedDeleteKeepsThePlayerEverywhere) {
  for (auto [step, file] :
       {std::pair{Step::kOpen, "PLAYER.TMP"}, std::pair{Step::kWrite, "PLAYER.TMP"},
        std::pair{Step::kSync, "PLAYER.TMP"}, std::pair{Step::kRename, "PLAYER.DAT"}}) {
    testing::TempDir dir;
    dir.Write("PLAYER.DAT", kOld);
    DataDir data(dir.Path());
    PlayerDb db = TwoPlayers();
    // DeletePlayer takes no player number: the current player, here Ann, is the one to go.
    db.current_player = 1;
    FailingOps ops(step, ENOSPC);
    const SaveResult r = DeletePlayer(db, data, ops);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->Message(), std::string("Cannot save ") + file + ": No space left on device");
    EXPECT_EQ(dir.Read("PLAYER.DAT"), kOld);
    EXPECT_FALSE(dir.Exists("PLAYER.TMP"));
    // Ann may leave the index in memory only after the file on disk has been replaced; otherwise
    // memory and disk would disagree after a failure.
    EXPECT_EQ(db.player_index.Count(), 2);
  }
}

// Without an old file there is nothing to fall back on, so a failure has to leave the folder empty
// instead of holding half a file.
TEST(SafeSave, FirstPlayerFileFailureLeavesNoFile) {
  testing::TempDir dir;
  DataDir data(dir.Path());
  FailingOps ops(Step::kWrite, ENOSPC);
  const SaveResult r = WriteFirstPlayerFile(data, ops, NewPlayerHeader(1, "Ann", "05022026"));
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->Message(), "Cannot save PLAYER.TMP: No space left on device");
  EXPECT_FALSE(dir.Exists("PLAYER.DAT"));
  EXPECT_FALSE(dir.Exists("PLAYER.TMP"));
}

TEST(SafeSave, FolderSyncFailureComesAfterTheNewCopyIsInPlace) {
  testing::TempDir dir;
  dir.Write("PLAYER.DAT", kOld);
  DataDir data(dir.Path());
  PlayerDb db = TwoPlayers();
  // This step comes after the rename, so the new content is already under PLAYER.DAT when the
  // error is reported. An error result alone therefore does not mean that the old file is still
  // there.
  FailingOps ops(Step::kSyncDir, EIO);
  const SaveResult r = SavePlayer(db, data, ops);
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->Message(), "Cannot save PLAYER.DAT: Input/output error");
  EXPECT_NE(dir.Read("PLAYER.DAT"), kOld);
  EXPECT_TRUE(dir.Read("PLAYER.DAT").ends_with(CrLf({"{/PUZZLES}", "[/P2]"})));
  EXPECT_FALSE(dir.Exists("PLAYER.TMP"));
}

TEST(SafeSave, UnreadableOldCopyStopsTheSave) {
  testing::TempDir dir;
  // A folder of that name can be found but not read as a file. Ann's block is not in db, so going
  // on without the old copy would drop it.
  std::filesystem::create_directory(dir.Path() / "PLAYER.DAT");
  DataDir data(dir.Path());
  PlayerDb db = TwoPlayers();
  PosixFileOps ops;
  const SaveResult r = SavePlayer(db, data, ops);
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->Message(), "Cannot save PLAYER.DAT: Is a directory");
  EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / "PLAYER.DAT"));
  EXPECT_FALSE(dir.Exists("PLAYER.TMP"));
}

TEST(SafeSave, NeverWritesThroughALinkedTempFile) {
  testing::TempDir dir;
  dir.Write("PLAYER.DAT", kOld);
  dir.Write("VICTIM.TXT", "keep me");
  // Opening this name for writing without removing it first would follow the link and overwrite
  // VICTIM.TXT. Removing it takes away the link alone.
  std::filesystem::create_symlink(dir.Path() / "VICTIM.TXT", dir.Path() / "PLAYER.TMP");
  DataDir data(dir.Path());
  PlayerDb db = TwoPlayers();
  PosixFileOps ops;
  ASSERT_EQ(SavePlayer(db, data, ops), std::nullopt);
  EXPECT_EQ(dir.Read("VICTIM.TXT"), "keep me");
  EXPECT_FALSE(std::filesystem::is_symlink(dir.Path() / "PLAYER.DAT"));
  EXPECT_TRUE(dir.Read("PLAYER.DAT").starts_with("[P1|Ann|"));
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(dir.Path() / "PLAYER.TMP")));
}

// The real operations, but whenever the stale PLAYER.TMP has just been removed,
// someone puts a link to VICTIM.TXT back in its place before the new copy is
// opened (once: the clean-up after the failure runs for real).
class LinkPutBack : public PosixFileOps {
 public:
  explicit LinkPutBack(bool symbolic) : symbolic_(symbolic) {}
  int Remove(const std::filesystem::path& p) override {
    // The real removal comes first and its result is returned unchanged, so the saver sees what
    // really happened and goes on to the open.
    const int err = PosixFileOps::Remove(p);
    if (!put_back_ && p.filename() == "PLAYER.TMP") {
      // Once this is set, later calls only remove; otherwise the clean-up would put the link back
      // and the test would find a PLAYER.TMP.
      put_back_ = true;
      const auto victim = p.parent_path() / "VICTIM.TXT";
      if (symbolic_) {
        std::filesystem::create_symlink(victim, p);
      } else {
        // A hard link looks like an ordinary file to a link check, so it takes an open that
        // refuses an existing name to stop this case. That refusal is the "File exists" expected
        // below.
        std::filesystem::create_hard_link(victim, p);
      }
    }
    return err;
  }

 private:
  bool symbolic_;
  bool put_back_ = false;
};

TEST(SafeSave, ALinkPutBackAfterTheRemovalIsNeverWrittenThrough) {
  for (const bool symbolic : {true, false}) {
    testing::TempDir dir;
    dir.Write("PLAYER.DAT", kOld);
    dir.Write("VICTIM.TXT", "keep me");
    DataDir data(dir.Path());
    PlayerDb db = TwoPlayers();
    LinkPutBack ops(symbolic);
    const SaveResult r = SavePlayer(db, data, ops);
    ASSERT_TRUE(r.has_value()) << symbolic;
    EXPECT_EQ(r->Message(), "Cannot save PLAYER.TMP: File exists") << symbolic;
    EXPECT_EQ(dir.Read("VICTIM.TXT"), "keep me") << symbolic;
    EXPECT_EQ(dir.Read("PLAYER.DAT"), kOld) << symbolic;
    EXPECT_FALSE(
        std::filesystem::exists(std::filesystem::symlink_status(dir.Path() / "PLAYER.TMP")))
        << symbolic;
  }
}

TEST(SafeSave, KeepsThePermissionsOfTheOldFile) {
  // With a umask that would narrow them, the bits still come from the old file.
  const mode_t umask_before = ::umask(022);
  for (const mode_t mode : {0600, 0666, 0640}) {
    testing::TempDir dir;
    dir.Write("PLAYER.DAT", kOld);
    ::chmod((dir.Path() / "PLAYER.DAT").c_str(), mode);
    DataDir data(dir.Path());
    PlayerDb db = TwoPlayers();
    PosixFileOps ops;
    ASSERT_EQ(SavePlayer(db, data, ops), std::nullopt);
    struct stat st {};
    ASSERT_EQ(::stat((dir.Path() / "PLAYER.DAT").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, mode) << std::oct << mode;
  }
  ::umask(umask_before);
}

TEST(SafeSave, ReplacesTheFileWhateverTheCaseOfItsName) {
  testing::TempDir dir;
  dir.Write("player.dat", kOld);
  DataDir data(dir.Path());
  PlayerDb db = TwoPlayers();
  PosixFileOps ops;
  ASSERT_EQ(SavePlayer(db, data, ops), std::nullopt);
  // A second file under the upper-case name would leave two databases side by side on a
  // case-sensitive file system.
  EXPECT_FALSE(dir.Exists("PLAYER.DAT"));
  EXPECT_NE(dir.Read("player.dat"), kOld);
}

// A complete database as the saver in the child writes it: both blocks closed, the
// second holding exactly `records` records with consecutive numbers.
bool Complete(const std::string& bytes, std::set<int>* seen) {
  auto file = LineReader::FromText(bytes);
  PlayerDb db;
  LoadPlayerIndex(db, file);
  if (db.player_index.Count() != 2 || !bytes.ends_with("[/P2]\r\n")) return false;
  auto block = LineReader::FromText(bytes);
  CountedList collections, puzzles;
  ReadPlayerBlock(block, "[P2", collections, puzzles);
  const int n = puzzles.Count();
  // The header's count has to equal the records found: with n at 5 it ends in 5|0|0|0]. This
  // catches a header from one save joined to the records of another.
  if (db.player_index[2] != "[P2|Bob|01012026|01012026|" + std::to_string(n) + "|0|0|0]") {
    return false;
  }
  for (int i = 1; i <= n; ++i) {
    if (puzzles[i] != "R" + std::to_string(i) + "|1|050220261200|30|12|4|0|0") return false;
  }
  seen->insert(n);
  return true;
}

// The saver run in the child: a growing and shrinking database, saved for ever.
[[noreturn]] void SaveForEver(const std::filesystem::path& folder, int first_round) {
  DataDir data(folder);
  PosixFileOps ops;
  for (int round = first_round;; ++round) {
    PlayerDb db;
    // n runs from 0 to 299 and then drops to 0, so a short copy also replaces a long one and
    // leftover bytes would show.
    const int n = round % 300;
    db.player_index.Append("[P1|Ann|01012026|01012026|0|0|0|0]");
    db.player_index.Append("[P2|Bob|01012026|01012026|" + std::to_string(n) + "|0|0|0]");
    db.current_player = 2;
    for (int i = 1; i <= n; ++i) {
      db.player_puzzles.Append("R" + std::to_string(i) + "|1|050220261200|30|12|4|0|0");
    }
    // _exit skips the exit handlers that the forked child inherited from the test program. A
    // normal exit makes the parent's WIFSIGNALED check fail.
    if (SavePlayer(db, data, ops)) _exit(3);
  }
}

TEST(SafeSave, KilledAtRandomMomentsTheFileIsAlwaysComplete) {
  testing::TempDir dir;
  dir.Write("PLAYER.DAT", kOld);
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> delay_us(0, 15000);
  std::set<int> seen;
  int kills = 0, interrupted = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(6);
  for (; kills < 300 && std::chrono::steady_clock::now() < deadline; ++kills) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // Each child starts at a different round: with kills at 2 the first size is 74, with kills at
    // 9 it is 333 % 300 = 33. Otherwise each child would begin again with the same small copies.
    if (child == 0) SaveForEver(dir.Path(), kills * 37);
    usleep(static_cast<useconds_t>(delay_us(random)));
    kill(child, SIGKILL);
    int status = 0;
    // Waiting here makes sure that the child is gone before its files are looked at.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saver stopped by itself: " << status;
    // A kill can leave PLAYER.TMP behind, which is allowed here; the next child's save has to cope
    // with it. The count is only printed.
    if (dir.Exists("PLAYER.TMP")) ++interrupted;
    const std::string bytes = dir.Read("PLAYER.DAT");
    // A file equal to kOld passes without reaching Complete, so seen gains sizes only from copies
    // that differ from it.
    ASSERT_TRUE(bytes == kOld || Complete(bytes, &seen)) << "after kill " << kills;
  }
  EXPECT_GE(kills, 50);
  // The child got far enough to replace the file with different copies.
  EXPECT_GE(seen.size(), 2u);
  std::cout << kills << " kills, " << interrupted << " left a PLAYER.TMP, " << seen.size()
            << " different complete copies seen\n";
}

}  // namespace
}  // namespace tavrix
