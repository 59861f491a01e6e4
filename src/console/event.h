// What reaches a screen from outside: a key, a printable character, a mouse
// press, release or wheel step at a cell of the grid, a change of the window's
// size, or a tick of the clock (a moment the screen asked to be woken at).
#pragma once

#include <string>
#include <utility>

namespace tavrix {

enum class EventKind { kNone, kKey, kChar, kMouse, kResize, kTick };

enum class MouseAction { kPress, kRelease, kWheelUp, kWheelDown };
enum class MouseButton { kLeft, kMiddle, kRight, kNone };

struct Event {
  EventKind kind = EventKind::kNone;
  // kKey and kChar: the key text as keys.h writes it (a kChar is one printable
  // character of code page 437).
  std::string key;
  MouseAction action = MouseAction::kPress;
  MouseButton button = MouseButton::kNone;
  // kMouse: the cell, row 1-25 and column 1-80 of the grid (the terminal has taken
  // off where the grid stands in a larger window); raw terminal cells in the parser.
  int row = 0;
  int col = 0;

  bool operator==(const Event& other) const = default;

  bool IsKey() const { return kind == EventKind::kKey || kind == EventKind::kChar; }
  bool IsMouse() const { return kind == EventKind::kMouse; }
  bool IsClick() const {
    return kind == EventKind::kMouse && action == MouseAction::kPress &&
           button == MouseButton::kLeft;
  }

  // A key text as an event: a printable character (code 32 and above, but 127) is
  // a kChar, anything else a kKey; "" is no event.
  static Event OfKey(std::string key) {
    Event e;
    if (key.empty()) return e;
    const auto c = static_cast<unsigned char>(key[0]);
    e.kind = key.size() == 1 && c >= 0x20 && c != 0x7f ? EventKind::kChar : EventKind::kKey;
    e.key = std::move(key);
    return e;
  }
  static Event OfMouse(MouseAction action, MouseButton button, int row, int col) {
    Event e;
    e.kind = EventKind::kMouse;
    e.action = action;
    e.button = button;
    e.row = row;
    e.col = col;
    return e;
  }
  static Event OfKind(EventKind kind) {
    Event e;
    e.kind = kind;
    return e;
  }
};

}  // namespace tavrix
