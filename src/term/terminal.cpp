// ncursesw presenter and raw keyboard reader. Only this file includes curses.
#include "term/terminal.h"

#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "console/quoted_bytes.h"
#include "console/theme.h"
#include "term/clipboard.h"
#include "term/cp437.h"
#include "term/display_choice.h"
#include "term/key_parser.h"
#include "term/placement.h"

namespace tavrix {

namespace {

// Signal plumbing has to live in file-wide storage: a handler gets no context.
// It is written once at start-up and read only inside the handlers.
int g_winch_pipe[2] = {-1, -1};
struct termios g_saved_termios;
char g_restore_seq[256];
std::size_t g_restore_len = 0;
volatile sig_atomic_t g_terminal_active = 0;

// The handlers of SIGWINCH, SIGTSTP and SIGCONT only tell the main loop, through
// the pipe, which of them came.
void TellLoop(char what) {
  const int saved = errno;
  if (g_winch_pipe[1] >= 0) {
    [[maybe_unused]] ssize_t n = write(g_winch_pipe[1], &what, 1);
  }
  errno = saved;
}
void OnWinch(int) { TellLoop('w'); }
void OnStop(int) { TellLoop('z'); }
void OnContinue(int) { TellLoop('c'); }

// Gives the terminal back using only async-signal-safe calls, then lets the
// signal take its default course (the handler was reset on entry).
void OnFatalSignal(int sig) {
  if (g_terminal_active) {
    [[maybe_unused]] ssize_t n = write(STDOUT_FILENO, g_restore_seq, g_restore_len);
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &g_saved_termios);
    g_terminal_active = 0;
  }
  raise(sig);
}

// Every signal whose default action ends the program, but SIGPIPE and SIGXFSZ
// (ignored by IgnoreWriteSignals, so that a write fails instead) and SIGKILL (which
// cannot be caught). The real-time signals end it too; they are added at run time.
constexpr int kFatalSignals[] = {
    SIGTERM,   SIGHUP, SIGQUIT, SIGINT,  SIGSEGV, SIGBUS,  SIGFPE,  SIGILL,    SIGABRT,
    SIGTRAP,   SIGSYS, SIGUSR1, SIGUSR2, SIGALRM, SIGXCPU, SIGPROF, SIGVTALRM, SIGIO,
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
};

// A terminfo string capability, or nullptr when the terminal has none.
const char* StringCap(const char* name) {
  char* s = tigetstr(const_cast<char*>(name));
  // terminfo marks a name that is not a string capability with (char*)-1.
  if (s == reinterpret_cast<char*>(-1)) return nullptr;  // NOLINT(performance-no-int-to-ptr)
  return s;
}

// Adds a capability to the sequence the signal handlers send (no terminator needed:
// its length is kept beside it).
void AppendCap(const char* name) {
  const char* s = StringCap(name);
  if (s == nullptr) return;
  const std::size_t len = std::strlen(s);
  if (g_restore_len + len >= sizeof g_restore_seq) return;
  // NOLINTNEXTLINE(bugprone-not-null-terminated-result)
  std::memcpy(g_restore_seq + g_restore_len, s, len);
  g_restore_len += len;
}

// Switches the terminal's mouse reports on (presses, releases and the wheel, in
// the SGR form) and off again.
constexpr char kMouseOn[] = "\x1b[?1000h\x1b[?1006h";
constexpr char kMouseOff[] = "\x1b[?1006l\x1b[?1000l";

// Adds bytes to the sequence the signal handlers send.
void AppendRestore(std::string_view bytes) {
  if (g_restore_len + bytes.size() >= sizeof g_restore_seq) return;
  std::memcpy(g_restore_seq + g_restore_len, bytes.data(), bytes.size());
  g_restore_len += bytes.size();
}

// Writes a mode switch straight to the terminal (curses has flushed what it had, or
// has sent nothing yet: the order of the two does not matter for a mode).
void SendMode(std::string_view bytes) {
  [[maybe_unused]] ssize_t n = write(STDOUT_FILENO, bytes.data(), bytes.size());
}

// Writes all of bytes to fd; false when the terminal is gone.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN) {
      struct pollfd p {
        fd, POLLOUT, 0
      };
      poll(&p, 1, 100);
      continue;
    }
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

