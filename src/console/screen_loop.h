// One loop runs every screen. A screen draws itself, says where its clickable
// regions are and handles one event at a time, saying whether it is done; the
// loop waits (without spinning) for the next event or for the moment the screen
// asked to be woken at, finds the region a mouse event falls in and hands the
// event over.
#pragma once

#include <initializer_list>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/console.h"
#include "console/event.h"
#include "console/io.h"
#include "console/keys.h"

namespace tavrix {

// A clickable part of a screen: a rectangle of cells (rows and columns inclusive)
// and the number the screen knows it by.
struct Region {
  int top = 0, left = 0, bottom = 0, right = 0;
  int id = 0;
  bool Contains(int row, int col) const {
    return row >= top && row <= bottom && col >= left && col <= right;
  }
};

// The id of the first region holding the mouse event's cell, or nothing.
std::optional<int> RegionAt(const std::vector<Region>& regions, const Event& e);

// The cells of the first place the grid shows text (code page 437) on one row,
// as a region of that id; nothing where it shows it nowhere.
std::optional<Region> TextRegion(const Console& con, std::string_view text, int id);

enum class Step { kStay, kDone };

class LoopScreen {
 public:
  static constexpr double kNoWake = std::numeric_limits<double>::infinity();

  virtual ~LoopScreen() = default;
  // Draws the screen when the loop starts it.
  virtual void Draw() {}
  // Handles one event; region is where a mouse event fell (nothing for a key, or
  // a cell outside every region).
  virtual Step Handle(const Event& e, std::optional<int> region) = 0;
  // The time of day (seconds since midnight) to be woken at. A screen that has one
  // is handed a tick each time the loop comes round, before it waits.
  virtual double WakeAt() { return kNoWake; }
  // Where the clickable regions stand now.
  virtual std::vector<Region> Regions() const { return {}; }
  // Whether a key left waiting from before is dropped each time the loop waits
  // (a menu's keys); a screen with a wake time takes every key as it comes.
  virtual bool DropsStaleKeys() const { return true; }
};

// Runs a screen from its drawing until it is done.
void RunScreen(Io& io, LoopScreen& screen);

// Keys bound to a screen's actions: one table per screen.
template <class Action>
class KeyTable {
 public:
  KeyTable(std::initializer_list<std::pair<std::string, Action>> entries) : entries_(entries) {}
  // Binds each of keys to action too (a set written once, such as the menus' arrows).
  KeyTable& With(std::span<const std::string> keys, Action action) {
    for (const std::string& k : keys) entries_.emplace_back(k, action);
    return *this;
  }
  std::optional<Action> Find(std::string_view key) const {
    for (const auto& [k, a] : entries_) {
      if (k == key) return a;
    }
    return std::nullopt;
  }

 private:
  std::vector<std::pair<std::string, Action>> entries_;
};

// The menus' up and down keys: the arrows, W and S either case, keypad 8 and 2.
inline const std::string kMenuUpKeys[] = {Key::kUp, "W", "w", "8"};
inline const std::string kMenuDownKeys[] = {Key::kDown, "S", "s", "2"};

}  // namespace tavrix
