// The test program's read(): the linker takes it before the C library's, for the
// program's own code and the libraries linked into it. It includes no header that
// declares read, so that the checked inline wrapper of an optimised build does not
// stand in its way.
#include "failing_reads.h"

#include <sys/stat.h>
#include <sys/syscall.h>

#include <cerrno>
#include <cstddef>

extern "C" long syscall(long number, ...) noexcept;

namespace tavrix::testing {
namespace {

// The file to fail, set by one test at a time before the reads it fails.
struct FailingFile {
  bool armed = false;
  dev_t device = 0;
  ino_t inode = 0;
  int good = 0;  // reads still to pass on
  int error = 0;
};
FailingFile failing;  // NOLINT: a test seam; the system's read has no context to give

}  // namespace

void FailReadsOf(const std::filesystem::path& path, int good, int err) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return;
  failing = FailingFile{true, st.st_dev, st.st_ino, good, err};
}

void StopFailingReads() { failing.armed = false; }

}  // namespace tavrix::testing

extern "C" ssize_t read(int fd, void* buf, std::size_t n) {
  auto& f = tavrix::testing::failing;
  struct stat st {};
  if (f.armed && fstat(fd, &st) == 0 && st.st_dev == f.device && st.st_ino == f.inode) {
    if (f.good == 0) {
      errno = f.error;
      return -1;
    }
    --f.good;
  }
  return syscall(SYS_read, fd, buf, n);
}