double SteadyNow() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// PC colour order (black, blue, green, cyan, red, magenta, brown, grey) to curses'.
constexpr short kCursesColour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// The terminal's own signal characters, from its settings.
ControlChars ControlCharsOf(const struct termios& t) {
  const auto c = [&t](int index) {
    const cc_t v = t.c_cc[index];
    return v == _POSIX_VDISABLE ? '\0' : static_cast<char>(v);
  };
  return ControlChars{c(VINTR), c(VQUIT), c(VSUSP)};
}

}  // namespace

struct Terminal::Impl {
  const Console& screen;
  SCREEN* term = nullptr;
  bool utf8 = false;
  bool own_screen = false;   // the terminal has an alternate screen to leave
  double suspended = 0;      // seconds spent stopped with Ctrl+Z or SIGTSTP
  bool stop_wanted = false;  // SIGTSTP came from outside
  bool continued = false;    // SIGCONT came
  bool line_drawing = true;  // the terminal's own line-drawing set works
  ColourMode mode = ColourMode::kMono;
  bool own_blink = false;  // the terminal has no blink of its own
  bool blink_on = true;
  double next_blink = 0;
  bool any_blinking = false;
  KeyParser parser;
  std::array<Cell, static_cast<std::size_t>(kRows) * kCols> shown{};
  bool shown_valid = false;
  bool blink_phase_shown = true;
  std::uint64_t shown_version = ~0ULL;
  bool resized = false;
  bool resize_event = false;  // a resize was handled and not yet told as an event
  bool closed = false;
  bool mouse = false;           // mouse reports are switched on while the game runs
  std::bitset<128> pairs_made;  // the colour pairs init_pair has made so far
  // Curses writes to a descriptor of its own, a copy of standard output's. Until
  // the screen is first given back and taken over again, curses sends its output
  // at every cursor move; so while it draws a frame, its descriptor points at the
  // in-memory file frame_fd, and the frame goes to the terminal in one write.
  FILE* curses_out = nullptr;
  int curses_fd = -1;
  int frame_fd = -1;  // -1 when there is none: curses writes to the terminal itself
  std::string frame;  // the last frame's bytes, its storage kept for the next one

  Impl(const Console& s, bool u, ControlChars control) : screen(s), utf8(u), parser(u, control) {}
  ~Impl();
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  short UsePair(int fg, int bg);
  void Draw(int y, int x, const Cell& cell);
  void DrawNotice();
  void HandleResize();
  void Present();
  void SendFrame();
  void ReadSignalPipe();
  void HandleRequests();
  void Suspend(bool whole_job);
  void DrainInput();
  void Close();
  void Mouse(bool on) {
    if (mouse) SendMode(on ? kMouseOn : kMouseOff);
  }
  bool ToGrid(Event& e) const;
  void StartCurses(const char* term_name);
  void CatchFatalSignals(const DisplayOptions& options);
};

namespace {

// The terminal's type, once it is sure there is a terminal at all.
const char* TerminalName() {
  const char* term_name = std::getenv("TERM");
  if (term_name == nullptr || *term_name == '\0') {
    throw NoTerminal("TERM is not set: Tavrix must be started in a terminal.");
  }
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    throw NoTerminal("Tavrix must be started in a terminal (its input and output are not one).");
  }
  return term_name;
}

// SIGWINCH, SIGTSTP and SIGCONT told to the loop through the pipe; set before
// newterm, so that curses leaves them to us.
void CatchJobSignals() {
  if (pipe(g_winch_pipe) == 0) {
    for (int fd : g_winch_pipe) {
      fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
      fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
  }
  struct sigaction sa {};
  sa.sa_handler = OnWinch;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  sigaction(SIGWINCH, &sa, nullptr);
  sa.sa_handler = OnStop;
  sigaction(SIGTSTP, &sa, nullptr);
  sa.sa_handler = OnContinue;
  sigaction(SIGCONT, &sa, nullptr);
}

}  // namespace

