// Finding data files by name, ignoring case.
#include "data/data_dir.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <string>
#include <system_error>

namespace tavrix {

namespace {
std::string Upper(std::string_view s) {
  std::string u(s);
  std::transform(u.begin(), u.end(), u.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return u;
}
}  // namespace

std::filesystem::path DataDir::Find(std::string_view name) const {
  const std::string wanted = Upper(name);
  std::error_code ec;
  if (std::filesystem::exists(root_ / wanted, ec)) return root_ / wanted;
  for (std::filesystem::directory_iterator it(root_, ec), end; !ec && it != end; it.increment(ec)) {
    if (Upper(it->path().filename().string()) == wanted) return it->path();
  }
  return root_ / wanted;
}

FolderLock::FolderLock(const std::filesystem::path& folder) {
  fd_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) return;
  if (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    taken_by_other_ = errno == EWOULDBLOCK;
    close(fd_);
    fd_ = -1;
  }
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) close(fd_);
}

}  // namespace tavrix
