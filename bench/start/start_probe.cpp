// start_probe: starts one program on a fresh 80x25 pseudo-terminal and waits for
// its first full screen, the moment its main thread first sleeps waiting for a
// key with all its output read. Prints one line of figures:
//   us=<microseconds from execve to the last byte of that output>
//   cpu_us=<microseconds its threads ran on a processor until then>
//   hwm_kb=<peak resident size> anon_kb=<private resident size> bytes=<output bytes>
//   sound=<1 when a sound library (libasound) is mapped, else 0>
// then kills the program. With --strace LOG the program runs under strace -f -o LOG
// -y (its figures are then the traced program's, and its time means little).
// With --output FILE the bytes it wrote up to then are kept in FILE.
// Usage: start_probe [--cpu N] [--strace LOG] [--output FILE] [--timeout SECONDS] --
//                    PROGRAM [ARGS...]
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sched.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::int64_t NowUs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<std::int64_t>(ts.tv_sec) * 1'000'000 + ts.tv_nsec / 1000;
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A field of /proc/PID/status in kB (0 when it is missing).
long StatusKb(pid_t pid, const char* field) {
  std::istringstream in(ReadText("/proc/" + std::to_string(pid) + "/status"));
  std::string line;
  const std::string key = std::string(field) + ":";
  while (std::getline(in, line)) {
    if (line.rfind(key, 0) == 0) return std::strtol(line.c_str() + key.size(), nullptr, 10);
  }
  return 0;
}

// Whether the main thread of pid sleeps in a call that waits for input: a read of
// standard input, or poll/select and their kin with a timeout that is not zero.
bool WaitsForKey(pid_t pid) {
  const std::string stat = ReadText("/proc/" + std::to_string(pid) + "/stat");
  const std::size_t close = stat.rfind(')');
  if (close == std::string::npos || close + 2 >= stat.size() || stat[close + 2] != 'S') {
    return false;
  }
  std::istringstream in(ReadText("/proc/" + std::to_string(pid) + "/syscall"));
  long nr = -1;
  if (!(in >> nr)) return false;  // "running"
  std::vector<unsigned long> args;
  std::string word;
  while (in >> word && args.size() < 6) args.push_back(std::strtoul(word.c_str(), nullptr, 16));
  if (args.size() < 6) return false;
  if (nr == SYS_read) return args[0] == 0;
#ifdef SYS_poll
  if (nr == SYS_poll) return static_cast<int>(args[2]) != 0;
#endif
#ifdef SYS_select
  if (nr == SYS_select) return true;
#endif
#ifdef SYS_epoll_wait
  if (nr == SYS_epoll_wait) return static_cast<int>(args[3]) != 0;
#endif
  return nr == SYS_ppoll || nr == SYS_pselect6 || nr == SYS_epoll_pwait;
}

// The child of strace (pid) that runs the program, or 0 while there is none yet: strace
// may start and end a test child of its own first.
pid_t Tracee(pid_t pid) {
  std::istringstream in(
      ReadText("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children"));
  long child = 0;
  while (in >> child) {
    const std::string comm = ReadText("/proc/" + std::to_string(child) + "/comm");
    if (!comm.empty() && comm != "strace\n") return static_cast<pid_t>(child);
  }
  return 0;
}

// The time all threads of pid have run on a processor so far, in microseconds
// (from the scheduler's figures, which the load on other cores leaves alone).
long CpuUs(pid_t pid) {
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  long long ns = 0;
  if (DIR* dir = opendir(tasks.c_str())) {
    while (const dirent* e = readdir(dir)) {
      if (e->d_name[0] == '.') continue;
      std::istringstream in(ReadText(tasks + "/" + e->d_name + "/schedstat"));
      long long run = 0;
      if (in >> run) ns += run;
    }
    closedir(dir);
  }
  return static_cast<long>(ns / 1000);
}

bool MapsSoundLibrary(pid_t pid) {
  return ReadText("/proc/" + std::to_string(pid) + "/maps").find("libasound") != std::string::npos;
}

