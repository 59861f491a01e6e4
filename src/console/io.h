// The small interfaces through which the outside world reaches the screens:
// display size, keyboard, clock, random numbers and sound. The terminal layer
// implements them for real; tests replace them with scripted fakes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "console/event.h"

namespace tavrix {

class Console;

struct TerminalSize {
  int cols = 80;
  int rows = 25;
};

class Display {
 public:
  virtual ~Display() = default;
  // The size of the real terminal (columns and rows), as found at start-up.
  virtual TerminalSize Size() = 0;
  // Shows the screen now (waiting for a key does this by itself).
  virtual void Show() {}
  // Whether the display shows more than ASCII (a UTF-8 terminal).
  virtual bool ShowsUnicode() const { return true; }
  // Offers text (code page 437, as the screens write it) to the terminal's
  // clipboard, where the terminal takes such offers.
  virtual void OfferToClipboard(std::string_view /*text*/) {}
};

class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // Returns at once: "" when no key is waiting, else the key text (see keys.h).
  // Mouse events waiting before the key are dropped.
  virtual std::string ReadKey() = 0;
  // Returns at once: the next event waiting (a key or a mouse event at a cell of
  // the grid), or one of kind kNone. A keyboard without a mouse gives its keys.
  virtual Event ReadEvent() { return Event::OfKey(ReadKey()); }
  // Shows the screen, then blocks until an event is waiting (true) or until
  // timeout_seconds have passed (false). A negative timeout waits for ever.
  // Returns true at once when an event is already waiting; never consumes one.
  virtual bool WaitForInput(double timeout_seconds) = 0;
  // Drops the waiting key if it has waited at least min_age_seconds: a key left
  // over from before the screen asked, not one of several that arrived together
  // (a fast typist, a paste, a slow remote link). True when a key was dropped.
  virtual bool DropStaleKey(double min_age_seconds) = 0;
  // While on, the terminal's interrupt key (Ctrl+C), which is Escape everywhere
  // else, types its own character (3, the heart): for the fields that take a name.
  virtual void SetTextEntry(bool on) { (void)on; }
};

// Calendar date and time of day of the system clock.
struct DateTime {
  int year = 2026, month = 1, day = 1;
  int hour = 0, minute = 0;
  double seconds_of_day = 0;  // since midnight, with a fraction
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime Now() = 0;
  // The time of day play time is counted by: a clock may leave out the time the
  // program spent stopped (suspended in the shell).
  virtual double SecondsSinceMidnight() { return Now().seconds_of_day; }
};

class Random {
 public:
  virtual ~Random() = default;
  virtual void Seed(std::uint64_t seed) = 0;
  // Uniform whole number from lo to hi inclusive.
  virtual int Uniform(int lo, int hi) = 0;
};

class Sound {
 public:
  virtual ~Sound() = default;
  // Starts a music string in the background and returns at once.
  virtual void Play(std::string_view music) = 0;
};

// Thrown to leave the program: caught in main(), which gives the terminal back
// first and then prints the message (so it stays readable in the terminal).
struct ProgramExit {
  std::string message;
  int status = 0;
};

// Everything a screen may touch besides the program's own state.
struct Io {
  Console& screen;
  Keyboard& keys;
  Clock& clock;
  Random& random;
  Sound& sound;
  Display& display;
};

}  // namespace tavrix
