// Writes that the system refuses with a signal (past the file-size limit, into a
// closed pipe) fail with an error instead, so a save reports them.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "support/testkit.h"
#include "term/system.h"

namespace tavrix {
namespace {

// Runs the writes in a child, which ends with 0 when each failed with its error.
int WritesFailWithErrors(const std::string& file) {
  IgnoreWriteSignals();
  int fds[2];
  if (pipe(fds) != 0) return 10;
  close(fds[0]);
  if (write(fds[1], "x", 1) != -1 || errno != EPIPE) return 11;
  const rlimit limit{1024, 1024};
  if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 12;
  const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd < 0) return 13;
  const std::string block(1024, 'x');
  if (write(fd, block.data(), block.size()) != 1024) return 14;
  if (write(fd, block.data(), block.size()) != -1 || errno != EFBIG) return 15;
  return 0;
}

TEST(WriteSignals, APipeOrTheFileSizeLimitGivesAnErrorNotAnEnd) {
  testing::TempDir dir;
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) _exit(WritesFailWithErrors((dir.Path() / "BIG.DAT").string()));
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace tavrix
