// A FileOps that does the real operations but makes one chosen step fail with a
// chosen error number, for tests of what a failed save leaves behind.
#pragma once

#include <filesystem>

#include "data/safe_file.h"

namespace tavrix::testing {

// The real operations, with one step made to fail with a chosen errno.
class FailingOps : public PosixFileOps {
 public:
  enum class Step { kNone, kRemove, kOpen, kWrite, kSync, kClose, kRename, kSyncDir };

  FailingOps() = default;
  FailingOps(Step step, int err) : step_(step), err_(err) {}
  // Makes the next call of step fail with err (Step::kNone: nothing fails).
  void FailNext(Step step, int err) {
    step_ = step;
    err_ = err;
    failed_ = false;
  }
  int Remove(const std::filesystem::path& p) override {
    return Fails(Step::kRemove) ? err_ : PosixFileOps::Remove(p);
  }
  int OpenForWrite(const std::filesystem::path& p, const std::filesystem::path& like,
                   int& fd) override {
    return Fails(Step::kOpen) ? err_ : PosixFileOps::OpenForWrite(p, like, fd);
  }
  // A failing write first writes half, as a disk that fills up does.
  int Write(int fd, const char* data, std::size_t n) override {
    if (!Fails(Step::kWrite)) return PosixFileOps::Write(fd, data, n);
    PosixFileOps::Write(fd, data, n / 2);
    return err_;
  }
  int Sync(int fd) override { return Fails(Step::kSync) ? err_ : PosixFileOps::Sync(fd); }
  int Close(int fd) override {
    const int real = PosixFileOps::Close(fd);  // the descriptor is gone either way
    return Fails(Step::kClose) ? err_ : real;
  }
  int Rename(const std::filesystem::path& a, const std::filesystem::path& b) override {
    if (Fails(Step::kRename)) return err_;
    const int err = PosixFileOps::Rename(a, b);
    if (err == 0) ++renames_;
    return err;
  }
  // How many new copies have been renamed into place: one for each completed save.
  int Renames() const { return renames_; }
  int SyncDir(const std::filesystem::path& d) override {
    return Fails(Step::kSyncDir) ? err_ : PosixFileOps::SyncDir(d);
  }

 private:
  // Only the first call of the step fails (the clean-up after it runs for real).
  bool Fails(Step s) {
    if (s != step_ || failed_) return false;
    failed_ = true;
    return true;
  }
  Step step_ = Step::kNone;
  int err_ = 0;
  bool failed_ = false;
  int renames_ = 0;
};

}  // namespace tavrix::testing