[[noreturn]] void Usage() {
  std::fputs(
      "usage: start_probe [--cpu N] [--strace LOG] [--output FILE] [--timeout SECONDS] -- "
      "PROGRAM [ARGS...]\n",
      stderr);
  std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
  int cpu = -1;
  const char* strace_log = nullptr;
  const char* output = nullptr;
  double timeout = 20;
  int i = 1;
  for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
    if (i + 1 >= argc) Usage();
    if (std::strcmp(argv[i], "--cpu") == 0) {
      cpu = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--strace") == 0) {
      strace_log = argv[++i];
    } else if (std::strcmp(argv[i], "--output") == 0) {
      output = argv[++i];
    } else if (std::strcmp(argv[i], "--timeout") == 0) {
      timeout = std::atof(argv[++i]);
    } else {
      Usage();
    }
  }
  if (i + 1 >= argc) Usage();
  std::vector<char*> command;
  std::string log_arg = strace_log != nullptr ? strace_log : "";
  // (-y names each descriptor's file, so that writes to the terminal can be told.)
  std::string strace = "strace", f = "-f", y = "-y", o = "-o", qq = "-qq", dd = "--";
  if (strace_log != nullptr) {
    for (std::string* s : {&strace, &f, &y, &qq, &o, &log_arg, &dd}) command.push_back(s->data());
  }
  for (int k = i + 1; k < argc; ++k) command.push_back(argv[k]);
  command.push_back(nullptr);

  int started[2];
  if (pipe2(started, O_CLOEXEC) != 0) return 1;
  struct winsize ws {};
  ws.ws_row = 25;
  ws.ws_col = 80;
  int master = -1;
  const pid_t pid = forkpty(&master, nullptr, nullptr, &ws);
  if (pid < 0) {
    std::perror("forkpty");
    return 1;
  }
  if (pid == 0) {
    if (cpu >= 0) {
      cpu_set_t set;
      CPU_ZERO(&set);
      CPU_SET(cpu, &set);
      sched_setaffinity(0, sizeof set, &set);
    }
    const std::int64_t t0 = NowUs();
    [[maybe_unused]] ssize_t n = write(started[1], &t0, sizeof t0);
    execvp(command[0], command.data());
    _exit(127);
  }
  close(started[1]);
  std::int64_t t0 = 0;
  if (read(started[0], &t0, sizeof t0) != sizeof t0) return 1;

  const std::int64_t deadline = NowUs() + static_cast<std::int64_t>(timeout * 1e6);
  std::int64_t last = 0;
  long bytes = 0;
  char buf[65536];
  std::string seen;  // the output, kept for --output
  pid_t game = strace_log != nullptr ? 0 : pid;
  bool done = false;
  while (!done) {
    if (NowUs() > deadline) {
      std::fprintf(stderr, "start_probe: %s showed no first screen in %g s\n", command[0], timeout);
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
      return 1;
    }
    pollfd p{master, POLLIN, 0};
    const int ready = poll(&p, 1, 1);
    if (ready > 0 && (p.revents & POLLIN) != 0) {
      const ssize_t n = read(master, buf, sizeof buf);
      if (n > 0) {
        last = NowUs();
        bytes += n;
        if (output != nullptr) seen.append(buf, static_cast<std::size_t>(n));
        continue;
      }
    }
    if (ready > 0 && (p.revents & (POLLHUP | POLLERR)) != 0) {
      std::fprintf(stderr, "start_probe: %s ended before its first screen\n", command[0]);
      waitpid(pid, nullptr, 0);
      return 1;
    }
    if (strace_log != nullptr) game = Tracee(pid);
    // Asleep waiting for a key, twice a millisecond apart, with nothing more to read.
    if (game != 0 && bytes > 0 && WaitsForKey(game)) {
      usleep(1000);
      pollfd again{master, POLLIN, 0};
      done = WaitsForKey(game) && poll(&again, 1, 0) == 0;
    }
  }
  if (output != nullptr) std::ofstream(output, std::ios::binary) << seen;
  const long hwm = StatusKb(game, "VmHWM");
  const long anon = StatusKb(game, "RssAnon");
  const bool sound = MapsSoundLibrary(game);
  const long cpu_us = CpuUs(game);
  kill(game, SIGKILL);
  if (game != pid) {
    // strace ends once its program has gone; the pty is drained so it never blocks.
    for (;;) {
      pollfd p{master, POLLIN, 0};
      if (poll(&p, 1, 10) > 0 && read(master, buf, sizeof buf) > 0) continue;
      if (waitpid(pid, nullptr, WNOHANG) == pid) break;
    }
  } else {
    waitpid(pid, nullptr, 0);
  }
  std::printf("us=%lld cpu_us=%ld hwm_kb=%ld anon_kb=%ld bytes=%ld sound=%d\n",
              static_cast<long long>(last - t0), cpu_us, hwm, anon, bytes, sound ? 1 : 0);
  return 0;
}
