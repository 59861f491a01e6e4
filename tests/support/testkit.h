// Fakes for screen tests: a scripted keyboard, a clock that moves only when told,
// predictable random numbers, recorded sound, a display of any size and a
// temporary working folder; plus the grid printed as text.
#pragma once

#include <deque>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "console/console.h"
#include "console/io.h"

namespace tavrix::testing {

class FakeClock : public Clock {
 public:
  DateTime Now() override { return now_; }
  void Set(int year, int month, int day, double seconds_of_day);
  // Moves the time of day forward (wrapping past midnight, date unchanged).
  void Advance(double seconds);
  DateTime now_{2026, 12, 21, 9, 5, 9 * 3600 + 5 * 60};
};

// Thrown when a screen asks for more keys than the script holds.
struct ScriptEnded {};

// Keys and pauses in order. A key arrives when the program waits for one (as a
// person types after seeing the screen), so WaitKey does not drop it; a key given
// with TypeAhead is already waiting before that. A pause of s seconds is spent
// (the fake clock moves on) when the program waits while the pause is next.
class ScriptedKeyboard : public Keyboard {
 public:
  explicit ScriptedKeyboard(FakeClock& clock) : clock_(clock) {}
  ScriptedKeyboard& Keys(std::initializer_list<std::string> keys);
  // Each character of text as one key.
  ScriptedKeyboard& Type(const std::string& text);
  ScriptedKeyboard& Pause(double seconds);
  ScriptedKeyboard& TypeAhead(const std::string& key);
  // A press and release of the left button at a cell of the grid.
  ScriptedKeyboard& Click(int row, int col);
  // One wheel step at a cell: up (towards the top) or down.
  ScriptedKeyboard& Wheel(int row, int col, bool up);
  ScriptedKeyboard& Mouse(const Event& e);

  // A mouse event in front of the key is dropped, as the terminal does.
  std::string ReadKey() override;
  Event ReadEvent() override;
  bool WaitForInput(double timeout_seconds) override;
  // Only a key given with TypeAhead counts as left over from before.
  bool DropStaleKey(double min_age_seconds) override;
  bool Empty() const { return steps_.empty(); }
  int Waits() const { return waits_; }

 private:
  struct Typed {
    Event event;
    bool ahead = false;
  };
  using Step = std::variant<Typed, double>;
  std::deque<Step> steps_;
  bool arrived_ = false;  // the key in front has arrived
  FakeClock& clock_;
  int idle_reads_ = 0;
  int waits_ = 0;
};

// Repeats a fixed list of numbers, each taken into [lo, hi].
class FakeRandom : public Random {
 public:
  void Seed(std::uint64_t seed) override { seeds.push_back(seed); }
  int Uniform(int lo, int hi) override;
  std::vector<int> values{0};
  std::vector<std::uint64_t> seeds;

 private:
  std::size_t next_ = 0;
};

class RecordingSound : public Sound {
 public:
  void Play(std::string_view music) override { played.emplace_back(music); }
  std::vector<std::string> played;
};

class FakeDisplay : public Display {
 public:
  TerminalSize Size() override { return size; }
  bool ShowsUnicode() const override { return unicode; }
  void OfferToClipboard(std::string_view text) override { clipboard.emplace_back(text); }
  TerminalSize size{80, 25};
  bool unicode = true;
  std::vector<std::string> clipboard;  // every text offered, in order
};

// A fresh folder under the system's temporary folder, removed afterwards.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& Path() const { return path_; }
  void Write(const std::string& name, const std::string& content) const;
  std::string Read(const std::string& name) const;
  bool Exists(const std::string& name) const;

 private:
  std::filesystem::path path_;
};

// Everything a screen needs, faked, with an Io that points at it.
struct TestIo {
  Console screen;
  FakeClock clock;
  ScriptedKeyboard keys{clock};
  FakeRandom random;
  RecordingSound sound;
  FakeDisplay display;
  Io io{screen, keys, clock, random, sound, display};
};

// Row (1-25) as text; code page 437 codes above 127 and below 32 shown as UTF-8.
std::string Row(const Console& con, int row);
// Columns from..to of a row, as Row does.
std::string Cells(const Console& con, int row, int from, int to);
// text written n times (for rows of box characters in expectations).
std::string Times(int n, const std::string& text);
// The whole grid, 25 lines, for failure messages.
std::string ScreenDump(const Console& con);

}  // namespace tavrix::testing