// Curses over the terminal, raw, with the cursor hidden; throws NoTerminal for a
// type it does not know or one that cannot place the cursor.
void Terminal::Impl::StartCurses(const char* term_name) {
  curses_fd = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
  if (curses_fd >= 0) curses_out = fdopen(curses_fd, "w");
  if (curses_out == nullptr) {
    if (curses_fd >= 0) close(curses_fd);
    throw NoTerminal("Cannot write to the terminal: " + std::string(std::strerror(errno)));
  }
  frame_fd = memfd_create("tavrix-frame", MFD_CLOEXEC);
  term = newterm(nullptr, curses_out, stdin);
  if (term == nullptr) {
    throw NoTerminal("Unknown terminal type '" + QuotedBytes(term_name) +
                     "': set TERM to your terminal's type.");
  }
  set_term(term);
  // A terminal that cannot place the cursor (TERM=dumb, a printing terminal) would
  // show nothing usable.
  if (StringCap("cup") == nullptr || tigetflag(const_cast<char*>("hc")) > 0) {
    endwin();
    delscreen(term);
    term = nullptr;
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &g_saved_termios);
    throw NoTerminal("Terminal type '" + QuotedBytes(term_name) +
                     "' cannot place the cursor: set TERM to your terminal's type.");
  }
  raw();
  noecho();
  nonl();
  meta(stdscr, TRUE);
  curs_set(0);
  leaveok(stdscr, TRUE);
}

// From here on every fatal signal gives the terminal back first (the modes, the
// screen and the mouse).
void Terminal::Impl::CatchFatalSignals(const DisplayOptions& options) {
  g_restore_len = 0;
  AppendCap("sgr0");
  AppendCap("cnorm");
  AppendCap("rmcup");
  // Only a terminal that says it has a mouse is asked for its reports.
  mouse = options.mouse && StringCap("kmous") != nullptr;
  if (mouse) AppendRestore(kMouseOff);
  Mouse(true);
  g_terminal_active = 1;
  struct sigaction sa {};
  sigemptyset(&sa.sa_mask);
  sa.sa_handler = OnFatalSignal;
  sa.sa_flags = static_cast<int>(SA_RESETHAND | SA_NODEFER);
  for (int sig : kFatalSignals) sigaction(sig, &sa, nullptr);
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) sigaction(sig, &sa, nullptr);
}

Terminal::Terminal(const Console& screen, const DisplayOptions& options) {
  const char* term_name = TerminalName();
  const char* codeset = nl_langinfo(CODESET);
  const bool utf8 = codeset != nullptr &&
                    (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
  if (tcgetattr(STDIN_FILENO, &g_saved_termios) != 0) {
    throw NoTerminal("Cannot read the terminal settings: " + std::string(std::strerror(errno)));
  }
  impl_ = std::make_unique<Impl>(screen, utf8, ControlCharsOf(g_saved_termios));
  CatchJobSignals();
  impl_->StartCurses(term_name);

  // No colour wanted: colours are not even started, so none is ever sent.
  ColourAbility ability;
  ability.has_colours = !options.mono && has_colors() && start_color() == OK;
  if (ability.has_colours) {
    ability.colours = COLORS;
    ability.pairs = COLOR_PAIRS;
  }
  impl_->mode = ChooseColourMode(options, ability);
  // The colour pairs are made as the cells first use them (UsePair).
  if (impl_->mode != ColourMode::kMono) assume_default_colors(COLOR_WHITE, COLOR_BLACK);
  // A terminal that decodes UTF-8 (capability U8) ignores the line-drawing switch;
  // with a locale that is not UTF-8 only plain ASCII is left.
  impl_->line_drawing = tigetnum(const_cast<char*>("U8")) <= 0;
  impl_->own_blink = StringCap("blink") == nullptr;
  impl_->own_screen = StringCap("smcup") != nullptr;
  impl_->CatchFatalSignals(options);
  impl_->next_blink = SteadyNow() + 0.5;
}

Terminal::~Terminal() { Close(); }

void Terminal::Close() {
  if (impl_) impl_->Close();
}

void Terminal::Impl::Close() {
  if (closed) return;
  closed = true;
  g_terminal_active = 0;
  // Without an alternate screen (vt100, the Linux console) the game's last screen
  // would stay, and the closing message would be written over it: clear it.
  endwin();
  Mouse(false);
  const char* clear_all = own_screen ? nullptr : StringCap("clear");
  if (clear_all != nullptr) putp(clear_all);
  delscreen(term);
  term = nullptr;
  tcsetattr(STDIN_FILENO, TCSAFLUSH, &g_saved_termios);
  fflush(stdout);
}

Terminal::Impl::~Impl() {
  if (curses_out != nullptr) fclose(curses_out);
  if (frame_fd >= 0) close(frame_fd);
}

TerminalSize Terminal::Size() { return TerminalSize{COLS, LINES}; }

void Terminal::Impl::HandleResize() {
  struct winsize ws {};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0) {
    resize_term(ws.ws_row, ws.ws_col);
  }
  shown_valid = false;
  clearok(curscr, TRUE);
}

