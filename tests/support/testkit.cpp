// Fakes for screen tests.
#include "support/testkit.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "term/cp437.h"

namespace tavrix::testing {

// Drives screen tests without a real terminal, clock or random source, and turns the grid into
// text for comparison. The script is a queue of events and pauses: WaitForInput marks an event at
// the front as arrived, and ReadEvent then takes it off the queue. A pause is spent inside
// WaitForInput, which moves the shared FakeClock on instead of sleeping. A wait on an empty script
// throws ScriptEnded, which ends a screen loop that would otherwise run on.
void FakeClock::Set(int year, int month, int day, double seconds_of_day) {
  now_.year = year;
  now_.month = month;
  now_.day = day;
  now_.seconds_of_day = seconds_of_day;
  Advance(0);
}

void FakeClock::Advance(double seconds) {
  now_.seconds_of_day = std::fmod(now_.seconds_of_day + seconds, 86400.0);
  // Hour and minute are derived from the whole seconds: 32700 gives 9 and 300 / 60 = 5.
  const int whole = static_cast<int>(now_.seconds_of_day);
  now_.hour = whole / 3600;
  now_.minute = whole % 3600 / 60;
}

ScriptedKeyboard& ScriptedKeyboard::Keys(std::initializer_list<std::string> keys) {
  for (const auto& k : keys) steps_.emplace_back(Typed{Event::OfKey(k)});
  return *this;
}

ScriptedKeyboard& ScriptedKeyboard::Type(const std::string& text) {
  for (char c : text) steps_.emplace_back(Typed{Event::OfKey(std::string(1, c))});
  return *this;
}

ScriptedKeyboard& ScriptedKeyboard::TypeAhead(const std::string& key) {
  steps_.emplace_back(Typed{Event::OfKey(key), true});
  return *this;
}

ScriptedKeyboard& ScriptedKeyboard::Click(int row, int col) {
  // Press and release are separate steps, so each needs its own wait before it can be read.
  Mouse(Event::OfMouse(MouseAction::kPress, MouseButton::kLeft, row, col));
  return Mouse(Event::OfMouse(MouseAction::kRelease, MouseButton::kLeft, row, col));
}

ScriptedKeyboard& ScriptedKeyboard::Wheel(int row, int col, bool up) {
  return Mouse(Event::OfMouse(up ? MouseAction::kWheelUp : MouseAction::kWheelDown,
                              MouseButton::kNone, row, col));
}

ScriptedKeyboard& ScriptedKeyboard::Mouse(const Event& e) {
  steps_.emplace_back(Typed{e});
  return *this;
}

ScriptedKeyboard& ScriptedKeyboard::Pause(double seconds) {
  steps_.emplace_back(seconds);
  return *this;
}

std::string ScriptedKeyboard::ReadKey() {
  for (;;) {
    Event e = ReadEvent();
    if (e.kind == EventKind::kNone || e.IsKey()) return e.key;
  }
}

Event ScriptedKeyboard::ReadEvent() {
  if (!steps_.empty() && std::holds_alternative<Typed>(steps_.front())) {
    Typed& front = std::get<Typed>(steps_.front());
    if (front.ahead || arrived_) {
      Event e = std::move(front.event);
      steps_.pop_front();
      // The next event has not arrived yet; without this reset it could be read with no wait
      // before it.
      arrived_ = false;
      idle_reads_ = 0;
      return e;
    }
  }
  // A loop that polls without ever waiting would hang the test: stop it.
  if (++idle_reads_ > 1000000) throw ScriptEnded{};
  return {};
}

// The minimum age is ignored, and a pause at the front hides a typed-ahead key queued behind it.
bool ScriptedKeyboard::DropStaleKey(double) {
  if (steps_.empty() || !std::holds_alternative<Typed>(steps_.front())) return false;
  if (!std::get<Typed>(steps_.front()).ahead) return false;
  steps_.pop_front();
  return true;
}

bool ScriptedKeyboard::WaitForInput(double timeout) {
  ++waits_;
  idle_reads_ = 0;
  if (steps_.empty()) throw ScriptEnded{};
  if (std::holds_alternative<Typed>(steps_.front())) {
    arrived_ = true;
    return true;
  }
  // A reference, so that time spent here shortens the queued pause itself. With a pause of 5 and a
  // timeout of 2, three waits spend 2, 2 and 1.
  double& pause = std::get<double>(steps_.front());
  // A negative timeout means no limit, so the whole pause is spent at once.
  const double spend = timeout < 0 ? pause : std::min(pause, timeout);
  clock_.Advance(spend);
  pause -= spend;
  // The tolerance absorbs rounding left by repeated subtraction, which would otherwise cost one
  // more wait.
  if (pause <= 1e-9) steps_.pop_front();
  return false;
}

int FakeRandom::Uniform(int lo, int hi) {
  // A value is used up even when the range is empty. For 1 to 6, a listed 7 gives 1 + 7 % 6 = 2.
  const int v = values.empty() ? 0 : values[next_++ % values.size()];
  if (hi < lo) return lo;
  return lo + (std::abs(v) % (hi - lo + 1));
}

TempDir::TempDir() {
  std::string templ = (std::filesystem::temp_directory_path() / "tavrix-test-XXXXXX").string();
  // mkdtemp fills in the X characters in place, so it needs a writable buffer.
  if (mkdtemp(templ.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = templ;
}

TempDir::~TempDir() {
  std::error_code ec;
  // A test may have taken away rights on the folder, which would block removal. The error code
  // keeps the destructor from throwing.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(path_, ec);
}

void TempDir::Write(const std::string& name, const std::string& content) const {
  std::ofstream f(path_ / name, std::ios::binary);
  f << content;
}

std::string TempDir::Read(const std::string& name) const {
  // A missing file reads as empty text; Exists tells the two apart.
  std::ifstream f(path_ / name, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

bool TempDir::Exists(const std::string& name) const {
  return std::filesystem::exists(path_ / name);
}

namespace {
void AppendUtf8(std::string& out, char32_t u) {
  if (u < 0x80) {
    out += static_cast<char>(u);
  } else if (u < 0x800) {
    out += static_cast<char>(0xc0 | (u >> 6));
    out += static_cast<char>(0x80 | (u & 0x3f));
  } else {
    // Three bytes reach up to U+FFFF, enough for code page 437: U+2588 becomes e2 96 88.
    out += static_cast<char>(0xe0 | (u >> 12));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (u & 0x3f));
  }
}
}  // namespace

std::string Cells(const Console& con, int row, int from, int to) {
  std::string s;
  for (int c = from; c <= to; ++c) {
    // The cast keeps codes above 127 from turning negative where char is signed.
    AppendUtf8(s, Cp437ToUnicode(static_cast<std::uint8_t>(con.CharAt(row, c))));
  }
  return s;
}

std::string Row(const Console& con, int row) { return Cells(con, row, 1, kCols); }

std::string Times(int n, const std::string& text) {
  std::string s;
  for (int i = 0; i < n; ++i) s += text;
  return s;
}

std::string ScreenDump(const Console& con) {
  std::string s;
  for (int r = 1; r <= kRows; ++r) s += Row(con, r) + "\n";
  return s;
}

}  // namespace tavrix::testing
