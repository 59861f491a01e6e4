// Turns the bytes a terminal sends into the game's key texts and mouse events. Pure:
// fed bytes and the time they arrived, it needs no terminal, so its timing can be
// tested.
#pragma once

#include <deque>
#include <limits>
#include <string>
#include <string_view>

#include "console/event.h"

namespace tavrix {

// The characters that the terminal's settings give to interrupt, quit and suspend
// (Ctrl+C, Ctrl+\\ and Ctrl+Z unless stty changed them); 0 where one is switched off.
struct ControlChars {
  char interrupt = 0x03;
  char quit = 0x1c;
  char suspend = 0x1a;
};

// What the terminal's signal characters ask of the program besides keys.
enum class Request { kNone, kSuspend, kQuit };

class KeyParser {
 public:
  // How long a lone Escape byte waits for the rest of a sequence.
  static constexpr double kEscapeWait = 0.05;

  explicit KeyParser(bool utf8 = true, ControlChars control = {})
      : utf8_(utf8), control_(control) {}

  // The terminal's signal characters changed (in the shell while suspended).
  void SetControlChars(ControlChars control) { control_ = control; }
  // While on, the interrupt character is read as itself (Ctrl+C types character 3,
  // the heart, into a field that takes text); otherwise it is read as Escape. It
  // applies to the keys read from then on, whenever they arrived.
  void SetTextEntry(bool on) { text_entry_ = on; }
  // Adds bytes that arrived at time now (seconds on any steady clock).
  void Feed(std::string_view bytes, double now);
  // The next complete key or mouse report, or an event of kind kNone when none is
  // ready by time now. A mouse report's cell is the terminal's (row and column from
  // 1), not yet moved to the grid.
  Event NextEvent(double now);
  // The next complete key, or "" when none is ready by time now; mouse reports
  // before it are dropped (for a reader that knows only keys).
  std::string Next(double now);
  // True when a key or mouse report is ready by time now.
  bool Ready(double now);
  // When the next ready event arrived (infinity when none is ready).
  double NextArrival() const;
  // When an incomplete sequence will be given up (and a lone Escape emitted);
  // infinity when nothing is pending.
  double Deadline() const;
  // The oldest request not yet taken (the interrupt character is read as Escape
  // instead, so that it works as Escape on every screen).
  Request TakeRequest();

 private:
  void Parse(double now);
  // Tries to take one key from the front of the buffer; false when more bytes are needed.
  bool TakeOne(bool timed_out);
  bool TakeEscape(bool timed_out);
  bool TakeCsi(bool timed_out);
  bool TakeX10Mouse(bool timed_out);
  bool TakeUtf8(bool timed_out);
  void Emit(std::string key) { Emit(Event::OfKey(std::move(key))); }
  void Emit(Event e, char interrupt = 0) {
    if (e.kind != EventKind::kNone) keys_.push_back({std::move(e), first_byte_at_, interrupt});
  }

  bool utf8_;
  ControlChars control_;
  std::deque<Request> requests_;
  std::string buf_;
  double first_byte_at_ = 0;  // arrival of the oldest byte still in buf_
  bool text_entry_ = false;
  struct ReadyKey {
    Event event;
    double arrived;
    char interrupt = 0;  // the interrupt character it came from, read as Escape or as itself
  };
  std::deque<ReadyKey> keys_;
};

}  // namespace tavrix