// The colour pair of a PC foreground (0-15; 0-7 with eight colours, where bold
// brightens) on a background (0-7), made the first time it is asked for. Pair 0 is
// the terminal's default, grey on black.
short Terminal::Impl::UsePair(int fg, int bg) {
  const bool sixteen = mode == ColourMode::kSixteen;
  const int pair = sixteen ? bg * 16 + (fg ^ 7) : bg * 8 + ((fg & 7) ^ 7);
  if (pair != 0 && !pairs_made[static_cast<std::size_t>(pair)]) {
    pairs_made[static_cast<std::size_t>(pair)] = true;
    const short f = static_cast<short>(kCursesColour[fg & 7] + (sixteen && fg >= 8 ? 8 : 0));
    init_pair(static_cast<short>(pair), f, kCursesColour[bg]);
  }
  return static_cast<short>(pair);
}

void Terminal::Impl::Draw(int y, int x, const Cell& cell) {
  const int fg = cell.fg & 15;
  const int bg = cell.bg & 7;
  std::uint8_t ch = cell.ch;
  attr_t attr = A_NORMAL;
  short pair = 0;
  if (cell.Blinks()) {
    if (!own_blink) {
      attr |= A_BLINK;
    } else if (!blink_on) {
      ch = ' ';
    }
  }
  switch (mode) {
    case ColourMode::kSixteen:
      pair = UsePair(fg, bg);
      break;
    case ColourMode::kEight:
      pair = UsePair(fg, bg);
      if (fg >= 8) attr |= A_BOLD;
      break;
    case ColourMode::kMono:
      // Light backgrounds become reverse video, bright colours bold.
      if (IsLightBackground(bg)) attr |= A_REVERSE;
      if (fg >= 8) attr |= A_BOLD;
      break;
  }
  if (utf8) {
    wchar_t text[2] = {static_cast<wchar_t>(Cp437ToUnicode(ch)), L'\0'};
    cchar_t cc;
    setcchar(&cc, text, attr, pair, nullptr);
    mvadd_wch(y, x, &cc);
  } else {
    // The terminal's line-drawing glyph where its set has one (curses would put a
    // letter in for some that are missing, such as v for the down arrow).
    chtype c = static_cast<unsigned char>(Cp437ToAscii(ch));
    const char name = line_drawing ? Cp437LineDrawingName(ch) : '\0';
    if (name != '\0' && (NCURSES_ACS(name) & A_ALTCHARSET) != 0) c = NCURSES_ACS(name);
    mvaddch(y, x, c | attr | COLOR_PAIR(pair));
  }
}

void Terminal::Impl::DrawNotice() {
  std::string note = " Tavrix needs a window of 80x25 - please enlarge it (now " +
                     std::to_string(COLS) + "x" + std::to_string(LINES) + ") ";
  if (static_cast<int>(note.size()) > COLS) note.resize(static_cast<std::size_t>(COLS));
  attrset(A_REVERSE);
  mvaddstr(LINES - 1, 0, note.c_str());
  attrset(A_NORMAL);
}

void Terminal::Impl::Present() {
  if (closed) return;
  if (resized) {
    resized = false;
    resize_event = true;
    HandleResize();
  }
  if (shown_valid && screen.Version() == shown_version && blink_phase_shown == blink_on) return;
  if (!shown_valid) erase();
  const GridPlacement place = PlaceGrid(TerminalSize{COLS, LINES});
  any_blinking = false;
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kCols; ++c) {
      const Cell& cell = screen.At(r + 1, c + 1);
      Cell& last = shown[static_cast<std::size_t>(r) * kCols + static_cast<std::size_t>(c)];
      if (cell.Blinks()) any_blinking = true;
      const bool changed = !shown_valid || !(cell == last) ||
                           (cell.Blinks() && own_blink && blink_phase_shown != blink_on);
      if (!changed) continue;
      last = cell;
      if (r < place.rows && c < place.cols) Draw(place.top + r, place.left + c, cell);
    }
  }
  if (place.notice) DrawNotice();
  shown_valid = true;
  shown_version = screen.Version();
  blink_phase_shown = blink_on;
  wnoutrefresh(stdscr);
  SendFrame();
}

