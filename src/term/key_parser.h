// Turns the bytes a terminal sends into the game's key texts. Pure: fed bytes and
// the time they arrived, it needs no terminal, so its timing can be tested.
#pragma once

#include <deque>
#include <limits>
#include <string>
#include <string_view>

namespace tavrix {

class KeyParser {
 public:
  // How long a lone Escape byte waits for the rest of a sequence.
  static constexpr double kEscapeWait = 0.05;

  explicit KeyParser(bool utf8 = true) : utf8_(utf8) {}

  // Adds bytes that arrived at time now (seconds on any steady clock).
  void Feed(std::string_view bytes, double now);
  // The next complete key, or "" when none is ready by time now.
  std::string Next(double now);
  // True when a key is ready by time now.
  bool Ready(double now);
  // When the next ready key arrived (infinity when none is ready).
  double NextArrival() const;
  // When an incomplete sequence will be given up (and a lone Escape emitted);
  // infinity when nothing is pending.
  double Deadline() const;

 private:
  void Parse(double now);
  // Tries to take one key from the front of the buffer; false when more bytes are needed.
  bool TakeOne(bool timed_out);
  bool TakeEscape(bool timed_out);
  bool TakeUtf8(bool timed_out);
  void Emit(std::string key) { keys_.push_back({std::move(key), first_byte_at_}); }

  bool utf8_;
  std::string buf_;
  double first_byte_at_ = 0;  // arrival of the oldest byte still in buf_
  struct ReadyKey {
    std::string key;
    double arrived;
  };
  std::deque<ReadyKey> keys_;
};

}  // namespace tavrix
