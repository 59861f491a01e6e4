// One copy of the game to a folder: a second lock on the same folder is refused,
// and it is free again once the first is gone (also from another process).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>

#include "data/data_dir.h"
#include "support/testkit.h"

namespace tavrix {
namespace {

// Whether a child process can take the folder's lock.
bool ChildGetsLock(const std::filesystem::path& folder) {
  const pid_t pid = fork();
  if (pid == 0) {
    const FolderLock lock(folder);
    _exit(lock.Held() ? 0 : 1);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(FolderLock, OneCopyOfTheGameToAFolder) {
  testing::TempDir dir, other;
  std::optional<FolderLock> first;
  first.emplace(dir.Path());
  ASSERT_TRUE(first->Held());
  EXPECT_FALSE(ChildGetsLock(dir.Path())) << "a second game in the same folder";
  EXPECT_TRUE(ChildGetsLock(other.Path())) << "another folder is free";
  first.reset();
  EXPECT_TRUE(ChildGetsLock(dir.Path())) << "free again after the first game ends";
  // A folder that cannot be opened keeps no game out.
  EXPECT_TRUE(FolderLock(dir.Path() / "missing").Held());
}

}  // namespace
}  // namespace tavrix