// A screen given back (Ctrl+Z) is taken over by the next update, which sets the
// terminal's modes through curses' descriptor: that one goes to the terminal itself,
// and curses then sends each frame at once of its own accord.
void Terminal::Impl::SendFrame() {
  if (frame_fd < 0 || isendwin()) {
    doupdate();
    return;
  }
  dup2(frame_fd, curses_fd);
  doupdate();
  dup2(STDOUT_FILENO, curses_fd);
  const off_t size = lseek(frame_fd, 0, SEEK_CUR);
  if (size > 0) {
    frame.resize(static_cast<std::size_t>(size));
    const ssize_t n = pread(frame_fd, frame.data(), frame.size(), 0);
    if (n > 0) WriteAll(STDOUT_FILENO, std::string_view(frame.data(), static_cast<std::size_t>(n)));
  }
  if (ftruncate(frame_fd, 0) != 0 || lseek(frame_fd, 0, SEEK_SET) != 0) {
    close(frame_fd);  // never a frame twice: curses writes to the terminal from now on
    frame_fd = -1;
  }
}

void Terminal::Impl::ReadSignalPipe() {
  if (g_winch_pipe[0] < 0) return;
  char got[64];
  ssize_t n = 0;
  while ((n = read(g_winch_pipe[0], got, sizeof got)) > 0) {
    for (ssize_t i = 0; i < n; ++i) {
      if (got[i] == 'w') resized = true;
      if (got[i] == 'z') stop_wanted = true;
      if (got[i] == 'c') continued = true;
    }
  }
}

// Gives the terminal back as it was and stops, as a shell's job; once continued,
// takes it over again and shows the whole screen. The time stopped is kept, so that
// the clock the screens count play time by can leave it out.
void Terminal::Impl::Suspend(bool whole_job) {
  if (closed) return;
  const double stopped_at = SteadyNow();
  g_terminal_active = 0;
  endwin();
  Mouse(false);
  const char* clear_all = own_screen ? nullptr : StringCap("clear");
  if (clear_all != nullptr) putp(clear_all);
  fflush(stdout);
  struct sigaction stop {};
  struct sigaction ours {};
  stop.sa_handler = SIG_DFL;
  sigemptyset(&stop.sa_mask);
  sigaction(SIGTSTP, &stop, &ours);
  // Ctrl+Z stops the whole job, as the terminal itself would; a SIGTSTP sent from
  // outside has already reached whom it was meant for.
  if (whole_job) {
    kill(0, SIGTSTP);
  } else {
    raise(SIGTSTP);
  }
  // Continued (fg): settings changed in the shell meanwhile are the ones to restore.
  sigaction(SIGTSTP, &ours, nullptr);
  def_shell_mode();
  if (tcgetattr(STDIN_FILENO, &g_saved_termios) == 0) {
    parser.SetControlChars(ControlCharsOf(g_saved_termios));
  }
  Mouse(true);
  g_terminal_active = 1;
  resized = true;  // the window may have changed size while stopped
  shown_valid = false;
  Present();
  ReadSignalPipe();
  continued = false;  // this very continuation, already drawn
  suspended += SteadyNow() - stopped_at;
}

void Terminal::Impl::HandleRequests() {
  if (closed) return;
  ReadSignalPipe();
  for (Request r = parser.TakeRequest(); r != Request::kNone; r = parser.TakeRequest()) {
    if (r == Request::kSuspend) Suspend(true);
    // Ctrl+\ quits as in any program: the handler gives the terminal back first.
    if (r == Request::kQuit) kill(0, SIGQUIT);
  }
  if (stop_wanted) {
    stop_wanted = false;
    Suspend(false);
  }
  ReadSignalPipe();
  if (continued) {
    // Also after a SIGSTOP, which cannot be caught: the shell may have changed the
    // settings and written over the screen.
    continued = false;
    reset_prog_mode();
    Mouse(true);
    shown_valid = false;
    clearok(curscr, TRUE);
    Present();
  }
}

