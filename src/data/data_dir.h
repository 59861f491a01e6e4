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

}  // namespace tavrix
