// The folder that holds the game's data files. Names match without regard to case,
// so "txpuz.dat" and "TXPUZ.DAT" are the same file.
#pragma once

#include <filesystem>
#include <string_view>

namespace tavrix {

class DataDir {
 public:
  explicit DataDir(std::filesystem::path root) : root_(std::move(root)) {}
  const std::filesystem::path& Root() const { return root_; }
  // The existing file whose name equals name in any case; when there is none,
  // the name in capitals inside the folder (where a new file is created).
  std::filesystem::path Find(std::string_view name) const;

 private:
  std::filesystem::path root_;
};

// Keeps a second copy of the game out of a folder while one plays there: two
// copies would each save their own picture of PLAYER.DAT, and the later save
// would drop what the other one added. The lock is an advisory lock on the folder
// itself (no file is added) and goes with the process, however it ends.
class FolderLock {
 public:
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  // False only when another process holds the folder; a folder that cannot be
  // locked at all (a file system without locks) does not keep the game out.
  bool Held() const { return !taken_by_other_; }

 private:
  int fd_ = -1;
  bool taken_by_other_ = false;
};

}  // namespace tavrix
