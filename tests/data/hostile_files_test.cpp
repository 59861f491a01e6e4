// Data files as a hostile user leaves them: FIFOs and devices in place of files,
// lines with blanks and tabs around their tags, two blocks of one tag, overlong
// lines and stray line ends in other blocks, a read-only PLAYER.DAT or one linked to
// another folder or file system. No player is lost and nothing hangs.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <functional>
#include <thread>
#include <vector>

#include "data/catalogue.h"
#include "data/player_db.h"
#include "data_test_util.h"
#include "one_player.h"
#include "support/unreadable_files.h"

namespace tavrix {
namespace {

using testing::CrLf;
using testing::Items;
using testing::OnePlayerFrom;
using V = std::vector<std::string>;

// Opens path with the line reader and reads one line in a child process; false
// when that has not ended within two seconds (the child is then killed).
bool OpensAndReadsWithoutHanging(const std::filesystem::path& path, int* error) {
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) return false;
  const pid_t child = fork();
  if (child == 0) {
    close(pipe_fds[0]);
    LineReader r(path);
    (void)r.ReadLine();
    const int err = r.Error();
    [[maybe_unused]] ssize_t n = write(pipe_fds[1], &err, sizeof err);
    _exit(r.IsOpen() ? 1 : 0);
  }
  close(pipe_fds[1]);
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      close(pipe_fds[0]);
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (read(pipe_fds[0], error, sizeof *error) != sizeof *error) *error = 0;
  close(pipe_fds[0]);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(HostileFiles, OnlyRegularFilesAreRead) {
  testing::TempDir dir;
  const auto fifo = dir.Path() / "FIFO.DAT";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const auto zero = dir.Path() / "ZERO.DAT";
  std::filesystem::create_symlink("/dev/zero", zero);
  const auto null = dir.Path() / "NULL.DAT";
  std::filesystem::create_symlink("/dev/null", null);
  for (const auto& path : {fifo, zero, null}) {
    int error = 0;
    EXPECT_TRUE(OpensAndReadsWithoutHanging(path, &error)) << path << " was read or hung";
    EXPECT_EQ(error, kNotRegularFile) << path;
  }
  EXPECT_EQ(ReadErrorText(kNotRegularFile), "Not a regular file");
  dir.Write("PLAIN.DAT", "one\r\n");
  LineReader plain(dir.Path() / "PLAIN.DAT");
  EXPECT_TRUE(plain.IsOpen());
  EXPECT_EQ(plain.ReadLine(), "one");
}

// The failure of a reader of PLAYER.DAT, as start-up and the loaders see it.
TEST(HostileFiles, OnlyAMissingPlayerFileIsNoFailure) {
  testing::TempDir dir;
  DataDir data(dir.Path());
  {
    LineReader missing(data.Find(kPlayerFile));
    EXPECT_EQ(PlayerFileFailure(missing), std::nullopt);
  }
  for (const auto& c : testing::kUnreadableFiles) {
    const std::string failure = std::string("Cannot read PLAYER.DAT: ") + c.reason;
    testing::TempDir d;
    c.make(d.Path() / "PLAYER.DAT");
    LineReader file(DataDir(d.Path()).Find(kPlayerFile));
    EXPECT_EQ(PlayerFileFailure(file), failure) << c.kind;
    PlayerDb db;
    db.player_index.Append("[P1|Ann|01012026|01012026|0|0|0|0]");
    EXPECT_EQ(LoadPlayer(db, DataDir(d.Path()), 1), failure) << c.kind;
  }
  if (geteuid() != 0) {  // the superuser reads any file
    dir.Write("PLAYER.DAT", "[P1|Ann|01012026|01012026|0|0|0|0]\r\n");
    chmod((dir.Path() / "PLAYER.DAT").c_str(), 0);
    LineReader file(data.Find(kPlayerFile));
    EXPECT_EQ(PlayerFileFailure(file), "Cannot read PLAYER.DAT: Permission denied");
  }
}

// A block whose tag lines have blanks or tabs around them loads with its lines, so
// the save that follows keeps them.
TEST(HostileFiles, LinesWithBlanksAndTabsLoadAsTheyAreSaved) {
  testing::TempDir dir;
  DataDir data(dir.Path());
  PosixFileOps ops;
  dir.Write("PLAYER.DAT", CrLf({" \t[P1|Ann|01012026|01012026|0|0|0|0] ", "  {COLLECTIONS}\t",
                                "Starter|##\t", "\t{/COLLECTIONS}", "{PUZZLES} ",
                                " CATS|2|020120261015|40|9|12|0|1", "{/PUZZLES}\t", "\t[/P1]"}));
  PlayerDb db;
  LineReader file(data.Find(kPlayerFile));
  LoadPlayerIndex(db, file);
  ASSERT_EQ(Items(db.player_index), (V{"[P1|Ann|01012026|01012026|0|0|0|0]"}));
  ASSERT_EQ(LoadPlayer(db, data, 1), std::nullopt);
  EXPECT_EQ(Items(db.player_collections), (V{"Starter|##"}));
  EXPECT_EQ(Items(db.player_puzzles), (V{"CATS|2|020120261015|40|9|12|0|1"}));
  db.current_player = 1;
  ASSERT_EQ(SavePlayer(db, data, ops), std::nullopt);
  EXPECT_EQ(
      dir.Read("PLAYER.DAT"),
      CrLf({"[P1|Ann|01012026|01012026|0|0|0|0]", "{COLLECTIONS}", "Starter|##", "{/COLLECTIONS}",
            "{PUZZLES}", "CATS|2|020120261015|40|9|12|0|1", "{/PUZZLES}", "[/P1]"}));
}

// A byte-order mark before "[FREEPLAY]" or before the first player's header hides
// neither: the lists and the menus read the file as without it.
TEST(HostileFiles, AByteOrderMarkHidesNoPuzzleAndNoPlayer) {
  const std::string bom(kByteOrderMark);
  const std::string puzzles = bom + CrLf({"[FREEPLAY]", "Alpha", "[/FREEPLAY]"});
  const std::string players = bom + CrLf({"[P1|Ann|01012026|01012026|0|0|0|0]", "[/P1]"});
  Catalogue cat;
  auto catalogue = LineReader::FromText(puzzles);
  LoadCatalogue(cat, catalogue);
  EXPECT_EQ(Items(cat.free_play_list), (V{"Alpha"}));
  PlayerDb db;
  auto index = LineReader::FromText(players);
  LoadPlayerIndex(db, index);
  EXPECT_EQ(Items(db.player_index), (V{"[P1|Ann|01012026|01012026|0|0|0|0]"}));
}

std::string BlockText(const std::string& header, const std::string& collection) {
  return CrLf(
      {header, "{COLLECTIONS}", collection, "{/COLLECTIONS}", "{PUZZLES}", "{/PUZZLES}", "[/P1]"});
}

// Two blocks of one tag (a file joined by hand) are two players: each is read,
// saved and deleted as its own, the other kept as it was.
TEST(HostileFiles, TwoBlocksOfOneTagAreNeverMixed) {
  const std::string ann = "[P1|Ann|01012026|01012026|0|0|0|0]";
  const std::string bob = "[P1|Bob|01012026|01012026|0|0|0|0]";
  const std::string both = BlockText(ann, "A|#") + BlockText(bob, "B|##");
  testing::TempDir dir;
  DataDir data(dir.Path());
  PosixFileOps ops;
  dir.Write("PLAYER.DAT", both);
  PlayerDb db;
  LineReader file(data.Find(kPlayerFile));
  LoadPlayerIndex(db, file);
  ASSERT_EQ(Items(db.player_index), (V{ann, bob}));
  EXPECT_EQ(TagOccurrence(db, 1), 1);
  EXPECT_EQ(TagOccurrence(db, 2), 2);

  // Each player changes its own block only.
  struct Change {
    int n;
    const char* loaded;
    const char* saved;
    std::string file;
  } changes[] = {
      {2, "B|##", "B|###", BlockText(ann, "A|#") + BlockText(bob, "B|###")},
      {1, "A|#", "A|##", BlockText(ann, "A|##") + BlockText(bob, "B|###")},
  };
  for (const auto& c : changes) {
    ASSERT_EQ(LoadPlayer(db, data, c.n), std::nullopt);
    EXPECT_EQ(Items(db.player_collections), (V{c.loaded}));
    db.current_player = c.n;
    db.player_collections.Set(1, c.saved);
    ASSERT_EQ(SavePlayer(db, data, ops), std::nullopt);
    EXPECT_EQ(dir.Read("PLAYER.DAT"), c.file);
  }

  db.current_player = 1;
  ASSERT_EQ(DeletePlayer(db, data, ops), std::nullopt);
  EXPECT_EQ(dir.Read("PLAYER.DAT"), BlockText(bob, "B|###"));
  EXPECT_EQ(Items(db.player_index), (V{bob}));
}

// A save changes only the player's own block: whatever the other blocks hold (a
// lone carriage return inside a header, a line as long as the reader takes, a
// byte-order mark at the start of the file, blanks, lone line feeds, no final line
// end) is copied through byte for byte, by a save and a delete alike.
TEST(HostileFiles, ASaveLeavesEveryOtherBlockByteForByte) {
  const std::string bom(kByteOrderMark);
  const std::string ann = "[P1|Ann|01012026|01012026|0|0|0|0]";
  const std::string bob = "[P2|Bob\r|01012026|03012026|77|5|1|2]\r\n{COLLECTIONS}\r\nB|" +
                          std::string(kMaxLineLength - 2, '#') +
                          "\r\n{/COLLECTIONS}\n  {PUZZLES}\t\r\n{/PUZZLES}\r\n[/P2]";
  struct Case {
    const char* what;
    std::string head, tail;  // the file around Ann's block
    bool in_file;
  } cases[] = {
      {"Ann first, after the mark", bom, "\r\n" + bob, true},
      {"Ann between", bom + bob + "\r\n \r\n", "\n" + bob, true},
      {"Ann appended after a last line without its end", bom + bob, "", false},
  };
  const std::string saved = BlockText(ann, "A|##");
  for (const auto& c : cases) {
    testing::TempDir dir;
    DataDir data(dir.Path());
    PosixFileOps ops;
    const std::string file = c.in_file ? c.head + BlockText(ann, "A|#") + c.tail : c.head;
    dir.Write("PLAYER.DAT", file);
    PlayerDb db;
    LineReader reader(data.Find(kPlayerFile));
    LoadPlayerIndex(db, reader);
    if (!c.in_file) db.player_index.Append(ann);
    for (int n = 1; n <= db.player_index.Count(); ++n) {
      if (db.player_index[n] == ann) db.current_player = n;
    }
    ASSERT_GE(db.current_player, 1) << c.what;
    ASSERT_EQ(LoadPlayer(db, data, db.current_player), std::nullopt) << c.what;
    EXPECT_EQ(db.player_collections.Count(), c.in_file ? 1 : 0) << c.what;
    db.player_collections.Clear();
    db.player_collections.Append("A|##");
    ASSERT_EQ(SavePlayer(db, data, ops), std::nullopt) << c.what;
    EXPECT_EQ(dir.Read("PLAYER.DAT"), c.in_file ? c.head + saved + c.tail : c.head + "\r\n" + saved)
        << c.what;
    ASSERT_EQ(DeletePlayer(db, data, ops), std::nullopt) << c.what;
    EXPECT_EQ(dir.Read("PLAYER.DAT"), c.in_file ? c.head + c.tail : c.head + "\r\n") << c.what;
    EXPECT_FALSE(dir.Exists("PLAYER.TMP"));
  }
}

// A line longer than the reader takes, in another player's block or in a file
// without any line end (of 64 GiB, sparse), stops reading at 64 KiB: the file is
// refused with the reason at start-up, at a load and at a save, and left as it
// was. It is never read to its end.
TEST(HostileFiles, ALineBeyondTheCapRefusesThePlayerFileAtOnce) {
  const std::string ann = BlockText("[P1|Ann|01012026|01012026|0|0|0|0]", "A|#");
  const std::string reason = testing::kLineTooLongReason;
  const struct {
    const char* what;
    std::function<void(const std::filesystem::path&)> make;
  } cases[] = {
      {"a long line in another block",
       [&ann](const std::filesystem::path& p) {
         std::ofstream(p, std::ios::binary)
             << ann << "[P2|Bob|01012026|01012026|0|0|0|0]\r\n{COLLECTIONS}\r\nB|"
             << std::string(kMaxLineLength, '#') << "\r\n{/COLLECTIONS}\r\n[/P2]\r\n";
       }},
      {"no line end at all", testing::MakeFileWithoutLineEnds},
  };
  for (const auto& c : cases) {
    testing::TempDir dir;
    DataDir data(dir.Path());
    PosixFileOps ops;
    const auto path = dir.Path() / "PLAYER.DAT";
    c.make(path);
    const auto size = std::filesystem::file_size(path);
    PlayerDb db;
    {
      LineReader file(data.Find(kPlayerFile));
      LoadPlayerIndex(db, file);
      EXPECT_LE(file.Position(), kMaxLineLength + 256) << c.what;
      EXPECT_EQ(PlayerFileFailure(file), "Cannot read PLAYER.DAT: " + reason) << c.what;
    }
    db.player_index.Clear();
    db.player_index.Append("[P2|Bob|01012026|01012026|0|0|0|0]");
    EXPECT_EQ(LoadPlayer(db, data, 1), "Cannot read PLAYER.DAT: " + reason) << c.what;
    db.current_player = 1;
    const SaveResult saved = SavePlayer(db, data, ops);
    ASSERT_TRUE(saved.has_value()) << c.what;
    EXPECT_EQ(saved->Message(), "Cannot save PLAYER.DAT: " + reason) << c.what;
    EXPECT_TRUE(DeletePlayer(db, data, ops).has_value()) << c.what;
    EXPECT_EQ(std::filesystem::file_size(path), size) << c.what;
    EXPECT_FALSE(dir.Exists("PLAYER.TMP")) << c.what;
  }
}

// A block with more records or collection lines than the tables hold (the last
// ones are not read into memory), or a full table given one more: the save is
// refused with its reason, so no line of the block is dropped; the file stays as
// it was.
TEST(HostileFiles, RecordsPastTheTablesAreNeverDroppedByASave) {
  const std::string header = "[P1|Ann|01012026|01012026|0|0|0|0]";
  std::string full;  // exactly as many records as the table holds
  full.reserve(static_cast<std::size_t>(kMaxTableEntries) * 12);
  for (int i = 1; i <= kMaxTableEntries; ++i) full += "R" + std::to_string(i) + "|1\r\n";
  const struct {
    const char* what;
    std::string collections, puzzles;
    bool add_record;  // one more record completed in memory
  } cases[] = {
      {"records past the table", "", full + "LATE1|1\r\nLATE2|1\r\n", false},
      {"collection lines past the table", full + "LATE|#\r\n", "", false},
      {"a new record for a full table", "", full, true},
  };
  for (const auto& c : cases) {
    testing::TempDir dir;
    DataDir data(dir.Path());
    PosixFileOps ops;
    const std::string file = header + "\r\n{COLLECTIONS}\r\n" + c.collections +
                             "{/COLLECTIONS}\r\n{PUZZLES}\r\n" + c.puzzles +
                             "{/PUZZLES}\r\n[/P1]\r\n";
    dir.Write("PLAYER.DAT", file);
    PlayerDb db;
    db.player_index.Append(header);
    ASSERT_EQ(LoadPlayer(db, data, 1), std::nullopt) << c.what;
    if (c.add_record) db.player_puzzles.Append("NEW|1");
    db.current_player = 1;
    const SaveResult saved = SavePlayer(db, data, ops);
    ASSERT_TRUE(saved.has_value()) << c.what;
    EXPECT_EQ(saved->Message(), "Cannot save PLAYER.DAT: more records than the game holds (" +
                                    std::to_string(kMaxTableEntries) + ")")
        << c.what;
    EXPECT_TRUE(dir.Read("PLAYER.DAT") == file) << c.what;
    EXPECT_FALSE(dir.Exists("PLAYER.TMP")) << c.what;
  }
  // Exactly as many records as the table holds: saved, the last one kept.
  testing::TempDir dir;
  DataDir data(dir.Path());
  PosixFileOps ops;
  dir.Write("PLAYER.DAT", header + "\r\n{COLLECTIONS}\r\n{/COLLECTIONS}\r\n{PUZZLES}\r\n" + full +
                              "{/PUZZLES}\r\n[/P1]\r\n");
  PlayerDb db;
  db.player_index.Append(header);
  ASSERT_EQ(LoadPlayer(db, data, 1), std::nullopt);
  db.current_player = 1;
  const SaveResult saved = SavePlayer(db, data, ops);
  EXPECT_FALSE(saved.has_value()) << saved->Message();
  const std::string last = "\r\nR" + std::to_string(kMaxTableEntries) + "|1\r\n{/PUZZLES}";
  EXPECT_NE(dir.Read("PLAYER.DAT").find(last), std::string::npos);
}

// A PLAYER.DAT without write permission is left alone, even for the superuser.
TEST(HostileFiles, AReadOnlyPlayerFileIsNotReplaced) {
  const std::string old = BlockText("[P1|Ann|01012026|01012026|0|0|0|0]", "A|#");
  for (mode_t mode : {0444, 0400}) {
    testing::TempDir dir;
    DataDir data(dir.Path());
    PosixFileOps ops;
    dir.Write("PLAYER.DAT", old);
    ASSERT_EQ(chmod((dir.Path() / "PLAYER.DAT").c_str(), mode), 0);
    PlayerDb db = OnePlayerFrom(data);
    const SaveResult r = SavePlayer(db, data, ops);
    ASSERT_TRUE(r.has_value()) << mode;
    EXPECT_EQ(r->Message(), "Cannot save PLAYER.DAT: Permission denied");
    EXPECT_TRUE(DeletePlayer(db, data, ops).has_value());
    EXPECT_EQ(dir.Read("PLAYER.DAT"), old);
    EXPECT_FALSE(dir.Exists("PLAYER.TMP"));
    struct stat st {};
    ASSERT_EQ(stat((dir.Path() / "PLAYER.DAT").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, mode);
  }
}

// A folder on another file system than near (/dev/shm is a memory file system on
// Linux; the others are tried where the temporary folders are there too); "" when
// there is none.
std::filesystem::path FolderOnAnotherFileSystem(const std::filesystem::path& near) {
  struct stat here {};
  if (stat(near.c_str(), &here) != 0) return {};
  for (const char* base : {"/dev/shm", "/run/shm", "/var/tmp", "/tmp"}) {
    struct stat there {};
    if (stat(base, &there) != 0 || there.st_dev == here.st_dev) continue;
    std::string folder = std::string(base) + "/tavrix-other-XXXXXX";
    if (mkdtemp(folder.data()) != nullptr) return folder;
  }
  return {};
}

// A PLAYER.DAT that is a link stays a link; the file it points to gets the new copy,
// written beside it, so the copy is renamed within that file's own file system
// (across two, a rename fails).
TEST(HostileFiles, ALinkedPlayerFileStaysALink) {
  testing::TempDir dir;
  const std::filesystem::path other = FolderOnAnotherFileSystem(dir.Path());
  ASSERT_FALSE(other.empty()) << "no folder on another file system than " << dir.Path();
  struct Removed {
    std::filesystem::path folder;
    ~Removed() {
      std::error_code ec;
      std::filesystem::remove_all(folder, ec);
    }
  } removed{other};
  struct Case {
    const char* what;
    std::filesystem::path link;  // what PLAYER.DAT points to
    std::filesystem::path file;  // where that file is
  } cases[] = {
      {"a folder beside it", "saves/ann.dat", dir.Path() / "saves/ann.dat"},
      {"another file system", other / "ann.dat", other / "ann.dat"},
  };
  std::filesystem::create_directory(dir.Path() / "saves");
  for (const auto& c : cases) {
    DataDir data(dir.Path());
    PosixFileOps ops;
    std::filesystem::remove(dir.Path() / "PLAYER.DAT");
    std::ofstream(c.file, std::ios::binary)
        << BlockText("[P1|Ann|01012026|01012026|0|0|0|0]", "A|#");
    std::filesystem::create_symlink(c.link, dir.Path() / "PLAYER.DAT");
    PlayerDb db = OnePlayerFrom(data);
    ASSERT_EQ(SavePlayer(db, data, ops), std::nullopt) << c.what;
    EXPECT_TRUE(std::filesystem::is_symlink(dir.Path() / "PLAYER.DAT")) << c.what;
    EXPECT_EQ(std::filesystem::read_symlink(dir.Path() / "PLAYER.DAT"), c.link) << c.what;
    EXPECT_NE(dir.Read("PLAYER.DAT").find("CATS|1|050220261200|30|12|4|0|0\r\n"), std::string::npos)
        << c.what;
    EXPECT_FALSE(dir.Exists("PLAYER.TMP")) << c.what;
    EXPECT_FALSE(std::filesystem::exists(c.file.parent_path() / "PLAYER.TMP")) << c.what;
  }
}

}  // namespace
}  // namespace tavrix