void Terminal::Impl::DrainInput() {
  char buf[512];
  for (;;) {
    struct pollfd p {
      STDIN_FILENO, POLLIN, 0
    };
    if (poll(&p, 1, 0) <= 0) return;
    if (!(p.revents & (POLLIN | POLLHUP | POLLERR))) return;
    const ssize_t n = read(STDIN_FILENO, buf, sizeof buf);
    if (n > 0) {
      parser.Feed(std::string_view(buf, static_cast<std::size_t>(n)), SteadyNow());
      HandleRequests();
      continue;
    }
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
    // The terminal has gone away (hang-up): leave quietly.
    throw ProgramExit{"", 1};
  }
}

// Moves a mouse event from the window's cell to the grid's; false for a cell the
// grid does not show (outside it, or the notice row of a window too small).
bool Terminal::Impl::ToGrid(Event& e) const {
  const GridPlacement place = PlaceGrid(TerminalSize{COLS, LINES});
  const int row = e.row - place.top;
  const int col = e.col - place.left;
  if (row < 1 || col < 1 || row > place.rows || col > place.cols) return false;
  e.row = row;
  e.col = col;
  return true;
}

std::string Terminal::ReadKey() {
  impl_->HandleRequests();
  impl_->DrainInput();
  impl_->resize_event = false;
  return impl_->parser.Next(SteadyNow());
}

Event Terminal::ReadEvent() {
  Impl& t = *impl_;
  t.HandleRequests();
  t.DrainInput();
  if (t.resize_event) {
    t.resize_event = false;
    return Event::OfKind(EventKind::kResize);
  }
  for (;;) {
    Event e = t.parser.NextEvent(SteadyNow());
    if (!e.IsMouse() || t.ToGrid(e)) return e;
  }
}

bool Terminal::DropStaleKey(double min_age) {
  impl_->DrainInput();
  const double now = SteadyNow();
  if (!impl_->parser.Ready(now) || impl_->parser.NextArrival() > now - min_age) return false;
  impl_->parser.Next(now);
  return true;
}

void Terminal::SetTextEntry(bool on) { impl_->parser.SetTextEntry(on); }

bool Terminal::WaitForInput(double timeout) {
  Impl& t = *impl_;
  const double start = SteadyNow();
  const double deadline = timeout < 0 ? INFINITY : start + timeout;
  for (;;) {
    t.Present();
    t.DrainInput();
    double now = SteadyNow();
    if (t.parser.Ready(now) || t.resize_event) return true;
    if (now >= deadline) return false;
    double wake = std::min(deadline, t.parser.Deadline());
    if (t.own_blink && t.any_blinking) wake = std::min(wake, t.next_blink);
    int ms = -1;
    if (std::isfinite(wake)) ms = static_cast<int>(std::ceil(std::max(0.0, wake - now) * 1000));
    struct pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {g_winch_pipe[0], POLLIN, 0}};
    const int n = poll(fds, g_winch_pipe[0] >= 0 ? 2 : 1, ms);
    if (n > 0 && (fds[1].revents & POLLIN)) t.HandleRequests();
    now = SteadyNow();
    if (now >= t.next_blink) {
      t.blink_on = !t.blink_on;
      t.next_blink = now + 0.5;
    }
  }
}

void Terminal::Present() { impl_->Present(); }

bool Terminal::ShowsUnicode() const { return impl_->utf8; }

void Terminal::OfferToClipboard(std::string_view text) {
  if (impl_->closed) return;
  impl_->Present();
  std::fflush(stdout);
  const std::string sequence = ClipboardSequence(text, impl_->utf8);
  std::size_t done = 0;
  while (done < sequence.size()) {
    const ssize_t n = write(STDOUT_FILENO, sequence.data() + done, sequence.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // the terminal is gone: nothing more to offer it
    done += static_cast<std::size_t>(n);
  }
}

bool Terminal::Monochrome() const { return impl_->mode == ColourMode::kMono; }

double Terminal::SecondsSuspended() const { return impl_->suspended; }

}  // namespace tavrix
